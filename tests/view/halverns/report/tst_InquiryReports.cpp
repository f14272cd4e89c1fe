/*
 * Runs the three inquiry reports through the same checks, as they share InquiryReportView and
 * differ in operation, title and a few details held in the table of members(). Report scripts two
 * operations, the stacked counts for the levels year, month, week and day, and the inquirers
 * behind one kind, then opens the screen by name. A test drills by chart or list, and each step
 * adds one request whose period tells what was tapped. The fifth level, the inquirers, is asked
 * through its own operation.
 */
#include "ReportTestSupport.h"
#include "view/halverns/report/ReportRowRenderer.h"
#include "view/halverns/report/appointmentinquiry/AppoinmentInquiryReportView.h"
#include "view/halverns/report/informationInquiry/InformationInquiryView.h"
#include "view/halverns/report/serviceinquiry/ServiceInquiryReportView.h"

#include <QAreaSeries>
#include <QLabel>
#include <QLineSeries>

using namespace reporttest;

namespace {

const QString kDetail = QStringLiteral("GetInquiryDetail");

// Hours and Directions over the level's periods; the day: Hours 2, Directions 1, Parking 0.
QVariant stacked(const GatewayCall& call) {
    const ReportDateParamVo period = periodOf(call);
    // The day is answered first and apart, because it has one count per kind instead of a series
    // over periods. Parking with 0 is there to show that a kind without inquiries still gets a
    // slice and a row.
    if (period.Option == "ExactDay")
        return RecordTestApp::envelope(QVariantList{group("Hours", {point("d", 2)}),
                                                    group("Directions", {point("d", 1)}),
                                                    group("Parking", {point("d", 0)})});
    QVariantList hours;
    // A year gives twelve months, a month four weeks, and what remains, the week, five days.
    if (period.Option == "ExactYear")
        hours = months(period.ExactYearValue, 0);
    else if (period.Option == "ExactMonth")
        hours = weeks(4, 0);
    else
        hours = days(period.ExactMonthValue, period.ExactYearValue, 5, 0);
    QVariantList directions;
    // Directions takes its labels from hours, so both groups cover the same periods and can be
    // stacked, with 0 throughout.
    for (const QVariant& one : hours)
        directions << point(Record::from(one).value("Label").toString(), 0);
    // The first period counts nothing at all.
    hours[0] = point(Record::from(hours[0]).value("Label").toString(), 0);
    // By now the first Hours period has been set to 0 with its label kept, so January reads 0 and
    // 0 while February keeps its 2.
    return RecordTestApp::envelope(
        QVariantList{group("Hours", hours), group("Directions", directions)});
}

QVariant inquirers(const GatewayCall& call) {
    // The label is built from the filter in the request, so "Directions inquiry" on the screen
    // proves that the tapped kind reached the service.
    return RecordTestApp::envelope(QVariantList{
        RecordTestApp::record({{"Label", filterOf(periodOf(call)).value(0) + " inquiry"},
                               {"ClientName", "Anna Berg"},
                               {"Email", "anna@example.com"}})});
}

// Holds the screen as the common base type, so one test body works for all three reports; the real
// type is chosen by the name given to open().
struct Report : OpenedReport<InquiryReportView> {
    explicit Report(const QString& screenName, const QString& operation)
        : stackedOperation(operation) {
        // Both operations are scripted before the screen opens: the stacked one is asked
        // immediately, the detail one after a slice or day row is tapped.
        app.script("ReportService", operation, stacked);
        app.script("ReportService", kDetail, inquirers);
        open(screenName);
    }
    QList<GatewayCall> calls() { return app.calls(stackedOperation); }
    bool tap(int category, int level, const QString& operation = {}) {
        return tapPoint(1, category, operation.isEmpty() ? stackedOperation : operation, level);
    }
    QString stackedOperation;
};

// Scrolls the row in before looking it up. The result is null if the row has no renderer or one of
// another type.
ReportRowRenderer* rowAt(toolkit::ListView* list, int index) {
    list->ensureIndexIsVisible(index);
    QCoreApplication::processEvents();
    return qobject_cast<ReportRowRenderer*>(list->rendererAt(index));
}

// One table for two tests. Each fetches just the columns it needs, so a column can be added here
// without touching the other test.
void members() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("dayList");
    QTest::addColumn<bool>("emptyPeriodIsParent");
    QTest::newRow("information") << "InformationInquiryView"
                                 << "GetInformationInquiryStackedReporting"
                                 << "Information Inquiry Statistics"
                                 << "daylist" << false;
    QTest::newRow("service") << "ServiceInquiryReportView"
                             << "GetServiceInquiryStackedReporting"
                             << "Service Inquiry Statistics"
                             << "daylist" << false;
    // The appointment report differs in two ways: its day state is spelled "dayList" with a
    // capital L, and a period without inquiries still counts as a parent. State names are compared
    // with case, so the spelling matters.
    QTest::newRow("appointment") << "AppoinmentInquiryReportView"
                                 << "GetAppointmentInquiryStackedReporting"
                                 << "Appointment Inquiry Report"
                                 << "dayList" << true;
}

} // namespace

