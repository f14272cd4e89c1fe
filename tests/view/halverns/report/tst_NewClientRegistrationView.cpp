/*
 * Drives the new-client report through scripted gateway answers and checks both what it asks and
 * what it shows. The path runs from year to month to week to the clients of a day: a tap on a
 * chart point sends a call whose ReportDateParamVo names the next period, and the scripted handler
 * answers from that period. Going back is expected to use rows the frame keeps per level, without
 * a new statistics call. Each test builds its own Report, which scripts its answers before it
 * opens the screen, because opening already sends the first call.
 */
#include "ReportTestSupport.h"
#include "view/halverns/report/ReportRowRenderer.h"
#include "view/halverns/report/newclientregistration/NewClientRegistrationView.h"

#include <QLabel>

using namespace reporttest;

namespace {

const QString kStats = QStringLiteral("GetClientNewRegistrationStats");
const QString kDetail = QStringLiteral("GetClientRegistrationDetail");

// The points follow the period asked, so a drill that sends the wrong Option shows up as the wrong
// number of points. The last branch serves ExactWeek, which the week drill sends, and builds its
// days from the month and year in the same request.
QVariant stats(const GatewayCall& call) {
    const ReportDateParamVo period = periodOf(call);
    QVariantList points;
    if (period.Option == "ExactYear")
        points = months(period.ExactYearValue, -1); // January counts 0
    else if (period.Option == "ExactMonth")
        points = weeks(4, -1);
    else
        points = days(period.ExactMonthValue, period.ExactYearValue, 4, -1); // 1st counts 0
    return RecordTestApp::envelope(points);
}

// The answer is the same for any day, so the day asked has to be checked on the recorded call, not
// on the rows.
QVariant clients(const GatewayCall&) {
    return RecordTestApp::envelope(QVariantList{
        RecordTestApp::record(
            {{"Label", "Added 9:00"}, {"ClientName", "Anna Berg"}, {"Email", "anna@example.com"}}),
        RecordTestApp::record({{"Label", "Added 11:30"},
                               {"ClientName", "Tom Keller"},
                               {"Email", "tom@example.com"}})});
}

struct Report : OpenedReport<NewClientRegistrationView> {
    Report() {
        app.script("ReportService", kStats, stats);
        app.script("ReportService", kDetail, clients);
        open();
    }
    QList<GatewayCall> calls() { return app.calls(kStats); }
    // category counts from 0 while the period sent counts from 1: tap(11, 1) on the year asks for
    // month 12. Pass kDetail for the step from a week to a day, since that step calls the detail
    // operation and not the statistics one.
    bool tap(int category, int level, const QString& operation = kStats) {
        return tapPoint(0, category, operation, level);
    }
};

} // namespace

class TestNewClientRegistrationView : public ScreenClockTest {
    Q_OBJECT

public:
    // A fixed clock keeps the pickers independent of the day of the run; the tests expect the year
    // 2026 at the start and 2025 one entry further on.
    TestNewClientRegistrationView()
        : ScreenClockTest(reportMoment()) {}

private slots:

