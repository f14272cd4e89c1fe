#pragma once

#include "view/halverns/review/ReviewMenu.h"

// "Review Dashboard": the four review charts, shown to every member who reaches it.
class ReviewDashboardMenuView : public ReviewMenu {
    Q_OBJECT

public:
    explicit ReviewDashboardMenuView(QWidget* parent = nullptr);
};
