/*
 * Configures SiteListFrame as a searchable list of locked accounts and gives it the server query
 * for one page. The setup goes to the base constructor first; the query is set afterwards in the
 * constructor body.
 */
#include "view/halverns/clientaccess/unlockuser/UnlockUserView.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "model/ModelLocator.h"

namespace {
SiteListFrame::Setup setup() {
    SiteListFrame::Setup setup;
    setup.title = QStringLiteral("Unlock User");
    setup.pageSize = 20;
    setup.keptAlive = false;
    setup.busyStrip = true;
    setup.hasSearch = true;
    setup.failureText = QObject::tr("Loading the locked accounts");
    setup.noDataText = QObject::tr("No locked accounts.");
    setup.detailScreen = QStringLiteral("UnlockUserDetail");
    // This setup names no link line and no arrow event, so a tap on the row itself leads to the
    // detail.
    setup.rowTapOpensDetail = true;
    setup.rows.lines = {
        SiteRowStyle::field(QStringLiteral("ClientName")),
        SiteRowStyle::captioned(QObject::tr("Account"), QStringLiteral("AccessName"))};
    return setup;
}
} // namespace

UnlockUserView::UnlockUserView(QWidget* parent)
    : SiteListFrame(setup(), parent) {
    setPageQuery(
        bindOperation(ServiceLocator::getInstance()->clientService,
                      &HalvernClientService::SearchLockedClientAccessByParam),
        [](const QVariant& paging, const Query& query) {
            // Same argument order as the search in ClientAccess.
            return QVariantList{ModelLocator::getInstance()->HOSPITAL_KEY(), query.search, paging};
        });
}
