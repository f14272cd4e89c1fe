/*
 * Loads the logins of one day page by page and lists them. The paging controller set up in the
 * constructor drives the work: creationComplete starts the first load, pageArguments turns the
 * object the screen was opened with into the call's arguments, prepareRows completes the rows that
 * come back, and pageArrived writes the progress into the title. The opening object is read from
 * data() again for each page, so it has to be in place before creationComplete runs and has to
 * stay the same while pages are loading.
 */
#include "view/halverns/report/halvernslogin/HalvernLoginDayView.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "bussiness/halverns/ReportService.h"
#include "helper/Utility.h"
#include "helper/viewerbase/PagedListController.h"
#include "platform/amf/Record.h"
#include "toolkit/ListView.h"
#include "view/components/LoadingView.h"
#include "view/halverns/report/halvernslogin/HalvernDailyLoginRenderer.h"
#include "vo/halverns/PaginationVo.h"
#include "vo/halverns/ReportDateParamVo.h"

#include <QLabel>
#include <QVBoxLayout>

HalvernLoginDayView::HalvernLoginDayView(QWidget* parent)
    : ViewBase(parent)
    , m_list(new toolkit::ListView(this))
    , m_noData(new QLabel(tr("No one signed in on this day."), this))
    , m_loading(new LoadingView(this))
    , m_paging(new PagedListController(this, m_list)) {
    setTitle(tr("Login Detail"));
    m_list->setObjectName(QStringLiteral("list"));
    m_list->setItemRenderer<HalvernDailyLoginRenderer>();
    m_noData->setObjectName(QStringLiteral("noData"));
    m_noData->setAlignment(Qt::AlignCenter);
    m_noData->setWordWrap(true);
    m_loading->setObjectName(QStringLiteral("loadingView"));

    m_paging->setOperation(bindOperation(ServiceLocator::getInstance()->reportService,
                                         &ReportService::GetLoginReportingDetailUser),
                           [this](int page, int size) { return pageArguments(page, size); });
    // The constructor receives no data, so the group is looked up when rows arrive rather than
    // captured here.
    m_paging->setRowShaper([this](const QVariantList& rows) {
        return prepareRows(rows,
                           Record::from(data()).value(QStringLiteral("filterType")).toString());
    });
    m_paging->useStates(m_loading, m_noData);
    m_paging->setFailureText(tr("Loading the day's logins"));
    connect(m_paging, &PagedListController::pageLoaded, this, &HalvernLoginDayView::pageArrived);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_list, 1);
    column->addWidget(m_noData, 1);
    column->addWidget(m_loading);
    column->addWidget(m_paging->retryButton());
}

void HalvernLoginDayView::creationComplete() {
    m_paging->reload();
}

QVariantList HalvernLoginDayView::pageArguments(int page, int pageSize) const {
    const Record given = Record::from(data());
    ReportDateParamVo period;
    period.Option = given.value(QStringLiteral("option")).toString();
    period.Level = 1;
    period.ExactDayValue = given.value(QStringLiteral("selectedDayValue")).toInt();
    period.ExactWeekValue = given.value(QStringLiteral("selectedWeekValue")).toInt();
    // The month index counts from 0 while the period's month counts from 1: 0 is sent as 1, 11 as
    // 12.
    period.ExactMonthValue = given.value(QStringLiteral("selectedMonthIndex")).toInt() + 1;
    period.ExactYearValue = given.value(QStringLiteral("selectedYearValue")).toInt();
    period.Filter = QVariantList{given.value(QStringLiteral("filterType"))};
    PaginationVo paging;
    paging.PageIndex = page;
    paging.PageSize = pageSize;
    // The list is positional: index key, then period, then paging.
    return {given.value(QStringLiteral("indexKey")).toInt(), QVariant::fromValue(period),
            QVariant::fromValue(paging)};
}

// Record::from gives a handle on the same record, not a copy, so the fields set here show up in
// the list that is returned. Values that are not records stay in the list untouched.
QVariantList HalvernLoginDayView::prepareRows(const QVariantList& rows, const QString& group) {
    for (const QVariant& value : rows) {
        if (!Record::isRecord(value))
            continue;
        Record row = Record::from(value);
        row.set(QStringLiteral("Group"), group);
        const QDateTime day =
            Utility::stringToDateTime(row.value(QStringLiteral("LoggedDate")).toString());
        // The row's count is the sum over its entries: counts of 2 and 3 give 5, and a row without
        // Dates gets 0. A CountTimes already on the row is overwritten.
        double times = 0;
        for (const QVariant& entryValue : row.value(QStringLiteral("Dates")).toList()) {
            if (!Record::isRecord(entryValue))
                continue;
            Record entry = Record::from(entryValue);
            times += entry.value(QStringLiteral("CountTimes")).toDouble();
            entry.set(QStringLiteral("ClientName"), row.value(QStringLiteral("ClientName")));
            entry.set(QStringLiteral("Email"), row.value(QStringLiteral("Email")));
            entry.set(QStringLiteral("Id"), row.value(QStringLiteral("Id")));
            entry.set(QStringLiteral("Date"), day);
        }
        row.set(QStringLiteral("CountTimes"), times);
    }
    return rows;
}

// The plural follows the number of pages, not the page reached: 1 of 3 reads "Viewing Pages 1 of
// 3".
QString HalvernLoginDayView::pageTitle(int loaded, int pageCount) {
    return (pageCount > 1 ? tr("Viewing Pages ") : tr("Viewing Page ")) + QString::number(loaded) +
           tr(" of ") + QString::number(pageCount);
}

void HalvernLoginDayView::pageArrived() {
    // With no rows there is no progress to tell, so the title stays as it was.
    if (m_paging->rows()->length() == 0)
        return;
    setTitle(pageTitle(m_paging->currentPage(), m_paging->pageCount()));
}
