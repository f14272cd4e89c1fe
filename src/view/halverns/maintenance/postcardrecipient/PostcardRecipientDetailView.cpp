/*
 * Lists the recipients of one batch and marks them reviewed or not, recipient by recipient. The
 * batch comes from the view's data, and its `BatchId` goes into each page query together with the
 * hospital key and the switch. Marking sends recipient ids, where PostcardRevipientView sends
 * whole batches.
 */
#include "view/halverns/maintenance/postcardrecipient/PostcardRecipientDetailView.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "model/ModelLocator.h"
#include "platform/amf/Record.h"

namespace {
SiteListFrame::Setup setup() {
    SiteListFrame::Setup setup;
    setup.title = QStringLiteral("PostCard Recipients Detail");
    setup.viewMenu = false;
    setup.busyStrip = true;
    setup.hasSwitch = true;
    // As the switch off lists the recipients still to review, each text names the other list, the
    // one a change of the switch would bring.
    setup.switchOnText = QObject::tr("Show Pending");
    setup.switchOffText = QObject::tr("Show Reviewed");
    setup.failureText = QObject::tr("Loading the recipients");
    setup.noDataText = QObject::tr("No recipients.");
    setup.rows.tickField = QStringLiteral("selected");
    setup.rows.lines = {
        SiteRowStyle::field(QStringLiteral("ClientName")),
        SiteRowStyle::field(QStringLiteral("Email")),
        SiteRowStyle::field(QStringLiteral("PatientName")),
        SiteRowStyle::field(QStringLiteral("Address")),
        SiteRowStyle::captioned(QObject::tr("Recipient"), QStringLiteral("RecipientId"))};
    // Called for each recipient, so the reminders show beneath the fields listed above.
    setup.rows.listedLines = &PostcardRecipientDetailView::reminderLines;
    return setup;
}
} // namespace

PostcardRecipientDetailView::PostcardRecipientDetailView(QWidget* parent)
    : SiteListFrame(setup(), parent) {
    PostCardServices* service = ServiceLocator::getInstance()->postCardServices;
    setPageQuery(bindOperation(service, &PostCardServices::GetPostcardRecipientListByBatch),
                 [this](const QVariant& paging, const Query& query) {
                     // A numeric batch id goes out in its decimal text form.
                     const QString batch =
                         Record::from(data()).value(QStringLiteral("BatchId")).toString();
                     // The switch goes out twice and without inversion: off sends false, false for
                     // the recipients still to review, and on sends true, true for the reviewed
                     // ones. PostcardRevipientView inverts its switch, so the two lambdas cannot
                     // be exchanged.
                     return QVariantList{ModelLocator::getInstance()->HOSPITAL_KEY(), batch,
                                         query.switchOn, query.switchOn, paging};
                 });
    setMarkCall(
        bindOperation(service, &PostCardServices::UpdateRecipientStatusReview),
        [](const QVariantList& rows, bool flag) {
            // `RecipientId` identifies a row here; using `BatchId` would give the same id for all
            // the recipients listed.
            return QVariantList{ReviewMarker::idsOf(rows, QStringLiteral("RecipientId")), flag};
        },
        tr("Mark Reviewed"), tr("Mark Not Reviewed"), true);
}

QList<SiteRowStyle::ListedLine>
PostcardRecipientDetailView::reminderLines(const Record& recipient) {
    // There is one line for each reminder, without the padding or the limit of eight in
    // PostcardDetailView. A recipient without `Items` gets no lines.
    QList<SiteRowStyle::ListedLine> lines;
    for (const QVariant& value : recipient.value(QStringLiteral("Items")).toList()) {
        const Record item = Record::from(value);
        lines.append({item.value(QStringLiteral("DueDate")).toString() + QStringLiteral(": ") +
                      item.value(QStringLiteral("Description")).toString()});
    }
    return lines;
}
