/*
 * Drives the future reminders report through its year, month and day levels against scripted
 * answers, and checks both what it asks for and what it shows. One handler builds the year and
 * month answers from the period in the call, the other gives a fixed day. The fixture scripts both
 * before it opens the screen. Each test then taps rows or changes a picker, waits for the call
 * count to grow and the frame to settle on a level, and reads the period from the last recorded
 * call.
 */
#include "ReportTestSupport.h"
#include "view/halverns/report/ReportRowRenderer.h"
#include "view/halverns/report/futurereminder/FutureReminderView.h"

#include <QAreaSeries>
#include <QLabel>
#include <QLineSeries>

using namespace reporttest;

namespace {

const QString kStacked = QStringLiteral("GetReminderReportingStackedDetail");
const QString kDay = QStringLiteral("GetReminderReportingDetail");

// Email over every period; Postcard over all but the last.
QVariant stacked(const GatewayCall& call) {
    // Only the ExactYear option gets months; a month's call takes the other branch and gets four
    // days. For April 2026 those are 4/1/2026 to 4/4/2026, counting 1 to 4.
    const ReportDateParamVo period = periodOf(call);
    QVariantList email = period.Option == "ExactYear"
                             ? months(period.ExactYearValue, 0)
                             : days(period.ExactMonthValue, period.ExactYearValue, 4, 0);
    QVariantList postcard = email.mid(0, email.size() - 1);
    for (QVariant& one : postcard)
        one = point(Record::from(one).value("Label").toString(), 7);
    return RecordTestApp::envelope(
        QVariantList{group("Email", email), group("Postcard", postcard)});
}

// Answers the same for whichever day is asked. The group without items is there to show that it
// gets no row.
QVariant day(const GatewayCall&) {
    return RecordTestApp::envelope(QVariantList{group("Email", {point("3/2/2026", 12)}),
                                                group("Empty", {}),
                                                group("Postcard", {point("3/2/2026", 4)})});
}

// The scripts must be in place before open(), because opening the screen already sends the first
// kStacked call. The totals the tests wait for include that call.
struct Report : OpenedReport<FutureReminderView> {
    Report() {
        app.script("ReportService", kStacked, stacked);
        app.script("ReportService", kDay, day);
        open();
    }
    QList<GatewayCall> calls(const QString& operation = kStacked) { return app.calls(operation); }
    // The count is taken before the tap so that the wait needs a new call: the first drill finds
    // one kStacked call and waits for two. Waiting for the level as well keeps the next step off a
    // frame that is still loading.
    bool tapRow(int row, int level, const QString& operation = kStacked) {
        const int before = int(calls(operation).size());
        FrameTestApp::tapRow(screen->levelList(), row);
        return app.waitForCalls(operation, before + 1) && waitShown(screen->frame(), level);
    }
    // The index is set first because the signal, raised by hand, carries whatever item is selected
    // at that moment.
    void pick(MultiSelectComponent* picker, int row) {
        picker->setSelectedIndex(row);
        emit picker->change(picker->selectedItem());
    }
};

// Brings the row into view and lets events run before asking for its renderer. A missing or
// different renderer gives an empty string, so the comparison fails instead of the test crashing.
QString messageOf(toolkit::ListView* list, int index) {
    list->ensureIndexIsVisible(index);
    QCoreApplication::processEvents();
    auto* row = qobject_cast<ReportRowRenderer*>(list->rendererAt(index));
    return row ? row->message()->text() : QString();
}

} // namespace

class TestFutureReminderView : public ScreenClockTest {
    Q_OBJECT

public:
    TestFutureReminderView()
        : ScreenClockTest(reportMoment()) {}

private slots:

    void yearsReachTwoAheadAndAreasTakeTheThemeColours() {
        Report report;
        QCOMPARE(report.screen->title(), "Future Reminders");
        QVERIFY(!report.screen->keptAlive());
        MultiSelectComponent* years = report.screen->bar()->yearPicker();
        QCOMPARE(years->dataProvider()->length(), 28);
        QCOMPARE(Record::from(years->dataProvider()->getItemAt(0)).value("Label").toInt(), 2028);
        // Years run downwards from 2028, so index 2 is 2026, the year of reportMoment().
        QCOMPARE(years->selectedIndex(), 2);
        QCOMPARE(periodOf(report.calls().first()).Option, "ExactYear");

        const QList<QAreaSeries*> areas = ChartTaps::areas(report.screen->chartPanel());
        QCOMPARE(areas.size(), 2);
        // Straight segments: the fill's edge is the points themselves.
        QCOMPARE(areas[0]->upperSeries()->count(), 12);
        // rgb() leaves the alpha out, so a translucent fill still matches its theme colour.
        QCOMPARE(areas[0]->brush().color().rgb(), ChartTheme::color(0).rgb());
        QCOMPARE(areas[1]->brush().color().rgb(), ChartTheme::color(1).rgb());
        QCOMPARE(legendNames(report.screen->chartPanel()), QStringList({"Email", "Postcard"}));
        report.app.app->screenshot("Report_Reminders_year_chart");
    }

