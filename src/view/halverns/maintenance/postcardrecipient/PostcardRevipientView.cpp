/*
 * Lists the batches of postcard recipients and marks whole batches as reviewed or not. setup()
 * gives each row its tick, its arrow and the detail screen, while the constructor binds the page
 * query and the mark call. The detail screen, PostcardRecipientDetailView, reads `BatchId` from
 * the data it is given, the same field that is shown and marked here.
 */
#include "view/halverns/maintenance/postcardrecipient/PostcardRevipientView.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "model/ModelLocator.h"
#include "platform/amf/Record.h"

namespace {
SiteListFrame::Setup setup() {
    SiteListFrame::Setup setup;
    setup.title = QStringLiteral("Postcard Recipients");
    setup.keptAlive = false;
    setup.busyStrip = true;
    setup.hasSwitch = true;
    // Starting with the switch on means that the pending batches are listed first, because the
    // page query inverts the switch.
    setup.switchStartsOn = true;
    setup.switchOnText = QObject::tr("Show Reviewed");
    setup.switchOffText = QObject::tr("Show Pending");
    setup.failureText = QObject::tr("Loading the recipient batches");
    setup.noDataText = QObject::tr("No recipient batches.");
    setup.detailScreen = QStringLiteral("PostcardRecipientDetailView");
    setup.rows.tickField = QStringLiteral("selected");
    setup.rows.arrowEvent = QStringLiteral("selectedDetail");
    setup.rows.lines = {SiteRowStyle::captioned(QObject::tr("Batch"), QStringLiteral("BatchId")),
                        SiteRowStyle::captioned(QObject::tr("Recipients"), QStringLiteral("Count")),
                        {QStringLiteral("lblReviewed"),
                         [](const Record& row) {
                             // A row without a true `IsReviewed` reads as pending.
                             return row.value(QStringLiteral("IsReviewed")).toBool()
                                        ? QObject::tr("Reviewed")
                                        : QObject::tr("Pending");
                         },
                         SiteRowStyle::LineKind::Text}};
    return setup;
}
} // namespace

PostcardRevipientView::PostcardRevipientView(QWidget* parent)
    : SiteListFrame(setup(), parent) {
    PostCardServices* service = ServiceLocator::getInstance()->postCardServices;
    setPageQuery(bindOperation(service, &PostCardServices::GetPostcardRecipientGroups),
                 [](const QVariant& paging, const Query& query) {
                     // With the switch on, both flags are false and the pending batches come back;
                     // with it off, both are true and the reviewed ones do.
                     return QVariantList{ModelLocator::getInstance()->HOSPITAL_KEY(),
                                         !query.switchOn, !query.switchOn, paging};
                 });
    // The server takes the hospital as a list of one key.
    setMarkCall(
        bindOperation(service, &PostCardServices::UpdateRecipientStatusReviewByBatchID),
        [](const QVariantList& rows, bool flag) {
            // The explicit QVariant keeps the list with the key as a single argument, so the call
            // carries three: the hospital list, the batch ids and the new state. The page query
            // above passes the same key bare.
            return QVariantList{QVariant(QVariantList{ModelLocator::getInstance()->HOSPITAL_KEY()}),
                                ReviewMarker::idsOf(rows, QStringLiteral("BatchId")), flag};
        },
        tr("Mark Reviewed"), tr("Mark Not Reviewed"), true);
}
