/*
 * Turns the averages per period into one chart line and a list. `levelData` stores a stepped copy
 * of `Total` in each row and wraps the rows in a single group; `seriesOf` and `periodsOf` then
 * unwrap that group, so both depend on its shape. The line plots `TotalCode`, while the listed
 * text comes from the unchanged `Total`.
 */
#include "view/halverns/review/ReviewView.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "bussiness/review/HalvernsHospitalReview.h"
#include "helper/chart/ChartBuilder.h"
#include "platform/amf/Record.h"

#include <cmath>

namespace {
const QString AllSite = QStringLiteral("All Site");

// NaN stands for "no usable number", which both callers test with `isfinite`. The null check keeps
// a null that converts to 0 from passing as a real average of 0.
double numberOf(const QVariant& value) {
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok && value.isValid() && !value.isNull() && std::isfinite(number) ? number
                                                                             : std::nan("");
}
} // namespace

ReviewView::ReviewView(QWidget* parent)
    : ReviewChartView(bindOperation(ServiceLocator::getInstance()->halvernsReviews,
                                    &HalvernsHospitalReview::GetReviewReportingAverage),
                      parent) {
    setTitle(tr("Hospital popularity"));
}

double ReviewView::stepped(const QVariant& total) {
    const double value = numberOf(total);
    if (!std::isfinite(value))
        return 0;
    const double whole = std::floor(value);
    if (value < whole + 0.5)
        return whole;
    // The upper bound is inclusive: 4.5 and 4.75 both give 4.5, while 4.76 goes on to 5.
    if (value <= whole + 0.75)
        return whole + 0.5;
    return whole + 1;
}

QString ReviewView::oneDecimal(const QVariant& total) {
    const double value = numberOf(total);
    if (!std::isfinite(value))
        return {};
    // 1e-9 keeps 2.25 * 10 from landing just below 22.5.
    return QString::number(std::floor(value * 10 + 0.5 + 1e-9) / 10);
}

// Writes into the records the answer holds, so `answerRows` already carries `TotalCode` when it
// becomes the group's `Items`.
QVariantList ReviewView::levelData(const QVariantList& answerRows) const {
    for (const QVariant& row : answerRows)
        Record::from(row).set(QStringLiteral("TotalCode"),
                              stepped(Record::from(row).value(QStringLiteral("Total"))));
    Record group;
    group.set(QStringLiteral("Group"), AllSite);
    group.set(QStringLiteral("Items"), answerRows);
    return {QVariant::fromValue(group)};
}

QList<ChartSeries> ReviewView::seriesOf(const QVariantList& data) const {
    QList<ChartSeries> lines;
    for (const QVariant& group : data)
        lines << redLine(ChartBuilder::field(group, QStringLiteral("Items")).toList(),
                         ChartBuilder::field(group, QStringLiteral("Group")).toString(),
                         QStringLiteral("TotalCode"));
    return lines;
}

// The same rows the line is drawn from; `first()` must not be called on an empty list.
QVariantList ReviewView::periodsOf(const QVariantList& data) const {
    return data.isEmpty() ? QVariantList{}
                          : ChartBuilder::field(data.first(), QStringLiteral("Items")).toList();
}

QString ReviewView::valueText(const QVariant& row) const {
    return oneDecimal(ChartBuilder::field(row, QStringLiteral("Total")));
}