    void listRowsNameEveryGroupOfTheirPeriodAndDrill() {
        Report report;
        QTest::mouseClick(report.screen->bar()->listButton(), Qt::LeftButton);
        QCOMPARE(report.screen->currentState(), "list");
        QCOMPARE(report.screen->levelRows()->length(), 12);
        // January counts 0 + 1 for Email and the fixed 7 for Postcard. December has no Postcard
        // point, so its row names Email alone.
        QCOMPARE(messageOf(report.screen->levelList(), 0), "Email: 1 | Postcard: 7");
        QCOMPARE(messageOf(report.screen->levelList(), 11), "Email: 12");
        report.app.app->screenshot("Report_Reminders_year_list");

        // April, then its second day: the day's rows, a group each, "Total: N".
        QVERIFY(report.tapRow(3, 1));
        // Rows count from 0 and months from 1, so row 3 asks for month 4; in the same way row 1 of
        // the month asks for day 2.
        QCOMPARE(periodOf(report.calls().last()).Option, "ExactMonthNoWeek");
        QCOMPARE(periodOf(report.calls().last()).ExactMonthValue, 4);
        QCOMPARE(report.screen->levelRows()->length(), 4);
        report.app.app->screenshot("Report_Reminders_month_list");
        QVERIFY(report.tapRow(1, 2, kDay));
        const ReportDateParamVo asked = periodOf(report.calls(kDay).last());
        QCOMPARE(asked.Option, "ExactDay");
        // The request carries Level 1 although the frame itself now stands at level 2.
        QCOMPARE(asked.Level, 1);
        QCOMPARE(asked.ExactDayValue, 2);
        QCOMPARE(asked.ExactMonthValue, 4);
        QCOMPARE(report.screen->currentState(), "day");
        // Three groups were answered, but the one without items has no row.
        QCOMPARE(FrameTestApp::rowTexts(report.screen->levelList(), "Label"),
                 QStringList({"Email", "Postcard"}));
        QCOMPARE(messageOf(report.screen->levelList(), 0), "Total: 12");
        report.app.app->screenshot("Report_Reminders_day");
        // A day row drills nowhere.
        FrameTestApp::tapRow(report.screen->levelList(), 0);
        // Gives a call sent by mistake time to be recorded before the count is compared.
        QTest::qWait(100);
        QCOMPARE(report.calls(kDay).size(), 1);

        // Back shows the month from what is kept, in the mode chosen.
        QTest::mouseClick(report.screen->btnBack(), Qt::LeftButton);
        QCOMPARE(report.screen->currentState(), "list");
        QCOMPARE(report.screen->levelRows()->length(), 4);
        // Still the two calls for the year and for April: going back sent none.
        QCOMPARE(report.calls().size(), 2);
    }

    void pickersJump() {
        Report report;
        // A year at the year level asks the year.
        report.pick(report.screen->bar()->yearPicker(), 0);
        // The opening made the first call, so the pick's own call is the second.
        QVERIFY(report.app.waitForCalls(kStacked, 2));
        QCOMPARE(periodOf(report.calls().last()).Option, "ExactYear");
        QCOMPARE(periodOf(report.calls().last()).ExactYearValue, 2028);
        QVERIFY(waitShown(report.screen->frame(), 0));
        // A month goes to the month level.
        report.pick(report.screen->bar()->monthPicker(), 5);
        // Index 5 is June, month 6, and the year stays at the 2028 picked before.
        QVERIFY(report.app.waitForCalls(kStacked, 3));
        QCOMPARE(periodOf(report.calls().last()).Option, "ExactMonthNoWeek");
        QCOMPARE(periodOf(report.calls().last()).ExactMonthValue, 6);
        QCOMPARE(periodOf(report.calls().last()).ExactYearValue, 2028);
        QVERIFY(waitShown(report.screen->frame(), 1));
        // A year below the year level: the same month in the new year.
        report.pick(report.screen->bar()->yearPicker(), 3);
        // Index 3 is 2028 - 3 = 2025; the month asked must still be 6.
        QVERIFY(report.app.waitForCalls(kStacked, 4));
        QCOMPARE(periodOf(report.calls().last()).Option, "ExactMonthNoWeek");
        QCOMPARE(periodOf(report.calls().last()).ExactMonthValue, 6);
        QCOMPARE(periodOf(report.calls().last()).ExactYearValue, 2025);
        QVERIFY(waitShown(report.screen->frame(), 1));
    }
};

QTEST_MAIN(TestFutureReminderView)
#include "tst_FutureReminderView.moc"
