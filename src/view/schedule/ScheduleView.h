#pragma once

#include "view/TopLevelPlaceholder.h"

class ScheduleView : public TopLevelPlaceholder {
    Q_OBJECT
public:
    explicit ScheduleView(QWidget* parent = nullptr)
        : TopLevelPlaceholder(QStringLiteral("Schedule"), parent) {}
};
