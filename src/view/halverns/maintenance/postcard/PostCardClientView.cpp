/*
 * Lists postcard entries page by page and lets the user approve them or take the approval back.
 * setup() describes the frame and its rows, and the constructor adds the two service calls: one
 * fetches a page according to the switch, the other sends the ids of the marked rows with the new
 * state. The static helpers turn an entry's `Dates` list into its name and its range lines.
 */
#include "view/halverns/maintenance/postcard/PostCardClientView.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/ShownDate.h"
#include "model/ModelLocator.h"
#include "platform/amf/Record.h"

namespace {
// Runs before the SiteListFrame base is constructed, so it must not depend on the view object.
// That is why the row callbacks are captureless lambdas and static functions.
SiteListFrame::Setup setup() {
    SiteListFrame::Setup setup;
    setup.title = QStringLiteral("Postcard Data");
    setup.keptAlive = false;
    setup.busyStrip = true;
    setup.untickOnArrival = true;
    setup.hasSwitch = true;
    setup.switchStartsOn = true;
    // The switch texts name the list that a change of the switch would bring, not the one showing:
    // with the switch on, the entries awaiting approval are listed.
    setup.switchOnText = QObject::tr("Show Approved");
    setup.switchOffText = QObject::tr("Show Awaiting Approval");
    setup.failureText = QObject::tr("Loading the postcard data");
    setup.noDataText = QObject::tr("No postcard entries.");
    setup.detailScreen = QStringLiteral("PostcardDetailView");
    setup.rows.tickField = QStringLiteral("selected");
    setup.rows.arrowEvent = QStringLiteral("selectedDetail");
    setup.rows.lines = {
        {QStringLiteral("lblEntry"),
         [](const Record& row) { return PostCardClientView::entryName(row); },
         SiteRowStyle::LineKind::Text},
        {QStringLiteral("lblApproved"),
         [](const Record& row) {
             return row.value(QStringLiteral("IsApproved")).toBool()
                        ? QObject::tr("Approved")
                        : QObject::tr("Awaiting approval");
         },
         SiteRowStyle::LineKind::Text},
        {QStringLiteral("lblRanges"),
         [](const Record& row) {
             // An entry whose `Dates` is not a list counts as having 0 ranges.
             return QObject::tr("Date ranges: %1")
                 .arg(row.value(QStringLiteral("Dates")).toList().size());
         },
         SiteRowStyle::LineKind::Text},
        SiteRowStyle::captioned(QObject::tr("Recipients"), QStringLiteral("RecipientCount"))};
    setup.rows.listedLines = &PostCardClientView::dateLines;
    return setup;
}
} // namespace

PostCardClientView::PostCardClientView(QWidget* parent)
    : SiteListFrame(setup(), parent) {
    PostCardServices* service = ServiceLocator::getInstance()->postCardServices;
    setPageQuery(bindOperation(service, &PostCardServices::GetEntryPostcard),
                 [](const QVariant& paging, const Query& query) {
                     // The switch is inverted into the approval state asked for: on, as at the
                     // start, sends false and brings the entries awaiting approval; off sends true
                     // and brings the approved ones.
                     return QVariantList{ModelLocator::getInstance()->HOSPITAL_KEY(),
                                         !query.switchOn, false, paging};
                 });
    setMarkCall(
        bindOperation(service, &PostCardServices::SetEntryPostcardStatus),
        [](const QVariantList& rows, bool flag) {
            // The ids come first and the new state last; unlike the page query, this call carries
            // no hospital key.
            return QVariantList{ReviewMarker::idsOf(rows, QStringLiteral("Id")), flag};
        },
        tr("Approve"), tr("Take Back Approval"), true, [this] { refreshCounters(); });
}

QString PostCardClientView::entryName(const Record& entry) {
    // An entry has no name of its own: it is named by the period its date ranges span.
    const QVariantList ranges = entry.value(QStringLiteral("Dates")).toList();
    // This check must come first, because first() and last() below need a list that is not empty.
    if (ranges.isEmpty())
        return tr("Postcard without dates");
    // Nothing is sorted here, so the period is right only if the ranges arrive in date order.
    // Ranges A to B and C to D give "Postcard from A to D"; the gap between B and C does not show.
    return tr("Postcard from %1 to %2")
        .arg(ShownDate::dayOf(Record::from(ranges.first()).value(QStringLiteral("StartDate"))),
             ShownDate::dayOf(Record::from(ranges.last()).value(QStringLiteral("EndDate"))));
}

QList<SiteRowStyle::ListedLine> PostCardClientView::dateLines(const Record& entry) {
    QList<SiteRowStyle::ListedLine> lines;
    int number = 0;
    for (const QVariant& value : entry.value(QStringLiteral("Dates")).toList()) {
        const Record range = Record::from(value);
        // The first arg fills %1 with the number, counted from 1, and the second fills %2 and %3
        // with the two days. The flag beside the text is the range's own `IsOverdue`, so one entry
        // can have flagged and unflagged lines.
        lines.append({tr("Date range %1: %2 - %3")
                          .arg(++number)
                          .arg(ShownDate::dayOf(range.value(QStringLiteral("StartDate"))),
                               ShownDate::dayOf(range.value(QStringLiteral("EndDate")))),
                      range.value(QStringLiteral("IsOverdue")).toBool()});
    }
    return lines;
}