    void drillsFromTheYearToTheClientsOfADay() {
        Report report;
        QCOMPARE(report.screen->title(), "New Client Added");
        QCOMPARE(periodOf(report.calls().first()).Option, "ExactYear");
        QCOMPARE(ChartTaps::lines(report.screen->chartPanel()).size(), 1);
        QCOMPARE(ChartTaps::lines(report.screen->chartPanel())[0]->count(), 12);
        report.app.app->screenshot("Report_NewClient_year_chart");

        QVERIFY(report.tap(11, 1));
        ReportDateParamVo asked = periodOf(report.calls().last());
        QCOMPARE(asked.Option, "ExactMonth");
        QCOMPARE(asked.ExactMonthValue, 12);
        QCOMPARE(asked.Level, 0);
        // The year picker keeps the year it showed; the month picker names the month drilled.
        QCOMPARE(report.screen->bar()->yearPicker()->text(), "2026");
        QCOMPARE(report.screen->bar()->monthPicker()->text(), "December");
        report.app.app->screenshot("Report_NewClient_month_chart");

        // Index 2 is the third week of the month, sent as ExactWeekValue 3.
        QVERIFY(report.tap(2, 2));
        asked = periodOf(report.calls().last());
        QCOMPARE(asked.Option, "ExactWeek");
        QCOMPARE(asked.ExactWeekValue, 3);
        report.app.app->screenshot("Report_NewClient_week_chart");

        // Index 1 in the week chart is the 2nd. The request must still carry month 12 from the
        // first drill, so the screen has to remember the whole path and not just the last tap.
        QVERIFY(report.tap(1, 3, kDetail));
        asked = periodOf(report.app.calls(kDetail).last());
        QCOMPARE(asked.Option, "ExactDay");
        QCOMPARE(asked.Level, 0);
        QCOMPARE(asked.ExactDayValue, 2);
        QCOMPARE(asked.ExactMonthValue, 12);
        QCOMPARE(filterOf(asked), QStringList{"<null>"});
        QCOMPARE(report.screen->currentState(), "daydetail");
        QVERIFY(!report.screen->bar()->yearPicker()->isVisible());
        QVERIFY(report.screen->bar()->chartButton()->isVisible());
        auto* list = report.screen->findChild<toolkit::ListView*>("list");
        QCOMPARE(list, report.screen->detailList());
        // The renderer is fetched by index, so row 0 is brought into view and pending events are
        // run first to let the list lay it out.
        list->ensureIndexIsVisible(0);
        QCoreApplication::processEvents();
        auto* row = qobject_cast<ReportRowRenderer*>(list->rendererAt(0));
        QCOMPARE(row->title()->text(), "Added 9:00");
        QCOMPARE(row->message()->text(), "Anna Berg\nanna@example.com");
        QVERIFY(!row->arrow()->isVisibleTo(row));
        report.app.app->screenshot("Report_NewClient_day_detail");

        // A client row does nothing; the toggle finds no level of clients to draw.
        FrameTestApp::tapRow(list, 0);
        QTest::mouseClick(report.screen->bar()->listButton(), Qt::LeftButton);
        QCOMPARE(report.screen->currentState(), "list");
        QCOMPARE(report.screen->levelRows()->length(), 0);
        QTest::mouseClick(report.screen->bar()->chartButton(), Qt::LeftButton);

        // Back to the week from what is kept; the same day asks its clients again.
        const int stats = int(report.calls().size());
        QTest::mouseClick(report.screen->btnBack(), Qt::LeftButton);
        QCOMPARE(report.screen->frame()->shownLevel(), 2);
        QCOMPARE(report.screen->currentState(), "chart");
        QCOMPARE(int(report.calls().size()), stats);
        QVERIFY(report.tap(1, 3, kDetail));
        QCOMPARE(report.app.calls(kDetail).size(), 2);
    }

