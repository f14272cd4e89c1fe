/*
 * Runs the three levels of a review chart: years at 0, months at 1, days at 2. fetch asks the
 * server and passes a good answer's rows through the subclass's levelData; drawLevel then turns
 * that data into lines or a list, again through the subclass. drillAt takes the tapped year or
 * month and requests the next level, which leads back to fetch. The no-data notice is a view state
 * of its own beside the chart and the list.
 */
#include "view/halverns/review/ReviewChartView.h"

#include "helper/ServerAnswer.h"
#include "helper/chart/ChartBuilder.h"
#include "helper/chart/ChartPanel.h"
#include "helper/viewerbase/DrillBar.h"
#include "helper/viewerbase/DrillDownFrame.h"
#include "platform/amf/Record.h"
#include "toolkit/ArrayCollection.h"
#include "toolkit/ListView.h"
#include "view/halverns/report/ReportRowRenderer.h"
#include "view/halverns/review/ReviewSources.h"
#include "vo/halverns/ReportDateParamVo.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {
const QString NoData = QStringLiteral("no_data");
}

ReviewChartView::ReviewChartView(strandkit::DelegateInvoker::Operation operation, QWidget* parent)
    : TimeReportView(parent)
    , m_operation(std::move(operation))
    , m_noData(new QLabel(tr("There are no reviews to show."), this)) {
    bar()->setChartIcon(DrillBar::ChartIcon::Line);
    m_noData->setObjectName(QStringLiteral("noData"));
    m_noData->setAlignment(Qt::AlignCenter);
    m_noData->setWordWrap(true);
    column()->addWidget(m_noData, 1);
    // Added only when the base has not already set up a state of this name.
    if (!states()->hasState(NoData))
        states()->addState(NoData);
    states()->includeIn(m_noData, {NoData});
}

QString ReviewChartView::optionOf(int level) {
    switch (level) {
    case 0:
        return ReportDateParamVo::YEAR;
    case 1:
        return ReportDateParamVo::EXACT_YEAR;
    default:
        return ReportDateParamVo::EXACT_MONTH_NO_WEEK;
    }
}

// Both calls below use the same converter, so levelData sees rows of the same form at each level.
strandkit::Task* ReviewChartView::fetch(int level) {
    // A refused answer stays as it came, for the frame to see.
    auto converter = [this](const QVariant& raw) -> QVariant {
        if (!ServerAnswer::succeeded(raw))
            return raw;
        // The rows may come wrapped in a record's `Result` or as the bare list. Anything that is
        // not a list becomes an empty one, so levelData needs no check of its own.
        const QVariant rows = Record::isRecord(raw) ? Record::from(raw).value("Result") : raw;
        return levelData(rows.metaType().id() == QMetaType::QVariantList ? rows.toList()
                                                                         : QVariantList{});
    };
    if (level == 0) {
        // Ten years: the range alone, the exact fields left at 0.
        ReportDateParamVo range;
        range.Option = ReportDateParamVo::YEAR;
        range.Level = 0;
        range.RangeValue = 10;
        return call(m_operation, {reportKey(), QVariant::fromValue(range)}, converter);
    }
    return reportCall(m_operation, optionOf(level), 0, {}, converter);
}

// Keeps the order of the rest: totals 4, 0, 2 leave the rows with 4 and 2.
QVariantList ReviewChartView::listedPeriods(const QVariantList& periods) {
    QVariantList kept;
    for (const QVariant& row : periods)
        if (ChartBuilder::number(row, QStringLiteral("Total")) != 0)
            kept << row;
    return kept;
}

ChartSeries ReviewChartView::redLine(const QVariantList& rows, const QString& name,
                                     const QString& yField) {
    ChartSeries line(rows, name, QStringLiteral("Label"), yField, LINE_COLOR);
    line.weight = LINE_WIDTH;
    line.diamonds = true;
    return line;
}

// By default no answer shows the notice; a chart that wants it overrides this.
bool ReviewChartView::answerShowsNoData(bool, const QVariantList&) const {
    return false;
}

// The chart or list is drawn first and the notice, if due, replaces it at the end, since setting
// the state earlier would be undone by the branches. The notice is considered only when a new
// answer caused the drawing, not on another redraw.
void ReviewChartView::drawLevel(int level, const QVariantList& rows) {
    const bool chart = frame()->isChart();
    const bool answer = frame()->shownBy() == DrillDownFrame::ShownBy::Answer;
    if (chart) {
        setCurrentState(QStringLiteral("chart"));
        ChartBuilder::drawLines(chartPanel(), seriesOf(rows));
    } else {
        setCurrentState(QStringLiteral("list"));
        QVariantList listed = listedPeriods(periodsOf(rows));
        // Years and months have a level below them, days at level 2 have none.
        for (const QVariant& row : listed)
            Record::from(row).set(QStringLiteral("isParent"), level < 2);
        levelList()->setItemRendererFactory(ReportRowRenderer::factory(
            [this](const QVariant& row) { return valueText(row); }, level < 2));
        levelRows()->setSource(listed);
    }
    if (answer && answerShowsNoData(chart, rows))
        setCurrentState(NoData);
}

// Goes down only when the item yields a year or month; otherwise the level on show stays. The
// pickers are brought in line with the choice before the next level is requested.
void ReviewChartView::drillAt(int level, const QVariant& item) {
    if (level == 0 && takeYear(item)) {
        showDateInPickers();
        frame()->request(1);
    } else if (level == 1 && takeMonth(item)) {
        showDateInPickers();
        frame()->request(2);
    }
    // Days are the last level.
}
