/*
 * Charts or lists the number of new clients on levels 0 to 2 and lists the clients themselves on
 * level 3. fetch picks the service call by level, drawLevel chooses between chart, list and day
 * detail, and drillAt leaves the way down to the base class's weekly drilling.
 */
#include "view/halverns/report/newclientregistration/NewClientRegistrationView.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "bussiness/halverns/ReportService.h"
#include "helper/chart/ChartBuilder.h"
#include "helper/chart/ChartPanel.h"
#include "helper/viewerbase/DrillBar.h"
#include "helper/viewerbase/DrillDownFrame.h"
#include "toolkit/ArrayCollection.h"
#include "toolkit/ListView.h"
#include "view/halverns/report/ReportRowRenderer.h"
#include "vo/halverns/ReportDateParamVo.h"

#include <cmath>

namespace {
constexpr int kDetailLevel = 3;
}

NewClientRegistrationView::NewClientRegistrationView(QWidget* parent)
    : TimeReportView(parent) {
    setTitle(tr("New Client Added"));
    setKeptAlive(true);
    levelList()->setObjectName(QStringLiteral("listParent"));
    levelList()->setItemRendererFactory(
        ReportRowRenderer::factory(ReportRowRenderer::bareTotal, true));
    detailList()->setObjectName(QStringLiteral("list"));
}

// Keeps the order of what remains: totals of 0, 4, 0 and 1 leave 4 and 1.
QVariantList NewClientRegistrationView::removeZeroTotal(const QVariantList& points) {
    QVariantList kept;
    for (const QVariant& point : points)
        if (ChartBuilder::number(point, QStringLiteral("Total")) != 0)
            kept << point;
    return kept;
}

strandkit::Task* NewClientRegistrationView::fetch(int level) {
    ReportService* service = ServiceLocator::getInstance()->reportService;
    if (level < kDetailLevel)
        return reportCall(bindOperation(service, &ReportService::GetClientNewRegistrationStats),
                          weeklyOption(level));
    // The detail call gets one extra argument, sent as a null value.
    if (level == kDetailLevel)
        return reportCall(bindOperation(service, &ReportService::GetClientRegistrationDetail),
                          weeklyOption(level), 0, QVariantList{QVariant()});
    return nullptr;
}

void NewClientRegistrationView::drawLevel(int level, const QVariantList& rows) {
    const bool chart = frame()->isChart();
    // Shown again on each drawing, because the day detail hides the pickers and they would
    // otherwise stay hidden on the way back up.
    bar()->setPickersVisible(true);
    if (level == kDetailLevel && !shownForMode()) {
        setCurrentState(QStringLiteral("daydetail"));
        bar()->setPickersVisible(false);
        detailRows()->setSource(rows);
        return;
    }
    // The day's clients are no level to chart or list.
    const QVariantList points = level == kDetailLevel ? QVariantList() : rows;
    if (chart) {
        setCurrentState(QStringLiteral("chart"));
        // The chart gets the points with their zeros, so the line drops to 0 where no client was
        // added.
        ChartBuilder::drawLines(chartPanel(), {ChartSeries{points, tr("New Clients")}});
        return;
    }
    setCurrentState(QStringLiteral("list"));
    // Zero totals are removed from the list on level 2 and nowhere else; levels 0 and 1 keep their
    // empty periods.
    levelRows()->setSource(level == 2 ? removeZeroTotal(points) : points);
}

void NewClientRegistrationView::drillAt(int level, const QVariant& item) {
    drillWeekly(level, item);
}
