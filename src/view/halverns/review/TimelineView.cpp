/*
 * Shows the number of reviews per period as one red line or a list. `levelData` rounds the totals
 * once, when the answer comes in, so the chart and the list read the same whole numbers
 * afterwards.
 */
#include "view/halverns/review/TimelineView.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "bussiness/review/HalvernsHospitalReview.h"
#include "helper/chart/ChartBuilder.h"
#include "platform/amf/Record.h"
#include "view/halverns/review/ReviewSources.h"

#include <cmath>

TimelineView::TimelineView(QWidget* parent)
    : ReviewChartView(bindOperation(ServiceLocator::getInstance()->halvernsReviews,
                                    &HalvernsHospitalReview::GetReviewReportingStackedDetail),
                      parent) {
    setTitle(tr("Timeline of your hospital's reviews"));
}

QVariant TimelineView::onConvertTotal(const QVariant& result) {
    for (const QVariant& row : ReviewSources::resultRows(result)) {
        const double total = ChartBuilder::number(row, QStringLiteral("Total"));
        if (std::isfinite(total))
            Record::from(row).set(QStringLiteral("Total"), qint64(std::floor(total + 0.5)));
    }
    return result;
}

// `onConvertTotal` expects a whole answer, so the bare rows are wrapped in a `Result` field and
// taken out again.
QVariantList TimelineView::levelData(const QVariantList& answerRows) const {
    Record envelope;
    envelope.set(QStringLiteral("Result"), answerRows);
    return ReviewSources::resultRows(onConvertTotal(QVariant::fromValue(envelope)));
}

QList<ChartSeries> TimelineView::seriesOf(const QVariantList& data) const {
    return {redLine(data, tr("Reviews"), QStringLiteral("Total"))};
}

QString TimelineView::valueText(const QVariant& row) const {
    const double total = ChartBuilder::number(row, QStringLiteral("Total"));
    return std::isfinite(total) ? QString::number(qint64(total)) : QString();
}

// The chart needs just one row, but the list shows what `listedPeriods` lets through, so the two
// modes can differ for one answer.
bool TimelineView::answerShowsNoData(bool chart, const QVariantList& data) const {
    return chart ? data.isEmpty() : listedPeriods(data).isEmpty();
}
