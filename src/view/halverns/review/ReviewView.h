#pragma once

#include "view/halverns/review/ReviewChartView.h"

// "Hospital Popularity": the hospital's average per period, plotted stepped to halves
// (`TotalCode`) in one line "All Site", listed to one decimal.
class ReviewView : public ReviewChartView {
    Q_OBJECT

public:
    explicit ReviewView(QWidget* parent = nullptr);

    // f for f <= T < f + 0.5, f + 0.5 up to f + 0.75, f + 1 above; 0 for no number.
    static double stepped(const QVariant& total);
    // `Total` to one decimal, halves up, as the shortest text: 4.04 "4", 2.25 "2.3".
    static QString oneDecimal(const QVariant& total);

protected:
    QVariantList levelData(const QVariantList& answerRows) const override;
    QList<ChartSeries> seriesOf(const QVariantList& data) const override;
    QVariantList periodsOf(const QVariantList& data) const override;
    QString valueText(const QVariant& row) const override;
};
