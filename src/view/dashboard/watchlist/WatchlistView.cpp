/*
 * Configures the shared list screen for the watchlist: a row factory, a paged load from
 * watchlistServices and pull to refresh. The page number and size become a PaginationParam that
 * follows the user name in the argument list.
 */
#include "view/dashboard/watchlist/WatchlistView.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "model/ModelLocator.h"
#include "model/UserDataVo.h"
#include "view/dashboard/watchlist/WatchlistItemRenderer.h"
#include "vo/PaginationParam.h"

WatchlistView::WatchlistView(QWidget* parent)
    : WidgetListScreen(
          tr("Watchlist"), tr("No patients on your watchlist."),
          [] { return new WatchlistItemRenderer; }, parent) {
    setKeptAlive(true);
    paging()->setOperation(bindOperation(ServiceLocator::getInstance()->watchlistServices,
                                         &WatchlistService::LoadWatchlist),
                           [](int page, int size) {
                               // The user name is read from the model when this builder runs, not
                               // when the screen is constructed.
                               PaginationParam paging;
                               paging.PageIndex = page;
                               paging.PageSize = size;
                               return QVariantList{
                                   ModelLocator::getInstance()->USER_DATA()->Username(),
                                   QVariant::fromValue(paging)};
                           });
    paging()->setFailureText(tr("Loading the watchlist"));
    enablePullRefresh();
}
