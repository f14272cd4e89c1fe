/*
 * Binds screen classes to string names in toolkit::ViewRegistry, so that code can refer to a
 * screen without including its header. DashboardView does this: its screenOf turns a menu id into
 * a name such as "WatchlistView", which is registered here for the class WatchlistView.
 * Registration therefore has to run before such a name is looked up.
 */
#include "view/dashboard/DashboardCatalog.h"

#include "toolkit/ViewRegistry.h"
#include "view/dashboard/DashboardView.h"
#include "view/dashboard/alert/AlertDashboardView.h"
#include "view/dashboard/followup/FollowUpDashboard.h"
#include "view/dashboard/followup/FollowUpDashboardDetail.h"
#include "view/dashboard/labwork/LabworlDetailTestName.h"
#include "view/dashboard/labwork/RecentlyUpdatedLabwork.h"
#include "view/dashboard/labwork/RecentlyUpdatedLabworkDetail.h"
#include "view/dashboard/medicalrecord/MedicalRecordDetailView.h"
#include "view/dashboard/medicalrecord/MedicalRecordView.h"
#include "view/dashboard/radiology/RecentlyRadiologyDetailView.h"
#include "view/dashboard/radiology/RecentlyUpdateRadiologyView.h"
#include "view/dashboard/radiology/UnassociatedRadiologyView.h"
#include "view/dashboard/task/TaskDashbboardView.h"
#include "view/dashboard/viewed/RecentlyViewedDashboard.h"
#include "view/dashboard/watchlist/WatchlistView.h"
#include "view/dashboard/whiteboard/WhiteboardDashboardView.h"

void DashboardCatalog::registerScreens() {
    using toolkit::ViewRegistry;
    // The template argument selects the class and the string is its key. They are spelled alike on
    // each line, but nothing in the code ties them together: a renamed class still compiles with
    // its old key, while a changed key must also be changed wherever the name is used.
    ViewRegistry::add<DashboardView>(QStringLiteral("DashboardView"));
    ViewRegistry::add<RecentlyUpdatedLabwork>(QStringLiteral("RecentlyUpdatedLabwork"));
    // This detail screen, like the others below, is not among the names DashboardView::screenOf
    // returns, so no row of that menu leads to it directly.
    ViewRegistry::add<RecentlyUpdatedLabworkDetail>(QStringLiteral("RecentlyUpdatedLabworkDetail"));
    ViewRegistry::add<LabworlDetailTestName>(QStringLiteral("LabworlDetailTestName"));
    ViewRegistry::add<MedicalRecordView>(QStringLiteral("MedicalRecordView"));
    ViewRegistry::add<MedicalRecordDetailView>(QStringLiteral("MedicalRecordDetailView"));
    ViewRegistry::add<RecentlyUpdateRadiologyView>(QStringLiteral("RecentlyUpdateRadiologyView"));
    ViewRegistry::add<FollowUpDashboard>(QStringLiteral("FollowUpDashboard"));
    ViewRegistry::add<FollowUpDashboardDetail>(QStringLiteral("FollowUpDashboardDetail"));
    ViewRegistry::add<UnassociatedRadiologyView>(QStringLiteral("UnassociatedRadiologyView"));
    ViewRegistry::add<RecentlyRadiologyDetailView>(QStringLiteral("RecentlyRadiologyDetailView"));
    // The key must match the string in DashboardView::screenOf letter for letter, doubled b
    // included.
    ViewRegistry::add<TaskDashbboardView>(QStringLiteral("TaskDashbboardView"));
    ViewRegistry::add<WatchlistView>(QStringLiteral("WatchlistView"));
    ViewRegistry::add<RecentlyViewedDashboard>(QStringLiteral("RecentlyViewedDashboard"));
    ViewRegistry::add<AlertDashboardView>(QStringLiteral("AlertDashboardView"));
    ViewRegistry::add<WhiteboardDashboardView>(QStringLiteral("WhiteboardDashboardView"));
}
