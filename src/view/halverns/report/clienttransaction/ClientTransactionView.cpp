/*
 * Asks for the transaction totals of a date range and shows them as a pie or a list on a single
 * level. Both the opening of the screen and the Go button pass the two selected dates to
 * getClientReport, which stores them as text and requests level 0; fetch then builds the call from
 * the stored texts. An answer without rows switches to a separate "no_data" state.
 */
#include "view/halverns/report/clienttransaction/ClientTransactionView.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "bussiness/halverns/ReportService.h"
#include "helper/Utility.h"
#include "helper/component/DateSelectComponent.h"
#include "helper/viewerbase/DrillBar.h"
#include "helper/viewerbase/DrillDownFrame.h"
#include "helper/viewerbase/ScreenClock.h"
#include "toolkit/ListView.h"
#include "view/halverns/report/ReportRowRenderer.h"
#include "vo/halverns/ReportDateParamVo.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ClientTransactionView::ClientTransactionView(QWidget* parent)
    : ReportScreen(parent)
    , m_txtStart(new DateSelectComponent(this))
    , m_txtEnd(new DateSelectComponent(this))
    , m_btnGo(new QPushButton(tr("Go"), this))
    , m_noData(new QLabel(tr("No transactions in this range."), this)) {
    setTitle(tr("Client Transaction"));
    setKeptAlive(true);
    levelList()->setItemRendererFactory(
        ReportRowRenderer::factory(ReportRowRenderer::totalLine, false));
    bar()->setPickersVisible(false);
    bar()->setChartIcon(DrillBar::ChartIcon::Pie);
    m_txtStart->setObjectName(QStringLiteral("txtStart"));
    m_txtEnd->setObjectName(QStringLiteral("txtEnd"));
    m_btnGo->setObjectName(QStringLiteral("btnGo"));
    m_txtStart->setAccessibleName(tr("Start date"));
    m_txtEnd->setAccessibleName(tr("End date"));
    m_noData->setObjectName(QStringLiteral("noData"));
    m_noData->setAlignment(Qt::AlignCenter);
    m_noData->setWordWrap(true);

    auto* range = new QWidget(this);
    range->setObjectName(QStringLiteral("comboContainer"));
    auto* line = new QHBoxLayout(range);
    line->setContentsMargins(4, 4, 4, 4);
    line->addWidget(m_txtStart, 1);
    line->addWidget(m_txtEnd, 1);
    line->addWidget(m_btnGo);
    // Index 0 puts the range above the bar that the base has already placed in the column.
    column()->insertWidget(0, range);
    column()->addWidget(m_noData, 1);
    // Ties the message to its own state, which drawLevel enters for an empty answer.
    states()->includeIn(m_noData, {QStringLiteral("no_data")});

    connect(m_btnGo, &QPushButton::clicked, this, [this] {
        getClientReport(Utility::dateToString(m_txtStart->selectedDate()),
                        Utility::dateToString(m_txtEnd->selectedDate()));
    });
}

void ClientTransactionView::creationComplete() {
    const QDate today = ScreenClock::today();
    m_txtStart->setSelectedDate(QDate(today.year(), today.month(), 1).startOfDay());
    // The end is the start of tomorrow. On 31 January the range runs from 1 January to 1 February,
    // since addDays carries into the next month.
    m_txtEnd->setSelectedDate(today.addDays(1).startOfDay());
    getClientReport(Utility::dateToString(m_txtStart->selectedDate()),
                    Utility::dateToString(m_txtEnd->selectedDate()));
}

// The dates are stored before the request because fetch takes no range and reads these members.
// Editing a date field changes nothing until Go is clicked.
void ClientTransactionView::getClientReport(const QString& start, const QString& end) {
    m_startDate = start;
    m_endDate = end;
    frame()->request(0);
}

// The level is ignored: drillAt does nothing here, so the report stays on level 0.
strandkit::Task* ClientTransactionView::fetch(int) {
    ReportDateParamVo period;
    period.Option = ReportDateParamVo::CUSTOM;
    period.Level = 0;
    period.CustomStartDate = m_startDate;
    period.CustomEndDate = m_endDate;
    return call(bindOperation(ServiceLocator::getInstance()->reportService,
                              &ReportService::GetClientActivityStats),
                {reportKey(), QVariant::fromValue(period)});
}

void ClientTransactionView::drawLevel(int, const QVariantList& rows) {
    // Only an empty answer or back step shows the message. A change of mode with no rows goes on
    // to showPieOrList, so the toggle still switches between chart and list.
    if (rows.isEmpty() && !shownForMode()) {
        setCurrentState(QStringLiteral("no_data"));
        return;
    }
    showPieOrList(rows);
}