    // level is the depth to drill to, which is also the number of taps made. The week answer holds
    // a first day that counts 0, so one row fewer is listed there; the zeros of January and of the
    // first week stay.
    void theWeekListLeavesZerosOut_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("rows");
        QTest::newRow("year keeps its zero") << 0 << 12;
        QTest::newRow("month keeps its zero") << 1 << 4;
        QTest::newRow("week leaves it out") << 2 << 3;
    }
    void theWeekListLeavesZerosOut() {
        QFETCH(int, level);
        QFETCH(int, rows);
        Report report;
        // Index 3 opens April and, for level 2, index 1 then opens its second week. Level 0 taps
        // nothing and lists the year.
        if (level >= 1)
            QVERIFY(report.tap(3, 1));
        if (level >= 2)
            QVERIFY(report.tap(1, 2));
        QTest::mouseClick(report.screen->bar()->listButton(), Qt::LeftButton);
        QCOMPARE(report.screen->currentState(), "list");
        QCOMPARE(report.screen->levelRows()->length(), rows);
        report.screen->levelList()->ensureIndexIsVisible(0);
        QCoreApplication::processEvents();
        auto* row = qobject_cast<ReportRowRenderer*>(report.screen->levelList()->rendererAt(0));
        QVERIFY(row);
        // The bare count, with the arrow.
        QCOMPARE(row->message()->text(),
                 Record::from(report.screen->levelRows()->getItemAt(0)).value("Total").toString());
        QVERIFY(row->arrow()->isVisibleTo(row));
        report.app.app->screenshot(QStringLiteral("Report_NewClient_list_%1").arg(level));
        // The chart of the week shows every day.
        QTest::mouseClick(report.screen->bar()->chartButton(), Qt::LeftButton);
        // rows(level) is the answer kept in the frame. Comparing the chart with it, and the list
        // with the fixed count above, shows that zeros are dropped from the list alone.
        QCOMPARE(ChartTaps::lines(report.screen->chartPanel())[0]->count(),
                 report.screen->frame()->rows(level).size());
    }

    // A month picked over the year opens that month; below it a picker asks the level in view
    // again. Back at the year, the month picker names no month.
    void pickersAskTheLevelInViewAgain() {
        Report report;
        QCOMPARE(report.screen->bar()->monthPicker()->text(), "Month");
        // Indexes count from 0, so 6 is July and month 7. The index is set before the signal is
        // emitted because the signal carries selectedItem().
        report.screen->bar()->monthPicker()->setSelectedIndex(6);
        emit report.screen->bar()->monthPicker()->change(
            report.screen->bar()->monthPicker()->selectedItem());
        QVERIFY(report.app.waitForCalls(kStats, 2));
        ReportDateParamVo asked = periodOf(report.calls().last());
        QCOMPARE(asked.Option, "ExactMonth");
        QCOMPARE(asked.ExactMonthValue, 7);
        QVERIFY(waitShown(report.screen->frame(), 1));
        QCOMPARE(report.screen->bar()->monthPicker()->text(), "July");
        QTest::mouseClick(report.screen->btnBack(), Qt::LeftButton);
        QCOMPARE(report.screen->frame()->shownLevel(), 0);
        QCOMPARE(report.screen->bar()->monthPicker()->text(), "Month");

        // Drills to 3 May: index 4 is May, index 0 its first week, index 2 the third day. The year
        // change below must repeat the detail call with day 3 and month 5 kept and only the year
        // replaced.
        QVERIFY(report.tap(4, 1));
        QVERIFY(report.tap(0, 2));
        QVERIFY(report.tap(2, 3, kDetail));
        report.screen->bar()->yearPicker()->setSelectedIndex(1);
        emit report.screen->bar()->yearPicker()->change(
            report.screen->bar()->yearPicker()->selectedItem());
        QVERIFY(report.app.waitForCalls(kDetail, 2));
        asked = periodOf(report.app.calls(kDetail).last());
        QCOMPARE(asked.ExactYearValue, 2025);
        QCOMPARE(asked.ExactDayValue, 3);
        QCOMPARE(asked.ExactMonthValue, 5);
    }

    void aWeekThatIsNoNumberDrillsNowhere() {
        Report report;
        // Replaces the handler once the year is already drawn, so the odd labels first appear in
        // the month chart.
        report.app.script("ReportService", kStats, [](const GatewayCall&) {
            return RecordTestApp::envelope(QVariantList{point("Week-x", 2), point("Week-2", 3)});
        });
        QVERIFY(report.tap(0, 1));
        // Tapped directly and not through Report::tap, since no further call and no deeper level
        // are expected.
        ChartTaps::tap(report.screen->chartPanel(),
                       ChartTaps::pointAt(report.screen->chartPanel(), 0, 0));
        QTRY_VERIFY(Alert::alert);
        QCOMPARE(Alert::alert->text(), NewClientRegistrationView::unreadableText("Week-x"));
        FrameTestApp::answerAlert();
        // The year and the month are the two calls; a third would mean that a week had been asked
        // from "Week-x".
        QCOMPARE(report.calls().size(), 2);
        QCOMPARE(report.screen->frame()->level(), 1);
    }

    void aLateAnswerOfALevelLeftIsNotDrawn() {
        Report report;
        // Set after the year has loaded, so the delay falls on the month call sent by the tap
        // below.
        delayCalls(report.app, 700, 1);
        ChartTaps::tap(report.screen->chartPanel(),
                       ChartTaps::pointAt(report.screen->chartPanel(), 0, 4));
        // The request must be on its way before the back button is clicked, or there would be no
        // late answer to test.
        QVERIFY(report.app.waitForCalls(kStats, 2));
        QTest::mouseClick(report.screen->btnBack(), Qt::LeftButton);
        // Waits longer than the 700 given as the delay, so the month's answer has arrived before
        // the checks.
        QTest::qWait(1200);
        // The month's answer is kept under the month; the year stays on screen.
        QCOMPARE(report.screen->frame()->shownLevel(), 0);
        QCOMPARE(report.screen->frame()->rows(1).size(), 4);
        QCOMPARE(ChartTaps::lines(report.screen->chartPanel())[0]->count(), 12);
    }
};

QTEST_MAIN(TestNewClientRegistrationView)
#include "tst_NewClientRegistrationView.moc"
