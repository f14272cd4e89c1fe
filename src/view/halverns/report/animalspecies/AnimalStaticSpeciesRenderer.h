#pragma once

#include "helper/component/GenericItemRenderer.h"

// The row host of the statistics' patient list (AnimalStaticSpeciesItemRenderer).
class AnimalStaticSpeciesRenderer : public GenericItemRenderer {
    Q_OBJECT

public:
    explicit AnimalStaticSpeciesRenderer(QWidget* parent = nullptr);
};
