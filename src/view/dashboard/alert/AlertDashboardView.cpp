/*
 * Feeds the inherited list screen from the alert log service: the base draws title, empty text and
 * rows, while its paging object calls GetAlertLog for each page.
 */
#include "view/dashboard/alert/AlertDashboardView.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "view/dashboard/alert/AlertHistoryRenderer.h"
#include "vo/PaginationParam.h"

AlertDashboardView::AlertDashboardView(QWidget* parent)
    : WidgetListScreen(
          tr("Alert History"), tr("You have no alerts."), [] { return new AlertHistoryRenderer; },
          parent) {
    paging()->setOperation(bindOperation(ServiceLocator::getInstance()->applicationLogServices,
                                         &ApplicationLogService::GetAlertLog),
                           [](int page, int size) {
                               // Page and size travel inside one PaginationParam, so the argument
                               // list has a single entry; two loose numbers would not match that
                               // shape.
                               PaginationParam paging;
                               paging.PageIndex = page;
                               paging.PageSize = size;
                               return QVariantList{QVariant::fromValue(paging)};
                           });
    paging()->setFailureText(tr("Loading the alert history"));
    enablePullRefresh();
}
