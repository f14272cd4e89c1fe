/*
 * Lists the clients whose mailing address has changed and lets the user mark them as reviewed.
 * setup() describes the rows and names the detail screen; the constructor supplies the calls that
 * fetch a page and that send the marks. After marking, the counters are asked for again.
 */
#include "view/halverns/maintenance/updatedMailingAddress/UpdatedMailingAddressView.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "model/ModelLocator.h"

namespace {
SiteListFrame::Setup setup() {
    SiteListFrame::Setup setup;
    setup.title = QStringLiteral("Updated Mailing Address");
    setup.hasSwitch = true;
    // With the switch off only the addresses still to review are listed, so the texts again name
    // the list a change would bring.
    setup.switchOnText = QObject::tr("Show Pending");
    setup.switchOffText = QObject::tr("Show All");
    setup.failureText = QObject::tr("Loading the changed addresses");
    setup.noDataText = QObject::tr("No changed addresses.");
    setup.detailScreen = QStringLiteral("UpdatedMailingAddressDetail");
    // The capital S matters, as field names are matched as written: the postcard lists use
    // `selected` instead.
    setup.rows.tickField = QStringLiteral("Selected");
    setup.rows.arrowEvent = QStringLiteral("selectedDetail");
    setup.rows.lines = {SiteRowStyle::field(QStringLiteral("ClientName")),
                        SiteRowStyle::captioned(QObject::tr("Old"), QStringLiteral("OldAddress")),
                        SiteRowStyle::captioned(QObject::tr("New"), QStringLiteral("NewAddress"))};
    return setup;
}
} // namespace

UpdatedMailingAddressView::UpdatedMailingAddressView(QWidget* parent)
    : SiteListFrame(setup(), parent) {
    MailingAddressServices* service = ServiceLocator::getInstance()->mailingHalvernsAddress;
    setPageQuery(bindOperation(service, &MailingAddressServices::GetNCOAReport),
                 [](const QVariant& paging, const Query& query) {
                     // Only the third argument follows the switch: off sends false for the pending
                     // addresses, on sends true for all of them. The second stays false in both
                     // cases.
                     return QVariantList{ModelLocator::getInstance()->HOSPITAL_KEY(), false,
                                         query.switchOn, paging};
                 });
    setMarkCall(
        bindOperation(service, &MailingAddressServices::UpdateNCOAReportStatus),
        [](const QVariantList& rows, bool flag) {
            // Here the hospital key goes along as a plain value, followed by the `Id` of each
            // marked row and the new state.
            return QVariantList{ModelLocator::getInstance()->HOSPITAL_KEY(),
                                ReviewMarker::idsOf(rows, QStringLiteral("Id")), flag};
        },
        tr("Mark Reviewed"), tr("Unmark Reviewed"), true, [this] { refreshCounters(); });
}
