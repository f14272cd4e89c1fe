#pragma once

#include "helper/component/GenericItemRenderer.h"

// The row host of one day's logins (HalvernsDailyLoginItemRenderer).
class HalvernDailyLoginRenderer : public GenericItemRenderer {
    Q_OBJECT

public:
    explicit HalvernDailyLoginRenderer(QWidget* parent = nullptr);
};
