#pragma once

#include "view/dashboard/WidgetListScreen.h"

// The patient records the member viewed in the last 30 days, ten a page, from the server's
// activity log. Each opening asks the server afresh; coming back from a record opened from
// it shows the list as it was.
class RecentlyViewedDashboard : public WidgetListScreen {
    Q_OBJECT

public:
    static constexpr int showingDays = 30;
    inline static const QString CACHE_ID = QStringLiteral("logService.GetLogActivityByPage");

    explicit RecentlyViewedDashboard(QWidget* parent = nullptr);
};
