/*
 * Drives a report screen with three levels, the months of a year, the days of a month and the
 * kinds of a day, against a scripted service. Taps on points, rows, pickers and Back go in as a
 * user would make them; the tests then compare the requests sent, the rows kept for each level and
 * what the chart or list shows. Each test builds its own report fixture, which opens the screen
 * and waits until the year is drawn. The requests depend on the date, so the clock is fixed.
 * Several tests rest on the difference between a level asked for and a level shown, which part
 * while an answer is on its way.
 */
#include "../../view/record/RecordTestApp.h"
#include "ChartTaps.h"
#include "DrillTestScreen.h"
#include "ScreenClockTest.h"
#include "helper/component/Chooser.h"
#include "helper/component/MultiSelectComponent.h"
#include "helper/component/MultiSelectInputSkin.h"

#include <QLabel>
#include <QLocale>
#include <QPieSeries>
#include <QPieSlice>

namespace {

const QString kStats = QStringLiteral("GetClientNewRegistrationStats");

// Builds one answer row in the shape the chart and the list read: a label and its total.
QVariant row(const QString& label, const QVariant& total) {
    return RecordTestApp::record({{"Label", label}, {"Total", total}});
}

// The stand-in's report: twelve months, five days of a month, two kinds of a day (nothing
// on the 4th).
QVariant report(const GatewayCall& call) {
    // The period is the second argument of the call; its Option picks the level, and the exact
    // values fill the labels.
    const auto period = call.arguments.value(1).value<ReportDateParamVo>();
    const QString option = period.Option;
    const int month = period.ExactMonthValue;
    const int year = period.ExactYearValue;
    QVariantList rows;
    if (option == "ExactYear") {
        // The labels come out as "Jan 2026", in English whatever the machine's locale, and the
        // tests compare them as text.
        for (int m = 1; m <= 12; ++m)
            rows << row(QLocale::c().monthName(m, QLocale::ShortFormat) + ' ' +
                            QString::number(year),
                        m * 2);
    } else if (option == "ExactMonthNoWeek") {
        for (int day = 1; day <= 5; ++day)
            rows << row(QStringLiteral("%1/%2/%3").arg(month).arg(day).arg(year), day + month);
    } else if (period.ExactDayValue == 4) {
        // Both kinds are there but their totals are 0, so this is an answer with rows and nothing
        // to draw, not an empty one.
        rows << row("Dogs", 0) << row("Cats", 0);
    } else {
        // Totals of 3 and 1 make the shares easy to check: 75% and 25%.
        rows << row("Dogs", 3) << row("Cats", 1);
    }
    return RecordTestApp::envelope(rows);
}

ReportDateParamVo requestOf(const GatewayCall& call) {
    return call.arguments.value(1).value<ReportDateParamVo>();
}

QStringList labelsOf(const QVariantList& rows) {
    QStringList labels;
    for (const QVariant& one : rows)
        labels << Record::from(one).value("Label").toString();
    return labels;
}

// The x labels of the line or area on screen, in order.
QStringList drawnCategories(ChartPanel* panel, const QVariantList& rows) {
    QStringList labels;
    // Reads the categories back from the drawn points: the x of a point is the index of its row,
    // so a chart still showing another level's points gives other labels or another count.
    QList<QXYSeries*> lines = ChartTaps::lines(panel);
    // With a pie or no data on screen there is no line, and the list stays empty.
    if (lines.isEmpty())
        return labels;
    for (const QPointF& point : lines.first()->points())
        labels << Record::from(rows.value(int(point.x()))).value("Label").toString();
    return labels;
}

// A report screen on a stand-in that answers the report, and the detail screen it opens.
struct Report {
    Report() {
        registerTargets({"KindDetail"});
        // The answer must be scripted before the screen is pushed, because the screen asks for its
        // year as it opens.
        app.script("ReportService", kStats, report);
        app.app->frame.setSelectedIndex(0);
        // The report menu it is opened from.
        app.app->navigator()->pushView<toolkit::View>();
        screen = app.app->navigator()->pushView<DrillTestScreen>();
        QVERIFY(app.waitForCalls(kStats));
        // A call that reached the service is not yet an answer on screen, so the tests start only
        // once the year is shown.
        QVERIFY(QTest::qWaitFor([&] { return screen->frame->shownLevel() == 0; }, 10000));
    }
    QList<GatewayCall> calls() { return app.calls(kStats); }
    // Taps the point of a category on the line or area shown and waits for the level asked.
    void tapPoint(int category, int level) {
        // Counted before the tap, so that the wait is for the call this tap makes and not for an
        // earlier one.
        const int before = int(calls().size());
        ChartTaps::tap(screen->chart, ChartTaps::pointAt(screen->chart, 0, category));
        QVERIFY(app.waitForCalls(kStats, before + 1));
        QVERIFY(QTest::qWaitFor([&] { return screen->frame->shownLevel() == level; }, 10000));
    }
    // A tap on May, whose answer comes late, and the back button before it comes.
    void askMayLateAndGoBack() {
        // Every path the gateway lists gets the delay of 700 ms, so it holds whichever one carries
        // the call.
        for (const QString& path : AmfGateway::paths())
            app.fixture->server().injectFault(path, StandinFault::delay(700, 1));
        ChartTaps::tap(screen->chart, ChartTaps::pointAt(screen->chart, 0, 4));
        // Two calls are the opening year and May, so this must run on a fresh report, before any
        // other tap.
        QVERIFY(app.waitForCalls(kStats, 2));
        // Back has to be pressed while the call is still out; otherwise it would be a plain climb
        // from a month already shown.
        QVERIFY(screen->frame->isLoading());
        QTest::mouseClick(screen->back, Qt::LeftButton);
    }
    RecordTestApp app;
    // Not owned here: the view is deleted after it is popped, so a test that looks at it after
    // leaving must hold it in a QPointer.
    DrillTestScreen* screen = nullptr;
};

} // namespace

