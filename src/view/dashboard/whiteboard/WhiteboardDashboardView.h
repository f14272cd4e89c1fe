#pragma once

#include "view/dashboard/WidgetListScreen.h"

class QLabel;

// The hospital's whiteboard over the last ten days, ten entries a page: each page replaces
// the one before and is ordered by activity time. Built anew, from page 1 and the server,
// whenever the member comes back to it.
class WhiteboardDashboardView : public WidgetListScreen {
    Q_OBJECT

public:
    static constexpr int showingDays = 10;
    static constexpr int perPage = 10;
    inline static const QString CACHE_ID = QStringLiteral("diDodeduzaPetInfo.GetWboardRecords");

    explicit WhiteboardDashboardView(QWidget* parent = nullptr);

    // Entries that group several activities take their first activity's fields, then all
    // are ordered by `ActivityTime` as numbers (a date by its time), those without one last.
    static QVariantList shapeEntries(const QVariantList& entries);

private:
    QLabel* m_lblPage;
};
