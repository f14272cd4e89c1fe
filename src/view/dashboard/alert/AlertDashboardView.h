#pragma once

#include "view/dashboard/WidgetListScreen.h"

// The member's alert log, ten a page in the server's order, with pull to refresh. Built
// anew, from page 1, whenever the member comes back to it.
class AlertDashboardView : public WidgetListScreen {
    Q_OBJECT

public:
    explicit AlertDashboardView(QWidget* parent = nullptr);
};
