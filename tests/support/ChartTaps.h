#pragma once

#include "helper/chart/ChartPanel.h"

#include <QAbstractBarSeries>
#include <QAreaSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QPieSeries>
#include <QPieSlice>
#include <QTest>
#include <QXYSeries>

#include <cmath>

// Where a finger lands on the items ChartBuilder drew, in the chart view's viewport.
class ChartTaps {
public:
    // The series of one kind, in drawing order.
    template <typename Series> static QList<Series*> seriesOf(ChartPanel* panel) {
        QList<Series*> found;
        for (QAbstractSeries* series : panel->chart()->series())
            if (auto* one = qobject_cast<Series*>(series))
                found << one;
        return found;
    }
    // The lines of a line chart, or the edges of an area chart, in drawing order.
    static QList<QXYSeries*> lines(ChartPanel* panel) { return seriesOf<QXYSeries>(panel); }
    static QList<QAreaSeries*> areas(ChartPanel* panel) { return seriesOf<QAreaSeries>(panel); }
    // The first pie or bar series; null when there is none.
    static QPieSeries* pie(ChartPanel* panel) { return seriesOf<QPieSeries>(panel).value(0); }
    static QAbstractBarSeries* bars(ChartPanel* panel) {
        return seriesOf<QAbstractBarSeries>(panel).value(0);
    }

    // The point of a line at a category.
    static QPoint pointAt(ChartPanel* panel, int line, int category) {
        settle();
        QXYSeries* series = lines(panel).value(line);
        if (!series)
            return {};
        for (const QPointF& point : series->points())
            if (int(std::lround(point.x())) == category)
                return toView(panel, panel->chart()->mapToPosition(point, series));
        return {};
    }

    // The middle of a slice, half way out.
    static QPoint sliceAt(ChartPanel* panel, int index) {
        settle();
        QPieSeries* series = pie(panel);
        if (!series || index >= series->count())
            return {};
        QPieSlice* slice = series->slices()[index];
        const QRectF plot = panel->chart()->plotArea();
        const double radius = series->pieSize() * qMin(plot.width(), plot.height()) / 2;
        const double angle = qDegreesToRadians(slice->startAngle() + slice->angleSpan() / 2);
        const QPointF at =
            plot.center() + QPointF(std::sin(angle), -std::cos(angle)) * radius * 0.6;
        return toView(panel, at);
    }

    // The middle of one bar of a horizontal bar chart.
    static QPoint barAt(ChartPanel* panel, int set, int category) {
        settle();
        QAbstractBarSeries* series = bars(panel);
        if (!series)
            return {};
        const int sets = series->count();
        const double width = series->barWidth();
        const double across = category - width / 2 + (set + 0.5) * width / sets;
        const double value = series->barSets()[set]->at(category);
        return toView(panel, panel->chart()->mapToPosition(QPointF(value / 2, across), series));
    }

    static void tap(ChartPanel* panel, const QPoint& at) {
        QCoreApplication::processEvents();
        QTest::mouseClick(panel->chartView()->viewport(), Qt::LeftButton, {}, at);
    }

private:
    // A chart lays itself out on the next turn of the event loop.
    static void settle() { QCoreApplication::processEvents(); }
    static QPoint toView(ChartPanel* panel, const QPointF& inChart) {
        return panel->chartView()->mapFromScene(panel->chart()->mapToScene(inChart));
    }
};