class TestInquiryReports : public ScreenClockTest {
    Q_OBJECT

public:
    TestInquiryReports()
        : ScreenClockTest(reportMoment()) {}

private slots:
    void init() {
        // This init() hides the one of the base class, so that one has to be called by hand, and
        // first. The views are registered by name because Report opens them by name.
        ScreenClockTest::init();
        toolkit::ViewRegistry::add<InformationInquiryView>("InformationInquiryView");
        toolkit::ViewRegistry::add<ServiceInquiryReportView>("ServiceInquiryReportView");
        toolkit::ViewRegistry::add<AppoinmentInquiryReportView>("AppoinmentInquiryReportView");
    }

    void drillsToThePieOfTheDayAndItsInquirers_data() { members(); }
    void drillsToThePieOfTheDayAndItsInquirers() {
        QFETCH(QString, screen);
        QFETCH(QString, operation);
        QFETCH(QString, title);
        Report report(screen, operation);
        QCOMPARE(report.screen->title(), title);
        QVERIFY(report.screen->keptAlive());
        QCOMPARE(periodOf(report.calls().first()).Option, "ExactYear");

        // One curved area per group: the fill follows the smooth curve, diamonds on the points.
        const QList<QAreaSeries*> areas = ChartTaps::areas(report.screen->chartPanel());
        QCOMPARE(areas.size(), 2);
        // A straight-edged area would have 12 points, one per month. More than that shows that the
        // upper edge is the sampled smooth curve.
        QVERIFY(areas[0]->upperSeries()->count() > 12);
        QCOMPARE(legendNames(report.screen->chartPanel()), QStringList({"Hours", "Directions"}));
        report.app.app->screenshot("Report_" + screen + "_year_chart");

        // Taps count from 0 and periods from 1: category 2 asks month 3, then category 1 asks week
        // 2, and category 3 asks day 4. The second argument is the level that shows afterwards.
        QVERIFY(report.tap(2, 1));
        QCOMPARE(periodOf(report.calls().last()).Option, "ExactMonth");
        QCOMPARE(periodOf(report.calls().last()).ExactMonthValue, 3);
        report.app.app->screenshot("Report_" + screen + "_month_chart");
        QVERIFY(report.tap(1, 2));
        QCOMPARE(periodOf(report.calls().last()).Option, "ExactWeek");
        QCOMPARE(periodOf(report.calls().last()).ExactWeekValue, 2);
        report.app.app->screenshot("Report_" + screen + "_week_chart");
        QVERIFY(report.tap(3, 3));
        QCOMPARE(periodOf(report.calls().last()).Option, "ExactDay");
        QCOMPARE(periodOf(report.calls().last()).ExactDayValue, 4);
        QCOMPARE(report.screen->currentState(), "dayPie");
        QVERIFY(!report.screen->bar()->yearPicker()->isVisible());
        // The counts 2, 1 and 0 sum to 3, so the shares are 2/3 = 67%, 1/3 = 33% and 0%. Parking
        // keeps its label although its slice has no width.
        QCOMPARE(sliceLabels(report.screen->chartPanel()),
                 QStringList({"Hours\n2 (67%)", "Directions\n1 (33%)", "Parking\n0 (0%)"}));
        QCOMPARE(legendNames(report.screen->chartPanel()),
                 QStringList({"Hours", "Directions", "Parking"}));
        report.app.app->screenshot("Report_" + screen + "_day_pie");

        // A slice asks the inquirers of its kind.
        ChartTaps::tap(report.screen->chartPanel(),
                       ChartTaps::sliceAt(report.screen->chartPanel(), 1));
        QVERIFY(report.app.waitForCalls(kDetail));
        QVERIFY(waitShown(report.screen->frame(), 4));
        const ReportDateParamVo detail = periodOf(report.app.calls(kDetail).last());
        QCOMPARE(detail.Option, "ExactDay");
        // The detail request goes out with Level 0, while the screen itself stands at level 4; the
        // two numbers aren't the same thing.
        QCOMPARE(detail.Level, 0);
        QCOMPARE(filterOf(detail), QStringList{"Directions"});
        QCOMPARE(report.screen->currentState(), "daydetail");
        ReportRowRenderer* row = rowAt(report.screen->detailList(), 0);
        QCOMPARE(row->title()->text(), "Directions inquiry");
        QCOMPARE(row->message()->text(), "Anna Berg\nanna@example.com");
        report.app.app->screenshot("Report_" + screen + "_detail");

        // Back to the day's pie from what is kept.
        const int asked = int(report.calls().size());
        QTest::mouseClick(report.screen->btnBack(), Qt::LeftButton);
        QCOMPARE(report.screen->currentState(), "dayPie");
        QCOMPARE(sliceLabels(report.screen->chartPanel()).size(), 3);
        // The pie comes back without another stacked request, so the day's answer has to be kept
        // while the inquirers are shown.
        QCOMPARE(int(report.calls().size()), asked);
    }

