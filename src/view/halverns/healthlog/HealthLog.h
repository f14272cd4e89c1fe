#pragma once

#include "view/dashboard/ReviewListScreen.h"

struct DateWindow;

namespace halverns {

// "Health Log": the web site's health-log entries of all the hospital's patients for one date
// range, twenty a page, reviewed ones hidden until the toggle shows them. A row opens the
// entry's detail; ticked rows are marked reviewed or back to pending. The screen stays as it
// was while the detail or a record covers it, and reloads page 1 when the detail changed
// the entry.
class HealthLog : public ReviewListScreen {
    Q_OBJECT

public:
    static constexpr int RECORD_PER_PAGE = 20;

    explicit HealthLog(QWidget* parent = nullptr);

    // The range the screen opens with: the first of today's month to tomorrow.
    static DateWindow defaultRange(const QDate& today);

protected:
    void activate() override;
};

} // namespace halverns
