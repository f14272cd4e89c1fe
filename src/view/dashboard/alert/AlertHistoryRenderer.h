#pragma once

#include "view/components/GenericItemRenderer.h"

// The row host of the alert history list.
class AlertHistoryRenderer : public GenericItemRenderer {
    Q_OBJECT

public:
    explicit AlertHistoryRenderer(QWidget* parent = nullptr);
};
