#pragma once

#include "helper/component/GenericItemRenderer.h"

// The row host of the reminder list.
class ReminderRendererClass : public GenericItemRenderer {
    Q_OBJECT

public:
    explicit ReminderRendererClass(QWidget* parent = nullptr);
};
