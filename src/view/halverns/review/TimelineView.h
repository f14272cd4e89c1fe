#pragma once

#include "view/halverns/review/ReviewChartView.h"

// "Hospital Timeline": the hospital's reviews per period, rounded to whole numbers, as one
// red line or a list. An answer with nothing on show gives the no-data notice.
class TimelineView : public ReviewChartView {
    Q_OBJECT

public:
    explicit TimelineView(QWidget* parent = nullptr);

    // The result with every `Total` rounded to a whole number, halves up.
    static QVariant onConvertTotal(const QVariant& result);

protected:
    QVariantList levelData(const QVariantList& answerRows) const override;
    QList<ChartSeries> seriesOf(const QVariantList& data) const override;
    QVariantList periodsOf(const QVariantList& data) const override { return data; }
    QString valueText(const QVariant& row) const override;
    bool answerShowsNoData(bool chart, const QVariantList& data) const override;
};
