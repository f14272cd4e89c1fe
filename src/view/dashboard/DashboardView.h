#pragma once

#include "view/TopLevelPlaceholder.h"

class DashboardView : public TopLevelPlaceholder {
    Q_OBJECT
public:
    explicit DashboardView(QWidget* parent = nullptr)
        : TopLevelPlaceholder(QStringLiteral("Dashboard"), parent) {}
};
