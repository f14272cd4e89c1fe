/*
 * Builds a searchable, paged list of clients by handing a fixed setup to the SiteListFrame base
 * and then giving it the server query. The base supplies the search text and the paging for a page
 * request; this class puts them in argument order behind the hospital key. phoneOf is static
 * because ClientAccessDetail uses it too, so a number reads the same in the list and in the
 * detail.
 */
#include "view/halverns/clientaccess/clientwithhalverns/ClientAccess.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/Utility.h"
#include "model/ModelLocator.h"
#include "platform/amf/Record.h"

namespace {
SiteListFrame::Setup setup() {
    SiteListFrame::Setup setup;
    setup.title = QStringLiteral("Client With Halverns");
    setup.hasSearch = true;
    setup.failureText = QObject::tr("Loading the clients");
    setup.noDataText = QObject::tr("No client found");
    setup.detailScreen = QStringLiteral("ClientAccessDetail");
    using Line = SiteRowStyle::LineKind;
    setup.rows.lines = {
        SiteRowStyle::field(QStringLiteral("ClientName"), Line::OwnerLink),
        {QStringLiteral("lblPhone"), &ClientAccess::phoneOf, Line::Phone},
        SiteRowStyle::captioned(QObject::tr("Account"), QStringLiteral("AccessName"))};
    setup.rows.arrowEvent = QStringLiteral("detailClick");
    return setup;
}
} // namespace

ClientAccess::ClientAccess(QWidget* parent)
    : SiteListFrame(setup(), parent) {
    setPageQuery(
        bindOperation(ServiceLocator::getInstance()->clientService,
                      &HalvernClientService::SearchClientAccessByParam),
        [](const QVariant& paging, const Query& query) {
            // The hospital key is read when the query is built, not when the screen is.
            return QVariantList{ModelLocator::getInstance()->HOSPITAL_KEY(), query.search, paging};
        });
}

QString ClientAccess::phoneOf(const Record& row) {
    return Utility::setPhoneString(row.value(QStringLiteral("AreaCode")),
                                   row.value(QStringLiteral("Phone")));
}
