#pragma once

#include "helper/component/GenericItemRenderer.h"

// The row host of the schedule list: one ScheduleRendererComponent at full width.
class ScheduleRenderer : public GenericItemRenderer {
    Q_OBJECT

public:
    explicit ScheduleRenderer(QWidget* parent = nullptr);
};
