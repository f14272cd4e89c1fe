/*
 * Configures a list screen with its row, its empty text and a paged query on the activity log;
 * showingDays feeds both the text and the query, so the two agree.
 */
#include "view/dashboard/viewed/RecentlyViewedDashboard.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "view/dashboard/viewed/RecentlyViewedRenderer.h"
#include "vo/PaginationParam.h"

RecentlyViewedDashboard::RecentlyViewedDashboard(QWidget* parent)
    : WidgetListScreen(
          tr("Recently Viewed"),
          tr("You have not viewed any record in the last %1 days.").arg(showingDays),
          [] { return new RecentlyViewedRenderer; }, parent) {
    setKeptAlive(true);
    paging()->setOperation(
        bindOperation(ServiceLocator::getInstance()->applicationLogServices,
                      &ApplicationLogService::GetLogActivity),
        [](int page, int size) {
            // Page number and size travel as one object, wrapped in a QVariant to follow the
            // number of days in the argument list.
            PaginationParam paging;
            paging.PageIndex = page;
            paging.PageSize = size;
            return QVariantList{showingDays, QVariant::fromValue(paging)};
        },
        CACHE_ID);
    paging()->setFailureText(tr("Loading the recently viewed records"));
}
