#pragma once

#include "view/dashboard/WidgetListScreen.h"

#include <QDateTime>

class DateWindowBar;

// The member's tasks at the hospital over a window of days, today and the three after it at
// first: every task once for each day of the window it falls on, series expanded into their
// occurrences. A tap opens the task detail; the list reloads when the detail says the task
// changed. Kept as it was while the detail is shown.
class TaskDashbboardView : public WidgetListScreen {
    Q_OBJECT

public:
    inline static const QString REQUIRE_REFRESH = QStringLiteral("requreiRefresh");

    explicit TaskDashbboardView(QWidget* parent = nullptr);

    QDateTime currentDate() const { return m_currentDate; }
    QDateTime futureDate() const { return m_futureDate; }
    DateWindowBar* windowBar() const { return m_window; }

    // The rows of an answer that lie in the window, each copied onto every day of the window
    // it falls on, in time order.
    QVariantList expand(const QVariantList& rows) const;

protected:
    void firstLoad() override;
    void activate() override;

private:
    // The window as the date fields show it, then the list anew.
    void load();

    QDateTime m_currentDate;
    QDateTime m_futureDate;
    DateWindowBar* m_window;
};
