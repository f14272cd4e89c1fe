/*
 * Sets up one login report in two variants, chosen by docType. Successful logins get a search
 * field and open on a tap; failed logins get a show switch, ticks, an arrow and the review marks.
 * For each page the query is turned into call arguments, and the rows that come back pass through
 * shapeRows, which adds the fields that the lines, ticks and detail read. Ticked failed rows are
 * then reduced to id and date for the mark call.
 */
#include "view/halverns/clientaccess/LoginReportView.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/ShownDate.h"
#include "model/ModelLocator.h"
#include "platform/amf/Record.h"
#include "vo/halverns/LoginAccessedReviewedParamDto.h"

namespace {
// A free function because its result is needed for the base constructor, before any member of the
// view exists.
SiteListFrame::Setup setup(const QString& docType) {
    const bool failed = docType == LoginReportView::FAILED;
    SiteListFrame::Setup setup;
    setup.title = failed ? QObject::tr("Failed Logins") : QObject::tr("Successful Logins");
    setup.hasDates = true;
    // Offsets from today: on the 20th the window starts out as the 15th to the 20th.
    setup.startDays = -5;
    setup.endDays = 0;
    setup.hasSearch = !failed;
    setup.hasSwitch = failed;
    // The captions name what a tap leads to, not the present state: while the switch is on, the
    // page call asks for all logins and the caption offers "Show Pending".
    setup.switchOnText = QObject::tr("Show Pending");
    setup.switchOffText = QObject::tr("Show All");
    setup.failureText = QObject::tr("Loading the logins");
    setup.noDataText = QObject::tr("No logins in this range.");
    setup.detailScreen =
        failed ? QStringLiteral("FailedLoginDetail") : QStringLiteral("SuccessfulLoginDetail");
    setup.rowTapOpensDetail = !failed;
    if (failed) {
        setup.rows.tickField = QStringLiteral("Selected");
        setup.rows.arrowEvent = QStringLiteral("onDetaiView");
    }
    // The second line joins time and status, as in "<LoggedDate>  (<AccessedStatus>)". Its
    // parentheses are there even when both values are empty, so unlike the name line it is never
    // hidden.
    setup.rows.lines = {SiteRowStyle::field(QStringLiteral("ClientName")),
                        {QStringLiteral("lblLoggedDate"),
                         [](const Record& row) {
                             return row.value(QStringLiteral("LoggedDate")).toString() +
                                    QStringLiteral("  (") +
                                    row.value(QStringLiteral("AccessedStatus")).toString() +
                                    QStringLiteral(")");
                         },
                         SiteRowStyle::LineKind::Text}};
    return setup;
}
} // namespace

LoginReportView::LoginReportView(const QString& docType, QWidget* parent)
    : SiteListFrame(setup(docType), parent)
    , m_docType(docType) {
    ReportService* service = ServiceLocator::getInstance()->reportService;
    // The arguments are positional, so their order has to follow the service method. Each variant
    // sends a neutral value for the control it lacks: successful logins send false for showAll,
    // failed ones an empty search.
    setPageQuery(bindOperation(service, &ReportService::GetUserAccessedReportingDetail),
                 [docType](const QVariant& paging, const Query& query) {
                     const bool showAll = docType == FAILED && query.switchOn;
                     return QVariantList{ModelLocator::getInstance()->HOSPITAL_KEY(),
                                         docType,
                                         query.window.startText(),
                                         query.window.endText(),
                                         false,
                                         showAll,
                                         paging,
                                         docType == FAILED ? QStringLiteral("") : query.search};
                 });
    paging()->setRowShaper(
        [docType](const QVariantList& rows) { return shapeRows(rows, docType); });
    // Successful logins have no tick field, hence no rows to mark, and stop here.
    if (docType != FAILED)
        return;
    setMarkCall(
        bindOperation(service, &ReportService::UpdateUserAccessedReviewStatus),
        [](const QVariantList& rows, bool flag) {
            QVariantList items;
            for (const QVariant& value : rows) {
                const Record row = Record::from(value);
                LoginAccessedReviewedParamDto item;
                item.Id = row.value(QStringLiteral("Id")).toInt();
                // The date goes back as the server wrote it. shapeRows leaves "AccessedDate"
                // untouched and puts the parsed time into "DateObject" for this to hold.
                item.AccessedDate = row.value(QStringLiteral("AccessedDate")).toString();
                items << QVariant::fromValue(item);
            }
            // The items are wrapped in a QVariant so that they stay one argument, a list within
            // the argument list.
            return QVariantList{ModelLocator::getInstance()->HOSPITAL_KEY(), QVariant(items),
                                FAILED, flag};
        },
        tr("Mark Reviewed"), tr("Unmark Reviewed"), true);
}

// Changes the records in place: Record::from gives access to the row itself, so the list returned
// is the one passed in. Entries that are not records stay in it unchanged.
QVariantList LoginReportView::shapeRows(const QVariantList& rows, const QString& docType) {
    for (const QVariant& value : rows) {
        if (!Record::isRecord(value))
            continue;
        Record row = Record::from(value);
        row.set(QStringLiteral("ClientId"), row.value(QStringLiteral("Id")));
        const QDateTime accessed = readTime(row.value(QStringLiteral("AccessedDate")));
        row.set(QStringLiteral("DateObject"), accessed);
        // Each arriving row starts unticked, so a reloaded page carries no selection over.
        row.set(QStringLiteral("Selected"), false);
        row.set(QStringLiteral("CountTimes"), row.value(QStringLiteral("AccessedTimes")).toInt());
        if (docType == FAILED) {
            const QDateTime utc = readTime(row.value(QStringLiteral("AccessedDateUTC")));
            row.set(QStringLiteral("DateObjectUTC"), utc);
            // A time the screen cannot read shows as the server wrote it.
            const QString fallback = row.value(QStringLiteral("AccessedDateUTC")).toString();
            // A readable UTC time is formatted. An unreadable one such as "abc" is shown as "abc",
            // and only when that field is empty does the raw "AccessedDate" take its place.
            row.set(QStringLiteral("LoggedDate"),
                    utc.isValid()
                        ? dtFull(utc)
                        : (fallback.isEmpty() ? row.value(QStringLiteral("AccessedDate")).toString()
                                              : fallback));
        } else {
            row.set(QStringLiteral("LoggedDate"),
                    ShownDate::dayAndTimeOf(row.value(QStringLiteral("AccessedDate"))));
        }
    }
    return rows;
}

// Accepts a date value or text in one of several layouts. Empty or unreadable text gives an
// invalid QDateTime, so callers have to test isValid() before formatting.
QDateTime LoginReportView::readTime(const QVariant& value) {
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime();
    const QString text = value.toString().trimmed();
    if (text.isEmpty())
        return {};
    // The first pattern that fits the whole text wins. "1/2/2024 3:04 PM" fails the first for its
    // single-digit month and the second for its missing seconds, and is read by the third.
    for (const char* pattern : {"MM/dd/yyyy hh:mm:ss", "M/d/yyyy h:mm:ss AP", "M/d/yyyy h:mm AP",
                                "MM/dd/yyyy hh:mm", "MM/dd/yyyy"}) {
        const QDateTime time = QDateTime::fromString(text, QString::fromLatin1(pattern));
        if (time.isValid())
            return time;
    }
    return QDateTime::fromString(text, Qt::ISODate);
}

// Takes a time that is already parsed; shapeRows calls it only after isValid(), while successful
// logins hand their raw value to ShownDate directly.
QString LoginReportView::dtFull(const QDateTime& time) {
    return ShownDate::dayAndTime(time);
}
