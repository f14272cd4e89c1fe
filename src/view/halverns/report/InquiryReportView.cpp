/*
 * Drives a drill-down from periods to one day and on to the clients behind one kind of inquiry.
 * fetch() picks the operation for a level, drawLevel() picks the view state and fills the chart or
 * a list, and drillAt() turns a tap into the next request. The kind tapped on the day is kept in
 * m_chartFilter, which the detail request reads. What differs between the reports comes in through
 * Member.
 */
#include "view/halverns/report/InquiryReportView.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "bussiness/halverns/ReportService.h"
#include "helper/chart/ChartBuilder.h"
#include "helper/chart/ChartPanel.h"
#include "helper/viewerbase/DrillBar.h"
#include "helper/viewerbase/DrillDownFrame.h"
#include "platform/amf/Record.h"
#include "toolkit/ArrayCollection.h"
#include "toolkit/ListView.h"
#include "view/halverns/report/ReportGroups.h"
#include "view/halverns/report/ReportRowRenderer.h"
#include "vo/halverns/ReportDateParamVo.h"

InquiryReportView::InquiryReportView(Member member, QWidget* parent)
    : TimeReportView(parent)
    , m_member(std::move(member)) {
    setTitle(m_member.title);
    setKeptAlive(true);
    levelList()->setItemRendererFactory(
        ReportRowRenderer::factory(ReportRowRenderer::detailLine, true));
    setCurrentState(m_member.firstState);
}

// Works on the copies that dayItems() makes, then puts them in place of the groups. It returns
// result, not answer, so it relies on a Record sharing its fields with the variant it was taken
// from. A group "Boarding" whose first point has Total 3 becomes Label "Boarding", Detail 3,
// isParent true; with Total 0, isParent is false. A result that is no record passes through
// unchanged.
QVariant InquiryReportView::dayConvert(const QVariant& result) {
    if (!Record::isRecord(result))
        return result;
    Record answer = Record::from(result);
    const QVariantList items =
        ReportGroups::dayItems(answer.value(QStringLiteral("Result")).toList());
    for (const QVariant& value : items) {
        Record item = Record::from(value);
        item.set(QStringLiteral("Detail"), item.value(QStringLiteral("Total")));
        item.set(QStringLiteral("isParent"),
                 ChartBuilder::number(value, QStringLiteral("Total")) != 0);
    }
    answer.set(QStringLiteral("Result"), items);
    return result;
}

// Sets the first state again after the base class has run its own step, so the member's choice is
// the one that stands.
void InquiryReportView::creationComplete() {
    TimeReportView::creationComplete();
    setCurrentState(m_member.firstState);
}

strandkit::Task* InquiryReportView::fetch(int level) {
    if (level < DAY_LEVEL)
        return reportCall(m_member.stacked, weeklyOption(level));
    // The day asks the same operation as the periods; only the converter differs, turning groups
    // into the flat rows that the pie and the list need.
    if (level == DAY_LEVEL)
        return reportCall(m_member.stacked, weeklyOption(level), 0, {},
                          &InquiryReportView::dayConvert);
    if (level == DETAIL_LEVEL)
        return reportCall(bindOperation(ServiceLocator::getInstance()->reportService,
                                        &ReportService::GetInquiryDetail),
                          weeklyOption(level), 0, QVariantList{m_chartFilter});
    return nullptr;
}

void InquiryReportView::drawLevel(int level, const QVariantList& rows) {
    const bool chart = frame()->isChart();
    bar()->setPickersVisible(level < DAY_LEVEL);
    bar()->setChartIcon(level >= DAY_LEVEL ? DrillBar::ChartIcon::Pie : DrillBar::ChartIcon::Line);
    // The clients are listed unless the level is drawn for a change of mode. In that case the code
    // goes on to the day branch with no items.
    if (level == DETAIL_LEVEL && !shownForMode()) {
        setCurrentState(QStringLiteral("daydetail"));
        detailRows()->setSource(rows);
        return;
    }
    if (level >= DAY_LEVEL) {
        // The detail is kept out of the toggle: there is no day to draw for it.
        const QVariantList items = level == DAY_LEVEL ? rows : QVariantList();
        if (chart) {
            setCurrentState(QStringLiteral("dayPie"));
            ChartBuilder::drawPie(chartPanel(), items, QStringLiteral("Total"),
                                  QStringLiteral("Label"), &ReportScreen::pieLabelFunction);
        } else {
            setCurrentState(m_member.dayListState);
            levelRows()->setSource(items);
        }
        return;
    }
    if (chart) {
        setCurrentState(QStringLiteral("chart"));
        QList<ChartSeries> areas = ReportGroups::series(rows);
        for (ChartSeries& area : areas)
            area.curve = true;
        ChartBuilder::drawAreas(chartPanel(), areas);
        return;
    }
    setCurrentState(QStringLiteral("list"));
    QVariantList summary = ReportGroups::summaryRows(rows);
    // summaryRows() marks a period whose counts add up to 0 as not drillable; this overrides it,
    // so such a row is marked like the others.
    if (m_member.everyRowIsParent)
        for (const QVariant& row : summary)
            Record::from(row).set(QStringLiteral("isParent"), true);
    levelRows()->setSource(summary);
}

void InquiryReportView::drillAt(int level, const QVariant& item) {
    if (level < DAY_LEVEL) {
        drillWeekly(level, item);
        return;
    }
    if (level == DAY_LEVEL) {
        // After dayConvert() the Label is the name of the kind. It must be stored before the
        // request, because fetch() sends it as the filter of the detail.
        m_chartFilter = ChartBuilder::field(item, QStringLiteral("Label")).toString();
        frame()->request(DETAIL_LEVEL);
    }
}