class TestDrillDownFrame : public ScreenClockTest {
    Q_OBJECT

public:
    // 15 March 2026 is "today" for the screen, which is why the first request carries day 15,
    // month 3 and year 2026 and the month picker starts on March.
    TestDrillDownFrame()
        : ScreenClockTest(QDateTime(QDate(2026, 3, 15), QTime(10, 0))) {}

private slots:

    void chartTapsDrillAndASliceTapHandsItsRecord() {
        Report report;
        DrillTestScreen* screen = report.screen;
        ReportDateParamVo first = requestOf(report.calls().first());
        QCOMPARE(report.calls().first().arguments.value(0).toInt(), 54);
        QCOMPARE(first.Option, "ExactYear");
        QCOMPARE(first.ExactMonthValue, 3);
        QCOMPARE(first.ExactYearValue, 2026);
        QCOMPARE(first.ExactDayValue, 15);
        // The year is drawn with one point for each month.
        QCOMPARE(drawnCategories(screen->chart, screen->frame->rows(0)).size(), 12);
        report.app.app->screenshot("DrillDown_year");

        // May's point asks May's days (the month goes 1-based).
        report.tapPoint(4, 1);
        ReportDateParamVo month = requestOf(report.calls().last());
        QCOMPARE(month.Option, "ExactMonthNoWeek");
        QCOMPARE(month.ExactMonthValue, 5);
        QCOMPARE(screen->bar->monthPicker()->text(), "May");
        QCOMPARE(drawnCategories(screen->chart, screen->frame->rows(1)).first(), "5/1/2026");
        report.app.app->screenshot("DrillDown_month");

        // Point 1 is the second day, labelled 5/2/2026, so the request keeps month 5 and changes
        // the day to 2.
        report.tapPoint(1, 2);
        ReportDateParamVo day = requestOf(report.calls().last());
        QCOMPARE(day.Option, "ExactDay");
        QCOMPARE(day.ExactDayValue, 2);
        QCOMPARE(day.ExactMonthValue, 5);
        QPieSeries* pie = ChartTaps::pie(screen->chart);
        // The last level is drawn as a pie; without one the slices below could not be read.
        QVERIFY(pie);
        // 3 of 3 + 1 is 75%.
        QCOMPARE(ChartBuilder::sliceText(pie->slices()[0]), "Dogs\n3 (75%)");
        QCOMPARE(ChartBuilder::sliceText(pie->slices()[1]), "Cats\n1 (25%)");
        report.app.app->screenshot("DrillDown_day");

        // The slice hands the screen the very row the server sent, as its list row would.
        ChartTaps::tap(screen->chart, ChartTaps::sliceAt(screen->chart, 1));
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.first().name, "KindDetail");
        // Compares identity, not content: a copy with the same label and total would fail here.
        QVERIFY(Record::from(opened.first().data)
                    .isSameObject(Record::from(screen->frame->rows(2).value(1))));
    }

    void listRowsDrillAsTheirPointsAndTheToggleSendsNothing() {
        Report report;
        DrillTestScreen* screen = report.screen;
        QTest::mouseClick(screen->bar->listButton(), Qt::LeftButton);
        QCOMPARE(screen->currentState(), "list");
        QCOMPARE(FrameTestApp::rowTexts(screen->list, "Label").size(), 12);
        // Still the one call of the opening: the list is filled from the rows the chart already
        // had.
        QCOMPARE(report.calls().size(), 1);
        report.app.app->screenshot("DrillDown_list");

        // Row 2 is March, counted from 0, and asks for month 3 just as its point would.
        FrameTestApp::tapRow(screen->list, 2);
        QVERIFY(report.app.waitForCalls(kStats, 2));
        QVERIFY(QTest::qWaitFor([&] { return screen->frame->shownLevel() == 1; }, 10000));
        QCOMPARE(requestOf(report.calls().last()).ExactMonthValue, 3);
        // The mode holds for the next level.
        QCOMPARE(screen->currentState(), "list");
        QCOMPARE(FrameTestApp::rowTexts(screen->list, "Label").first(), "3/1/2026");

        QTest::mouseClick(screen->bar->chartButton(), Qt::LeftButton);
        QCOMPARE(screen->currentState(), "chart");
        QCOMPARE(drawnCategories(screen->chart, screen->frame->rows(1)).first(), "3/1/2026");
        // The opening year and March; neither switch of the mode added a call.
        QCOMPARE(report.calls().size(), 2);
    }

    void backClimbsFromWhatIsKeptAndLeavesAtTheTop() {
        Report report;
        DrillTestScreen* screen = report.screen;
        report.tapPoint(6, 1);
        report.tapPoint(0, 2);
        // Three calls by now: the year, July and its first day. Climbing back must leave this
        // count as it is.
        const int asked = int(report.calls().size());

        QTest::mouseClick(screen->back, Qt::LeftButton);
        QCOMPARE(screen->frame->level(), 1);
        QCOMPARE(drawnCategories(screen->chart, screen->frame->rows(1)).first(), "7/1/2026");
        QTest::mouseClick(screen->back, Qt::LeftButton);
        QCOMPARE(screen->frame->level(), 0);
        QCOMPARE(drawnCategories(screen->chart, screen->frame->rows(0)).first(), "Jan 2026");
        QCOMPARE(int(report.calls().size()), asked);

        // At the top there is no level left to climb to, so Back closes the screen and only the
        // menu remains.
        QTest::mouseClick(screen->back, Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return report.app.app->navigator()->length() == 1; }));
    }

    void backKeyStepsAsTheBackButton() {
        Report report;
        DrillTestScreen* screen = report.screen;
        report.tapPoint(1, 1);
        // Escape stands for the back key. The first press climbs from the month to the year with
        // the screen still active, the second leaves it.
        QTest::keyClick(&report.app.app->frame, Qt::Key_Escape);
        QCOMPARE(screen->frame->level(), 0);
        QCOMPARE(report.app.app->navigator()->activeView(), screen);
        QTest::keyClick(&report.app.app->frame, Qt::Key_Escape);
        QVERIFY(QTest::qWaitFor([&] { return report.app.app->navigator()->length() == 1; }));
    }

    void failedLevelReturnsToTheLevelShown_data() {
        QTest::addColumn<bool>("fault");
        QTest::addColumn<QString>("message");
        // A level can fail in two ways: the call itself faults, or it succeeds with an envelope
        // that says no and gives a message. Both must end the same for the user.
        QTest::newRow("fault") << true << "Report server is down";
        QTest::newRow("refused") << false << "No report for this hospital";
    }
    void failedLevelReturnsToTheLevelShown() {
        QFETCH(bool, fault);
        QFETCH(QString, message);
        Report report;
        DrillTestScreen* screen = report.screen;
        // Shared because the script captures by copy and cannot change its copies; through the
        // pointer it can clear the flag for the next call.
        auto failOnce = std::make_shared<bool>(true);
        report.app.script("ReportService", kStats, [=](const GatewayCall& call) {
            // Only the first request for a month fails, so the same tap can be repeated with
            // success afterwards.
            if (requestOf(call).Option == "ExactMonthNoWeek" && *failOnce) {
                *failOnce = false;
                if (fault)
                    return QVariant::fromValue(Fault::make("Server.Error", message));
                return RecordTestApp::envelope({}, false, message);
            }
            // The leading colons are needed: the local variable report hides the function of that
            // name.
            return ::report(call);
        });
        // Tapped directly, since tapPoint would wait for level 1 to be shown, and this answer does
        // not bring it.
        ChartTaps::tap(screen->chart, ChartTaps::pointAt(screen->chart, 0, 4));
        QVERIFY(QTest::qWaitFor([] { return !Alert::alert.isNull(); }, 10000));
        QVERIFY(Alert::alert->text().contains(message));
        report.app.app->screenshot("DrillDown_failed");
        QCOMPARE(screen->frame->level(), 0);
        QCOMPARE(screen->frame->shownLevel(), 0);
        // The tap had asked for May; the failure must also put the picker back to the month of the
        // level shown.
        QCOMPARE(screen->bar->monthPicker()->text(), "March");
        QVERIFY(!screen->frame->isLoading());
        QVERIFY(!screen->loading->isVisible());
        QCOMPARE(drawnCategories(screen->chart, screen->frame->rows(0)).size(), 12);
        FrameTestApp::answerAlert();

        // The same tap again reaches the month.
        report.tapPoint(4, 1);
        QCOMPARE(screen->frame->level(), 1);
    }

    void lateAnswerIsKeptForItsLevelAndNotShown() {
        Report report;
        DrillTestScreen* screen = report.screen;
        report.askMayLateAndGoBack();
        QCOMPARE(screen->frame->level(), 0);
        // Going back ends the busy state at once, without waiting for the answer still on its way.
        QVERIFY(!screen->frame->isLoading());
        // The rows of level 1 appear only when May's late answer lands, so this is the moment to
        // check that the screen did not jump to it.
        QVERIFY(QTest::qWaitFor([&] { return screen->frame->hasRows(1); }, 10000));
        // May's days are kept for the month level, while the year stays on screen.
        QCOMPARE(labelsOf(screen->frame->rows(1)).first(), "5/1/2026");
        QCOMPARE(screen->frame->shownLevel(), 0);
        QCOMPARE(drawnCategories(screen->chart, screen->frame->rows(0)).first(), "Jan 2026");
    }

    void aScreenLeftWithACallOutDropsItsAnswer() {
        Report report;
        QPointer<DrillTestScreen> screen = report.screen;
        report.askMayLateAndGoBack();
        // The helper's Back returned to the year; this second one leaves the screen with May's
        // call still out.
        QTest::mouseClick(screen->back, Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return report.app.app->navigator()->length() == 1; }));
        // Runs the deletions that are still pending, so the pointer can be checked right away.
        FrameTestApp::flushDeletes();
        QVERIFY(screen.isNull());
        // May's answer comes to nobody, and nothing says it failed.
        QTest::qWait(1000);
        // The wait of a second outlasts the 700 ms delay, so the answer has had its time to
        // arrive.
        QVERIFY(Alert::alert.isNull());
    }

    void supersededAnswerIsDropped() {
        Report report;
        DrillTestScreen* screen = report.screen;
        // June, asked after May, answers first.
        report.askMayLateAndGoBack();
        // Point 5 is June, which asks for the same level as May, so both answers compete for the
        // rows of level 1.
        report.tapPoint(5, 1);
        QCOMPARE(drawnCategories(screen->chart, screen->frame->rows(1)).first(), "6/1/2026");
        QTest::qWait(1000);
        // By now May's answer is due as well; neither the kept rows nor the drawn ones may have
        // gone back to 5/1/2026.
        QCOMPARE(labelsOf(screen->frame->rows(1)).first(), "6/1/2026");
        QCOMPARE(drawnCategories(screen->chart, screen->frame->rows(1)).first(), "6/1/2026");
    }

    void pickersAskTheCurrentLevelAgain() {
        Report report;
        DrillTestScreen* screen = report.screen;
        report.tapPoint(4, 1);
        const int asked = int(report.calls().size());
        QTest::mouseClick(screen->bar->monthPicker()->inputDisplay(), Qt::LeftButton);
        QVERIFY(Chooser::chooser);
        toolkit::ListView* months = Chooser::chooser->list();
        // Row 7 is August, counted from 0, and goes out as month 8.
        FrameTestApp::tapRow(months, 7);
        QVERIFY(report.app.waitForCalls(kStats, asked + 1));
        ReportDateParamVo august = requestOf(report.calls().last());
        QCOMPARE(august.Option, "ExactMonthNoWeek");
        QCOMPARE(august.ExactMonthValue, 8);
        // Waits for the rows themselves: level 1 was already shown before the pick, so the shown
        // level would not tell when August has come.
        QVERIFY(QTest::qWaitFor(
            [&] { return labelsOf(screen->frame->rows(1)).value(0) == "8/1/2026"; }, 10000));
        QCOMPARE(screen->frame->level(), 1);
        QCOMPARE(drawnCategories(screen->chart, screen->frame->rows(1)).first(), "8/1/2026");
    }

    void aDayWithNothingShowsNoDataInsteadOfThePie() {
        Report report;
        DrillTestScreen* screen = report.screen;
        report.tapPoint(2, 1);
        // Point 3 is the 4th, the day whose totals are all 0.
        report.tapPoint(3, 2);
        QCOMPARE(requestOf(report.calls().last()).ExactDayValue, 4);
        QVERIFY(screen->chart->showsNoData());
        QVERIFY(screen->chart->noDataLabel()->isVisible());
        QCOMPARE(screen->chart->noDataLabel()->text(), "No data");
        QVERIFY(!ChartTaps::pie(screen->chart));
        report.app.app->screenshot("DrillDown_noData");
        // Back shows the month's days again.
        QTest::mouseClick(screen->back, Qt::LeftButton);
        QVERIFY(!screen->chart->showsNoData());
        QCOMPARE(drawnCategories(screen->chart, screen->frame->rows(1)).first(), "3/1/2026");
    }
};

QTEST_MAIN(TestDrillDownFrame)
#include "tst_DrillDownFrame.moc"
