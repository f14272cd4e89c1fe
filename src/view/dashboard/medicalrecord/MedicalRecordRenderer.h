#pragma once

#include "helper/component/GenericItemRenderer.h"

// The row host of the medical record review lists.
class MedicalRecordRenderer : public GenericItemRenderer {
    Q_OBJECT

public:
    explicit MedicalRecordRenderer(QWidget* parent = nullptr);
};
