#pragma once

#include "view/components/GenericItemRenderer.h"

// The setup list's row host: one SurveySetupItemRenderer across the row, at least 40 high.
class SurveySetupRenderer : public GenericItemRenderer {
    Q_OBJECT

public:
    explicit SurveySetupRenderer(QWidget* parent = nullptr);
};
