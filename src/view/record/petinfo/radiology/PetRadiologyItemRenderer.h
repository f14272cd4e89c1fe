#pragma once

#include "helper/component/GenericItemRenderer.h"

// The row host of the patient's radiology studies.
class PetRadiologyItemRenderer : public GenericItemRenderer {
    Q_OBJECT

public:
    explicit PetRadiologyItemRenderer(QWidget* parent = nullptr);
};
