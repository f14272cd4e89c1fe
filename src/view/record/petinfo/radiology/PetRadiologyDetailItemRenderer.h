#pragma once

#include "helper/component/GenericItemRenderer.h"

// The row host of a study's notes.
class PetRadiologyDetailItemRenderer : public GenericItemRenderer {
    Q_OBJECT

public:
    explicit PetRadiologyDetailItemRenderer(QWidget* parent = nullptr);
};
