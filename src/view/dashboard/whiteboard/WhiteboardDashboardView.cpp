/*
 * Loads the hospital's whiteboard a page at a time and reshapes the entries before they are shown.
 * shapeEntries is handed to the paging controller as its row shaper: it drops values that aren't
 * records, lifts the first grouped activity's fields onto its entry, and sorts the result by time.
 * The sort has to come after the lifting, because ActivityTime is itself one of the lifted fields.
 */
#include "view/dashboard/whiteboard/WhiteboardDashboardView.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/converter/ConverterRows.h"
#include "model/ModelLocator.h"
#include "platform/amf/Record.h"
#include "view/dashboard/whiteboard/WhiteboardRenderer.h"
#include "vo/PaginationParam.h"

#include <QDateTime>
#include <QLabel>
#include <QLayout>

#include <algorithm>
#include <optional>

namespace {
const QString ActivityTime = QStringLiteral("ActivityTime");

// Gives the sort key: milliseconds since the epoch for a valid date, the value itself for a
// number, nothing for the rest.
std::optional<double> timeOf(const QVariant& entry) {
    const QVariant value = Record::from(entry).value(ActivityTime);
    if (value.typeId() == QMetaType::QDateTime) {
        const QDateTime moment = value.toDateTime();
        if (moment.isValid())
            return double(moment.toMSecsSinceEpoch());
        return std::nullopt;
    }
    bool number = false;
    const double time = value.toDouble(&number);
    // A typed null can convert to 0 and would then sort as a very early time. NaN is kept out as
    // well, since it compares false with every number and would break the ordering.
    if (!value.isValid() || value.isNull() || !number || !qIsFinite(time))
        return std::nullopt;
    return time;
}

// An entry that groups activities in `WboardResult` shows its first one.
void takeFirstActivity(Record entry) {
    const QVariantList activities = entry.value(QStringLiteral("WboardResult")).toList();
    if (activities.isEmpty())
        return;
    entry.set(QStringLiteral("IsExpanded"), false);
    entry.set(QStringLiteral("HasChildren"), activities.size() > 1);
    const Record first = Record::from(activities.first());
    for (const char* field :
         {"ActivityAmount", "ActivityDescription", "ActivityQty", "ActivityStart", "ActivityTime",
          "AnimalId", "AnimalName", "HospitalId", "RecordNumber"}) {
        const QString name = QString::fromLatin1(field);
        // A field the first activity lacks keeps the entry's own value.
        if (first.contains(name))
            entry.set(name, first.value(name));
    }
}
} // namespace

WhiteboardDashboardView::WhiteboardDashboardView(QWidget* parent)
    : WidgetListScreen(
          tr("Whiteboard"), tr("No whiteboard entries in the last %1 days.").arg(showingDays),
          [] { return new WhiteboardRenderer; }, parent)
    , m_lblPage(new QLabel(this)) {
    m_lblPage->setObjectName(QStringLiteral("lblPage"));
    m_lblPage->setAlignment(Qt::AlignCenter);
    layout()->addWidget(m_lblPage);
    paging()->setPageSize(perPage);
    paging()->setAlwaysReplace(true);
    paging()->setOperation(
        bindOperation(ServiceLocator::getInstance()->transactionServices,
                      &TransactionService::GetWhiteboardRecord),
        [](int page, int size) {
            PaginationParam paging;
            paging.PageIndex = page;
            paging.PageSize = size;
            return QVariantList{ModelLocator::getInstance()->HOSPITAL_KEY(), showingDays,
                                QVariant::fromValue(paging)};
        },
        CACHE_ID);
    paging()->setRowShaper(&WhiteboardDashboardView::shapeEntries);
    paging()->setFailureText(tr("Loading the whiteboard"));
    // On page 2 of 3 the label reads "Page 2 of 3"; with one page or none it is blank.
    connect(paging(), &PagedListController::pageLoaded, this, [this](int page, int) {
        const int pages = paging()->pageCount();
        m_lblPage->setText(pages > 1 ? tr("Page %1 of %2").arg(page).arg(pages) : QString());
    });
}

QVariantList WhiteboardDashboardView::shapeEntries(const QVariantList& entries) {
    QVariantList shaped;
    for (const QVariant& entry : entries) {
        if (!Record::isRecord(entry))
            continue;
        // The entry itself is appended below, so the lifted fields reach the list only through the
        // storage that Record shares with it.
        takeFirstActivity(Record::from(entry));
        shaped << entry;
    }
    // Earliest first, an entry without a time last.
    ConverterRows::stableSortByKey(
        shaped, timeOf, [](const std::optional<double>& left, const std::optional<double>& right) {
            // Times 300, none and 100 come out as 100, 300, none; of two entries without a time,
            // neither goes before the other.
            if (!right)
                return left.has_value();
            return left && *left < *right;
        });
    return shaped;
}
