// The report charts through the chart builder: a year of daily points (366) as a line and a
// pie of 12 slices, each built on a new panel and shown (the first build), then drawn again
// on the same panel (a drill step, and the way back). A redraw costs no more than the first
// build: the panel, its view and its chart are made once; a drill step replaces only the
// series and axes. (A year of days is too dense for point markers: the line goes without.)
#include "helper/chart/ChartBuilder.h"
#include "helper/chart/ChartPanel.h"
#include "platform/amf/Record.h"

#include <QApplication>
#include <QChartView>
#include <QDate>
#include <QGraphicsScene>

#include <benchmark/benchmark.h>

namespace {

QVariant row(const QString& label, double total) {
    Record record;
    record.set(QStringLiteral("Label"), label);
    record.set(QStringLiteral("Total"), total);
    return QVariant::fromValue(record);
}

QVariantList yearOfDays() {
    QVariantList rows;
    const QDate first(2024, 1, 1);
    for (int day = 0; day < 366; ++day)
        rows << row(first.addDays(day).toString(QStringLiteral("M/d/yyyy")), (day * 37) % 50);
    return rows;
}

QVariantList twelveSlices() {
    QVariantList rows;
    for (int i = 0; i < 12; ++i)
        rows << row(QStringLiteral("Species %1").arg(i + 1), 5 + i * 3);
    return rows;
}

// Lays the chart out and paints it, and lets go of the replaced items, as the application's
// event loop does on its next turn.
void paint(ChartPanel& panel) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    benchmark::DoNotOptimize(panel.chartView()->viewport()->isVisible());
}

// A panel the size of a phone's content area, on screen.
void show(ChartPanel& panel) {
    panel.resize(360, 552);
    panel.show();
}

void drawYear(ChartPanel& panel, const QVariantList& days) {
    ChartBuilder::drawLines(&panel, {ChartSeries{days, QStringLiteral("Logins")}});
}

void BM_FirstBuildYearLine(benchmark::State& state) {
    const QVariantList days = yearOfDays();
    for (auto _ : state) {
        ChartPanel panel;
        show(panel);
        drawYear(panel, days);
        paint(panel);
    }
}
BENCHMARK(BM_FirstBuildYearLine)->Unit(benchmark::kMillisecond);

void BM_RedrawYearLine(benchmark::State& state) {
    const QVariantList days = yearOfDays();
    ChartPanel panel;
    show(panel);
    drawYear(panel, days);
    paint(panel);
    for (auto _ : state) {
        drawYear(panel, days);
        paint(panel);
    }
    // Flat: a redraw leaves nothing of the drawing it replaced.
    state.counters["scene_items"] = double(panel.chartView()->scene()->items().size());
}
BENCHMARK(BM_RedrawYearLine)->Unit(benchmark::kMillisecond);

void BM_FirstBuildPie(benchmark::State& state) {
    const QVariantList slices = twelveSlices();
    for (auto _ : state) {
        ChartPanel panel;
        show(panel);
        ChartBuilder::drawPie(&panel, slices);
        paint(panel);
    }
}
BENCHMARK(BM_FirstBuildPie)->Unit(benchmark::kMillisecond);

void BM_RedrawPie(benchmark::State& state) {
    const QVariantList slices = twelveSlices();
    ChartPanel panel;
    show(panel);
    ChartBuilder::drawPie(&panel, slices);
    paint(panel);
    for (auto _ : state) {
        ChartBuilder::drawPie(&panel, slices);
        paint(panel);
    }
}
BENCHMARK(BM_RedrawPie)->Unit(benchmark::kMillisecond);

// A drill step down from the year to a day's pie and back up, on one panel.
void BM_DrillStepDownAndBack(benchmark::State& state) {
    const QVariantList days = yearOfDays();
    const QVariantList slices = twelveSlices();
    ChartPanel panel;
    show(panel);
    drawYear(panel, days);
    paint(panel);
    for (auto _ : state) {
        ChartBuilder::drawPie(&panel, slices);
        paint(panel);
        drawYear(panel, days);
        paint(panel);
    }
    state.counters["series_after"] = double(panel.chart()->series().size());
}
BENCHMARK(BM_DrillStepDownAndBack)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
