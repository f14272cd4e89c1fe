#pragma once

#include "helper/component/GenericItemRenderer.h"

// The row host of the task lists (the day's tasks, the patient's task day, the dashboard).
class TaskItemRenderer : public GenericItemRenderer {
    Q_OBJECT

public:
    explicit TaskItemRenderer(QWidget* parent = nullptr);
};
