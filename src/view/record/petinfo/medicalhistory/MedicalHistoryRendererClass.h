#pragma once

#include "helper/component/GenericItemRenderer.h"

// The row host of the medical history list.
class MedicalHistoryRendererClass : public GenericItemRenderer {
    Q_OBJECT

public:
    explicit MedicalHistoryRendererClass(QWidget* parent = nullptr);
};
