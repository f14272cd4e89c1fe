#pragma once

#include <QColor>
#include <QVariant>
#include <QWidget>

class QChart;
class QChartView;
class QLabel;
class QStackedLayout;

// The place a screen shows a chart in: the chart with its legend, or the "No data" notice in
// its place. ChartBuilder draws into it; a tap on a point, slice or bar comes out of
// itemClicked with that item's own row, as ListView::itemClicked hands a tapped row.
//
// The skin sets its colours: #chartPanel { qproperty-textColor: ...; qproperty-gridColor: ...; }
class ChartPanel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor)
    Q_PROPERTY(QColor gridColor READ gridColor WRITE setGridColor)

public:
    explicit ChartPanel(QWidget* parent = nullptr);

    QChart* chart() const { return m_chart; }
    QChartView* chartView() const { return m_view; }
    QLabel* noDataLabel() const { return m_noData; }

    // Whether the notice shows instead of the chart.
    bool showsNoData() const;
    void showChart();
    void showNoData();

    QColor textColor() const { return m_text; }
    void setTextColor(const QColor& color);
    QColor gridColor() const { return m_grid; }
    void setGridColor(const QColor& color);

    // Called by the series ChartBuilder makes.
    void reportTap(int index, const QVariant& item);

    // Lays the legend out under the plot, in as many rows as its names need, and keeps that
    // room free below the plot. ChartBuilder calls it after each drawing; the panel itself
    // when the chart changes size or the legend shows or hides.
    void placeLegend();

signals:
    void itemClicked(int index, const QVariant& item);

private:
    void restyle();

    QChart* m_chart;
    QChartView* m_view;
    QLabel* m_noData;
    QStackedLayout* m_pages;
    bool m_placingLegend = false;
    bool m_legendQueued = false;
    QColor m_text = QColor(0x37, 0x47, 0x4f);
    QColor m_grid = QColor(0xcf, 0xd8, 0xdc);
};
