/*
 * Shows the recipients of one postcard entry beneath a header with the entry's date ranges. The
 * entry arrives as the view's data: creationComplete builds the header from it, and the page query
 * takes the hospital and entry ids from it. Each fetched page passes through a row shaper before
 * its rows are shown, and reminderLines adds a fixed block of lines to each recipient.
 */
#include "view/halverns/maintenance/postcard/PostcardDetailView.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "platform/amf/Record.h"

#include <QLabel>

namespace {
SiteListFrame::Setup setup() {
    SiteListFrame::Setup setup;
    setup.title = QStringLiteral("PostCard Detail");
    setup.viewMenu = false;
    setup.busyStrip = true;
    setup.failureText = QObject::tr("Loading the recipients");
    setup.noDataText = QObject::tr("No recipients.");
    setup.rows.lines = {SiteRowStyle::field(QStringLiteral("ClientName")),
                        SiteRowStyle::field(QStringLiteral("Email")),
                        SiteRowStyle::field(QStringLiteral("PatientName"))};
    setup.rows.listedLines = &PostcardDetailView::reminderLines;
    return setup;
}
} // namespace

PostcardDetailView::PostcardDetailView(QWidget* parent)
    : SiteListFrame(setup(), parent)
    , m_header(new QLabel(this)) {
    m_header->setObjectName(QStringLiteral("lblDateRanges"));
    m_header->setTextFormat(Qt::PlainText);
    m_header->setWordWrap(true);
    addHeader(m_header);
    setPageQuery(bindOperation(ServiceLocator::getInstance()->postCardServices,
                               &PostCardServices::GetPostcardDetail),
                 [this](const QVariant& paging, const Query&) {
                     // The entry is read when a page is asked for, not when the view is built,
                     // since the constructor has no entry yet.
                     const Record entry = Record::from(data());
                     return QVariantList{entry.value(QStringLiteral("HospitalId")),
                                         entry.value(QStringLiteral("Id")), paging};
                 });
    // A recipient without an address shows "-" in its place.
    paging()->setRowShaper([](const QVariantList& rows) {
        // The list is returned as it came; the dash gets into it because a Record writes to the
        // object it shares with the row's value.
        for (const QVariant& value : rows) {
            Record row = Record::from(value);
            if (row.value(QStringLiteral("Email")).toString().isEmpty())
                row.set(QStringLiteral("Email"), QStringLiteral("-"));
        }
        return rows;
    });
}

// The header waits until now because it needs the view's data. The dates are shown as the text
// they carry, without the ShownDate formatting that PostCardClientView uses.
void PostcardDetailView::creationComplete() {
    QStringList ranges;
    for (const QVariant& value : Record::from(data()).value(QStringLiteral("Dates")).toList()) {
        const Record range = Record::from(value);
        ranges << range.value(QStringLiteral("StartDate")).toString() + QStringLiteral(" - ") +
                      range.value(QStringLiteral("EndDate")).toString();
    }
    m_header->setText(ranges.join(QLatin1Char('\n')));
    // An entry without ranges hides the label rather than leaving an empty line above the list.
    m_header->setVisible(!ranges.isEmpty());
    SiteListFrame::creationComplete();
}

QList<SiteRowStyle::ListedLine> PostcardDetailView::reminderLines(const Record& recipient) {
    const QVariantList items = recipient.value(QStringLiteral("Items")).toList();
    QList<SiteRowStyle::ListedLine> lines;
    for (int n = 1; n <= REMINDER_LINES; ++n) {
        if (n > items.size()) {
            lines.append({QStringLiteral("Due Date R %1: - | Descr R %1: -").arg(n)});
            continue;
        }
        const Record item = Record::from(items.at(n - 1));
        // All three values go into one arg call, which takes strings only, hence QString::number.
        // It replaces the places in a single pass, so a "%1" inside a description stays as it is.
        // Since %1 appears twice, the number fills both.
        lines.append({QStringLiteral("Due Date R %1: %2 | Descr R %1: %3")
                          .arg(QString::number(n), item.value(QStringLiteral("DueDate")).toString(),
                               item.value(QStringLiteral("Description")).toString())});
    }
    return lines;
}