    void summaryAndDayRows_data() { members(); }
    void summaryAndDayRows() {
        QFETCH(QString, screen);
        QFETCH(QString, operation);
        QFETCH(QString, dayList);
        QFETCH(bool, emptyPeriodIsParent);
        Report report(screen, operation);
        QTest::mouseClick(report.screen->bar()->listButton(), Qt::LeftButton);
        QCOMPARE(report.screen->currentState(), "list");
        const QVariantList rows = report.screen->levelRows()->toList();
        QCOMPARE(rows.size(), 12);
        // The detail line joins the counts of both groups for one period. January is 0 in each
        // because the scripted answer blanks the first Hours value.
        QCOMPARE(Record::from(rows[0]).value("Detail").toString(), "Hours: 0 | Directions: 0");
        QCOMPARE(Record::from(rows[0]).value("isParent").toBool(), emptyPeriodIsParent);
        // February is the second month, with 2 for Hours and 0 for Directions. One group above
        // zero is enough to make the row a parent in all three reports.
        QCOMPARE(Record::from(rows[1]).value("Detail").toString(), "Hours: 2 | Directions: 0");
        QCOMPARE(Record::from(rows[1]).value("isParent").toBool(), true);
        QCOMPARE(rowAt(report.screen->levelList(), 1)->message()->text(),
                 "Hours: 2 | Directions: 0");
        report.app.app->screenshot("Report_" + screen + "_year_list");

        // A period that counts nothing still drills.
        FrameTestApp::tapRow(report.screen->levelList(), 0);
        // The second stacked request, after the year. January is row 0 and goes out as month 1; in
        // two of the reports its row isn't marked as a parent, yet the tap drills.
        QVERIFY(report.app.waitForCalls(operation, 2));
        QVERIFY(waitShown(report.screen->frame(), 1));
        QCOMPARE(periodOf(report.calls().last()).ExactMonthValue, 1);
        FrameTestApp::tapRow(report.screen->levelList(), 0);
        QVERIFY(waitShown(report.screen->frame(), 2));
        FrameTestApp::tapRow(report.screen->levelList(), 0);
        QVERIFY(waitShown(report.screen->frame(), 3));
        QCOMPARE(report.screen->currentState(), dayList);
        QCOMPARE(FrameTestApp::rowTexts(report.screen->levelList(), "Label"),
                 QStringList({"Hours", "Directions", "Parking"}));
        QCOMPARE(rowAt(report.screen->levelList(), 2)->message()->text(), "0");
        // Parking is no parent, so the mark can't be what decides whether a row may be tapped: the
        // tap below still asks for its inquirers.
        QCOMPARE(Record::from(report.screen->levelRows()->getItemAt(2)).value("isParent").toBool(),
                 false);
        report.app.app->screenshot("Report_" + screen + "_day_list");

        // A day row asks as its slice would; a kind without inquiries too.
        FrameTestApp::tapRow(report.screen->levelList(), 2);
        QVERIFY(report.app.waitForCalls(kDetail));
        QCOMPARE(filterOf(periodOf(report.app.calls(kDetail).last())), QStringList{"Parking"});
        QVERIFY(waitShown(report.screen->frame(), 4));
        // The toggle finds no detail to chart: an empty pie.
        QTest::mouseClick(report.screen->bar()->chartButton(), Qt::LeftButton);
        QCOMPARE(report.screen->currentState(), "dayPie");
        // The inquirer rows carry no counts, so the chart button at this level switches the state
        // to the pie but leaves it without slices.
        QVERIFY(sliceLabels(report.screen->chartPanel()).isEmpty());
    }

    void beforeTheFirstAnswer_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("state");
        QTest::newRow("information") << "InformationInquiryView"
                                     << "list";
        QTest::newRow("appointment") << "AppoinmentInquiryReportView"
                                     << "chart";
    }
    // Looks at the state a screen starts in. The answer is held back for 800 ms and events are
    // processed just once, so the state read is the initial one and not one set by the data.
    void beforeTheFirstAnswer() {
        QFETCH(QString, screen);
        QFETCH(QString, state);
        RecordTestApp app;
        delayCalls(app, 800, 1);
        app.app->frame.setSelectedIndex(0);
        toolkit::View* view = app.app->navigator()->pushView(screen);
        QCoreApplication::processEvents();
        QCOMPARE(view->currentState(), state);
    }
};

QTEST_MAIN(TestInquiryReports)
#include "tst_InquiryReports.moc"
