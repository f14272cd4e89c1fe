#pragma once

#include "../../record/RecordTestApp.h"
#include "ChartTaps.h"
#include "ScreenClockTest.h"
#include "helper/chart/ChartBuilder.h"
#include "helper/chart/ChartPanel.h"
#include "helper/chart/ChartTheme.h"
#include "helper/component/MultiSelectComponent.h"
#include "helper/viewerbase/DrillBar.h"
#include "helper/viewerbase/DrillDownFrame.h"
#include "helper/viewerbase/ScreenClock.h"
#include "vo/halverns/PaginationVo.h"
#include "vo/halverns/ReportDateParamVo.h"
#include "vo/halverns/ReportParamVo.h"

#include <QLegendMarker>
#include <QLocale>
#include <QToolButton>

#include <type_traits>

// What the report tests share: answers built like the server's, the records a call carried,
// and taps on the charts.
namespace reporttest {

inline QVariant point(const QString& label, const QVariant& total) {
    return RecordTestApp::record({{"Label", label}, {"Total", total}});
}

inline QVariant group(const QString& name, const QVariantList& items) {
    return RecordTestApp::record({{"Group", name}, {"Items", items}});
}

inline QString monthLabel(int month, int year) {
    return QLocale::c().monthName(month, QLocale::ShortFormat) + ' ' + QString::number(year);
}

// Twelve month points of a year, month m counting `base` + m.
inline QVariantList months(int year, int base) {
    QVariantList items;
    for (int m = 1; m <= 12; ++m)
        items << point(monthLabel(m, year), base + m);
    return items;
}

inline QVariantList days(int month, int year, int count, int base) {
    QVariantList items;
    for (int day = 1; day <= count; ++day)
        items << point(QStringLiteral("%1/%2/%3").arg(month).arg(day).arg(year), base + day);
    return items;
}

inline QVariantList weeks(int count, int base) {
    QVariantList items;
    for (int week = 1; week <= count; ++week)
        items << point(QStringLiteral("Week-%1").arg(week), base + week);
    return items;
}

inline ReportDateParamVo periodOf(const GatewayCall& call, int position = 1) {
    return call.arguments.value(position).value<ReportDateParamVo>();
}

inline QStringList filterOf(const ReportDateParamVo& period) {
    QStringList texts;
    for (const QVariant& one : period.Filter.toList())
        texts << (one.isNull() ? QStringLiteral("<null>") : one.toString());
    return texts;
}

inline QStringList legendNames(ChartPanel* panel) {
    QStringList names;
    // An area chart's edges and diamonds are lines of their own, kept out of the legend.
    bool areas = false;
    for (QAbstractSeries* series : panel->chart()->series())
        areas = areas || series->type() == QAbstractSeries::SeriesTypeArea;
    for (QLegendMarker* marker : panel->chart()->legend()->markers())
        if (!areas || marker->series()->type() == QAbstractSeries::SeriesTypeArea)
            names << marker->label();
    return names;
}

inline QStringList sliceLabels(ChartPanel* panel) {
    QStringList labels;
    if (QPieSeries* pie = ChartTaps::pie(panel))
        for (QPieSlice* slice : pie->slices())
            labels << ChartBuilder::sliceText(slice);
    return labels;
}

inline bool waitShown(DrillDownFrame* frame, int level) {
    return QTest::qWaitFor([&] { return frame->shownLevel() == level && !frame->isLoading(); },
                           10000);
}

// The moment the report tests run at: 15 March 2026, 10:00.
inline QDateTime reportMoment() {
    return QDateTime(QDate(2026, 3, 15), QTime(10, 0));
}

// Taps point `category` of line `line` of a report's chart, then waits for the next call of
// `operation` and for the frame to show `level`.
template <typename Report>
bool tapAndWait(RecordTestApp& app, Report* screen, int line, int category,
                const QString& operation, int level) {
    const int before = int(app.calls(operation).size());
    ChartTaps::tap(screen->chartPanel(), ChartTaps::pointAt(screen->chartPanel(), line, category));
    return app.waitForCalls(operation, before + 1) && waitShown(screen->frame(), level);
}

// A report screen on the first tab against the stand-in, opened once the test has scripted
// its answers.
template <typename Screen> struct OpenedReport {
    // Opens the screen (by `name`, or by its type when none is given), over a plain screen
    // standing for the menu that opened it unless `overAMenu` is false, and waits until the
    // frame shows `level`.
    void open(const QString& name = {}, int level = 0, bool overAMenu = true) {
        app.app->frame.setSelectedIndex(0);
        if (overAMenu)
            app.app->navigator()->template pushView<toolkit::View>();
        if (!name.isEmpty())
            screen = qobject_cast<Screen*>(app.app->navigator()->pushView(name));
        else if constexpr (std::is_default_constructible_v<Screen>)
            screen = app.app->navigator()->template pushView<Screen>();
        QVERIFY(screen);
        QVERIFY(waitShown(screen->frame(), level));
    }
    // Taps point `category` of line `line` and waits for the next call of `operation` and
    // for the frame to show `level`.
    bool tapPoint(int line, int category, const QString& operation, int level) {
        return tapAndWait(app, screen, line, category, operation, level);
    }

    RecordTestApp app;
    Screen* screen = nullptr;
};

// Every call of the web-site gateway waits `ms` first, `count` times.
inline void delayCalls(RecordTestApp& app, int ms, int count) {
    for (const QString& path : AmfGateway::paths())
        app.fixture->server().injectFault(path, StandinFault::delay(ms, count));
}

} // namespace reporttest
