#pragma once

#include "helper/component/GenericItemRenderer.h"

// The row host of the patient's lab tests.
class LabworkItemRenderer : public GenericItemRenderer {
    Q_OBJECT

public:
    explicit LabworkItemRenderer(QWidget* parent = nullptr);
};
