#pragma once

#include "helper/chart/ChartSeries.h"
#include "view/halverns/report/TimeReportView.h"

class QLabel;

// The review charts over time: ten years, the months of a year and the days of a month, one
// red line or a list of the periods; a tap on a point or a row drills a level down (a year,
// then a month), the pickers ask the level on show again, back climbs a level.
//
// A chart supplies how an answer becomes the level's data, the lines it draws, the rows it
// lists and their value text, and whether an answer shows the no-data notice.
class ReviewChartView : public TimeReportView {
    Q_OBJECT

public:
    static inline const QColor LINE_COLOR = QColor(0xFF0000);
    static constexpr int LINE_WIDTH = 3;

    ReviewChartView(strandkit::DelegateInvoker::Operation operation, QWidget* parent = nullptr);

    // "Year" (with a range of 10), "ExactYear", "ExactMonthNoWeek".
    static QString optionOf(int level);

protected:
    // An answer (its `Result` rows) as the level's data.
    virtual QVariantList levelData(const QVariantList& answerRows) const = 0;
    virtual QList<ChartSeries> seriesOf(const QVariantList& data) const = 0;
    // The periods of the level's data, before the 0 rows are left out.
    virtual QVariantList periodsOf(const QVariantList& data) const = 0;
    virtual QString valueText(const QVariant& row) const = 0;
    // Whether an answer shows the notice instead of the chart or the list.
    virtual bool answerShowsNoData(bool chart, const QVariantList& data) const;

    // The periods listed: every row whose `Total` is not 0.
    static QVariantList listedPeriods(const QVariantList& periods);
    // A red line with diamonds over the rows.
    static ChartSeries redLine(const QVariantList& rows, const QString& name,
                               const QString& yField);

    strandkit::Task* fetch(int level) override;
    void drawLevel(int level, const QVariantList& rows) override;
    void drillAt(int level, const QVariant& item) override;
    // Ten years first, then the months of one year.
    int yearLevel() const override { return 1; }

private:
    strandkit::DelegateInvoker::Operation m_operation;
    QLabel* m_noData;
};
