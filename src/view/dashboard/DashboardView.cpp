/*
 * Supplies the rows of the dashboard menu and decides which screen a chosen row opens. Three
 * places work together: menuRows gives each row a label, an id and a permission key, openRow
 * receives an id, and screenOf maps it to the name of a screen. A new row needs an unused id here
 * and a matching case in screenOf.
 */
#include "view/dashboard/DashboardView.h"

#include "helper/wrapper/UserPermissionWrapper.h"
#include "view/apptools/MenuRows.h"

DashboardView::DashboardView(QWidget* parent)
    : MenuListView(parent) {
    setTitle(tr("Dashboard"));
}

// The list order is the menu order, while the ids are fixed labels that need not ascend. Recently
// Updated Radiology stands fourth but has id 9, so openRow(9) opens "RecentlyUpdateRadiologyView".
// Reordering rows is harmless as long as each keeps its id.
QVariantList DashboardView::menuRows() const {
    using Keys = UserPermissionWrapper;
    // The unassociated radiology list has no key of its own: the radiology key governs both.
    return {MenuRows::row(QStringLiteral("Watchlist"), 0, Keys::ZRPA_WATCHLIST),
            MenuRows::row(QStringLiteral("Recently Updated Medical Records"), 1,
                          Keys::ZRPA_RECENTLY_UPDATED_MEDICAL_RECORDS),
            MenuRows::row(QStringLiteral("Recently Updated Labwork"), 2,
                          Keys::ZRPA_RECENTLY_UPDATED_LABWORK),
            MenuRows::row(QStringLiteral("Recently Updated Radiology"), 9,
                          Keys::ZRPA_RECENTLY_UPDATED_RADIOLOGY),
            MenuRows::row(QStringLiteral("Task"), 3, Keys::ZRPA_TASK_DASHBOARD),
            MenuRows::row(QStringLiteral("Alert History"), 4, Keys::ZRPA_ALERT_HISTORY),
            MenuRows::row(QStringLiteral("Recently Viewed"), 5, Keys::ZRPA_RECENTLY_VIEWED),
            MenuRows::row(QStringLiteral("Whiteboard"), 6, Keys::ZRPA_WHITEBOARD),
            MenuRows::row(tr("Follow-Up List"), 7, Keys::ZRPA_FOLLOW_UP),
            MenuRows::row(QStringLiteral("Unassociated Lab Results"), 8,
                          Keys::ZRPA_UNASSOCIATED_LABWORK),
            MenuRows::row(QStringLiteral("Unassociated Radiology"), 10,
                          Keys::ZRPA_RECENTLY_UPDATED_RADIOLOGY)};
}

// Being static, the mapping can be asked without creating a view.
QString DashboardView::screenOf(int id) {
    switch (id) {
    case 0:
        return QStringLiteral("WatchlistView");
    case 1:
        return QStringLiteral("MedicalRecordView");
    case 2:
        return QStringLiteral("RecentlyUpdatedLabwork");
    case 3:
        return QStringLiteral("TaskDashbboardView");
    case 4:
        return QStringLiteral("AlertDashboardView");
    case 5:
        return QStringLiteral("RecentlyViewedDashboard");
    case 6:
        return QStringLiteral("WhiteboardDashboardView");
    case 7:
        return QStringLiteral("FollowUpDashboard");
    case 8:
        return QStringLiteral("UnassociatedLabworkView");
    case 9:
        return QStringLiteral("RecentlyUpdateRadiologyView");
    case 10:
        return QStringLiteral("UnassociatedRadiologyView");
    // An unknown id gives an empty string, which openRow takes as nothing to open.
    default:
        return {};
    }
}

void DashboardView::openRow(int id) {
    const QString screen = screenOf(id);
    if (!screen.isEmpty())
        openScreen(screen);
}
