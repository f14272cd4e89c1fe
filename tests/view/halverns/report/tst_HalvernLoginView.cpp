/*
 * Drives the login report against scripted gateway answers and checks what it asks, draws and
 * keeps while the user moves between year, month and day. LoginReport scripts the answer, opens
 * the screen and waits for the first request, so a test starts with one call already counted. A
 * test then taps a chart point, a list row or a picker, waits for the next request and reads its
 * period beside the state of the screen. The running call count tells a level that was fetched
 * from one restored out of what the screen keeps.
 */
#include "../../TourStateChecks.h"
#include "ReportTestSupport.h"
#include "helper/viewerbase/RetryButton.h"
#include "toolkit/Density.h"
#include "view/halverns/report/ReportCatalog.h"
#include "view/halverns/report/halvernslogin/HalvernLoginDayView.h"
#include "view/halverns/report/halvernslogin/HalvernLoginView.h"
#include "view/halverns/report/halvernslogin/HalvernsDailyLoginItemRenderer.h"
#include "view/halverns/report/halvernslogin/HalvernsLoginRendererComponent.h"

#include <QLabel>
#include <QLineSeries>

using namespace reporttest;

namespace {

const QString kLogins = QStringLiteral("GetLoginReporting");
const QString kDetail = QStringLiteral("GetLoginReportingDetailUser");

// Both groups, or only those named, of the asked year's months or month's days.
AmfGateway::Handler logins(QStringList groups = {"Success", "Failed"}) {
    // The groups are captured by value because the handler runs long after this function has
    // returned, once for each request it answers.
    return [groups](const GatewayCall& call) {
        const ReportDateParamVo period = periodOf(call);
        QVariantList result;
        for (int g = 0; g < groups.size(); ++g) {
            // The second argument of the helpers shifts the counts, 0 for the first group and 10
            // for the second, so the two lines carry different values. Requests other than
            // ExactYear get five days of the asked month.
            const QVariantList items =
                period.Option == "ExactYear"
                    ? months(period.ExactYearValue, g * 10)
                    : days(period.ExactMonthValue, period.ExactYearValue, 5, g * 10);
            result << group(groups[g], items);
        }
        return RecordTestApp::envelope(result);
    };
}

// The answer has to be scripted before open(), since opening the screen sends the first request at
// once. Tests that need another answer for later requests script it again on app afterwards.
struct LoginReport : OpenedReport<HalvernLoginView> {
    explicit LoginReport(AmfGateway::Handler answer = logins()) {
        app.script("ReportService", kLogins, std::move(answer));
        open({}, 0, false);
        // QVERIFY returns from the function it stands in, here just the lambda. A missing request
        // is recorded as a failure, but the constructor still finishes and the test body runs on.
        [&] { QVERIFY(app.waitForCalls(kLogins)); }();
    }
    QList<GatewayCall> calls() { return app.calls(kLogins); }
    ReportDateParamVo last() { return periodOf(calls().last()); }
    // Ties the inherited tap to the login operation; the last argument is the level expected to
    // show after the tap, 1 for a month.
    bool tapPoint(int line, int category, int level) {
        return OpenedReport::tapPoint(line, category, kLogins, level);
    }
};

} // namespace

// The base class gets a set moment for the screen clock. The dates expected of the first request,
// day 15 of month 3 in 2026, depend on it and would otherwise change with the day of the run.
class TestHalvernLoginView : public ScreenClockTest {
    Q_OBJECT

public:
    TestHalvernLoginView()
        : ScreenClockTest(reportMoment()) {}

private slots:

    void yearChartHasALinePerGroup() {
        LoginReport report;
        // The request sent by opening the screen. It carries the clock's day, week and month as
        // well, although the option asks for a whole year.
        const GatewayCall first = report.calls().first();
        QCOMPARE(first.arguments.value(0).toInt(), 54);
        const ReportDateParamVo period = periodOf(first);
        QCOMPARE(period.Option, "ExactYear");
        QCOMPARE(period.Level, 0);
        QCOMPARE(period.ExactDayValue, 15);
        QCOMPARE(period.ExactWeekValue, 10);
        QCOMPARE(period.ExactMonthValue, 3);
        QCOMPARE(period.ExactYearValue, 2026);
        // The year is asked without a filter, which is why one answer can bring both groups.
        QVERIFY(period.Filter.isNull());
        QCOMPARE(report.screen->title(), "Halverns Logins");
        QVERIFY(report.screen->keptAlive());
        QCOMPARE(report.screen->bar()->yearPicker()->text(), "2026");

        const QList<QXYSeries*> lines = ChartTaps::lines(report.screen->chartPanel());
        // One line per group in the answer's order, so the colours and legend names below are
        // checked by position: 0 for Success, 1 for Failed.
        QCOMPARE(lines.size(), 2);
        QVERIFY(qobject_cast<QLineSeries*>(lines[0]));
        QCOMPARE(lines[0]->pen().color(), QColor(0xA5BC4E));
        QCOMPARE(lines[1]->pen().color(), QColor(0xE48701));
        // The width goes through the same density scaling as the screen, so the comparison holds
        // on displays of different density.
        QCOMPARE(lines[0]->pen().width(), toolkit::Density::scaled(3));
        // A light marker is the image drawn at each point of the series; a null one would leave a
        // line without visible points to tap.
        QVERIFY(!lines[0]->lightMarker().isNull());
        QCOMPARE(lines[0]->count(), 12);
        QCOMPARE(legendNames(report.screen->chartPanel()),
                 QStringList({"Successful Logins", "Failed Login Attempts"}));
        report.app.app->screenshot("Report_Logins_year_chart");
    }

    // The last row shows where the choice is made: Success has a colour and name of its own, and a
    // code the screen doesn't know, such as Locked, is drawn and named like Failed.
    void aLoneGroupIsColouredByItsCode_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QString>("name");
        QTest::newRow("success") << "Success" << QColor(0xA5BC4E) << "Successful Logins";
        QTest::newRow("failed") << "Failed" << QColor(0xE48701) << "Failed Login Attempts";
        QTest::newRow("any other code") << "Locked" << QColor(0xE48701) << "Failed Login Attempts";
    }
    void aLoneGroupIsColouredByItsCode() {
        QFETCH(QString, code);
        QFETCH(QColor, color);
        QFETCH(QString, name);
        // A single group stands at position 0, where the two-group chart has the Success colour.
        // Failed must still come out as 0xE48701 here, which proves that the code decides and not
        // the position.
        LoginReport report(logins({code}));
        const QList<QXYSeries*> lines = ChartTaps::lines(report.screen->chartPanel());
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines[0]->pen().color(), color);
        QCOMPARE(legendNames(report.screen->chartPanel()), QStringList{name});
    }

    void dayTapOpensTheDayOfItsGroupAndItsReturnKeepsTheMonth() {
        // The day view's name is registered before the report opens, so that the later tap can
        // push it by name and leave its name and data in opened.
        registerTargets({"HalvernLoginDayView"});
        LoginReport report;
        // December of the failed attempts: the month goes 1-based, day and week become 1.
        QVERIFY(report.tapPoint(1, 11, 1));
        ReportDateParamVo month = report.last();
        // The login report has no week level: a month is asked with ExactMonthNoWeek and shows
        // days, so a tap on the month chart leads directly to a day.
        QCOMPARE(month.Option, "ExactMonthNoWeek");
        QCOMPARE(month.ExactMonthValue, 12);
        QCOMPARE(month.ExactDayValue, 1);
        QCOMPARE(month.ExactWeekValue, 1);
        QCOMPARE(report.screen->filterType(), "Failed");
        report.app.app->screenshot("Report_Logins_month_chart");

        // The third day of the successful logins.
        ChartTaps::tap(report.screen->chartPanel(),
                       ChartTaps::pointAt(report.screen->chartPanel(), 0, 2));
        QTRY_COMPARE(opened.size(), 1);
        QCOMPARE(opened.first().name, "HalvernLoginDayView");
        const Record data = Record::from(opened.first().data);
        // Day and month count differently in this object. Point index 2 becomes day 3, counted
        // from 1, while December stays index 11, counted from 0, although the month request sent
        // it as 12.
        QCOMPARE(data.value("selectedDayValue").toInt(), 3);
        QCOMPARE(data.value("selectedMonthIndex").toInt(), 11);
        QCOMPARE(data.value("selectedYearValue").toInt(), 2026);
        QCOMPARE(data.value("filterType").toString(), "Success");
        QCOMPARE(data.value("indexKey").toInt(), 54);
        QCOMPARE(data.value("option").toString(), "ExactDay");
        // The key must be absent altogether, not merely zero, as contains() looks for the key and
        // not its value.
        QVERIFY(!data.contains("selectedWeekValue"));
        const int asked = int(report.calls().size());

        // The day view hands its object back; the report is still the month it was.
        auto* day = report.app.app->navigator()->activeView();
        // The return object is set before the pop, because popView() is what ends the day view and
        // brings the report back.
        day->setReturnObject(opened.first().data);
        report.app.app->navigator()->popView();
        QTRY_COMPARE(report.app.app->navigator()->activeView(), report.screen);
        QCOMPARE(report.screen->frame()->level(), 1);
        // The selection keeps week 0, although the month's request went out with week 1. Coming
        // back from the day must not fill it in.
        QCOMPARE(report.screen->selection().week, 0);
        QCOMPARE(int(report.calls().size()), asked);
        // Back goes straight to the year, from what is kept.
        QTest::mouseClick(report.screen->btnBack(), Qt::LeftButton);
        QCOMPARE(report.screen->frame()->shownLevel(), 0);
        QCOMPARE(ChartTaps::lines(report.screen->chartPanel())[0]->count(), 12);
        // Still the count taken before the return: neither the pop nor the step back to the year
        // may send a request.
        QCOMPARE(int(report.calls().size()), asked);
    }

    // The report lies between two plain views when the hospital key changes. Popping the top one
    // leaves two, and the report must then close itself rather than show the former hospital's
    // figures, which leaves the one at the bottom.
    void anotherHospitalClosesTheReportKeptBelow() {
        RecordTestApp app;
        app.script("ReportService", kLogins, logins());
        app.app->frame.setSelectedIndex(0);
        toolkit::ViewNavigator* navigator = app.app->navigator();
        navigator->pushView<toolkit::View>();
        auto* screen = navigator->pushView<HalvernLoginView>();
        // The year has to be on screen before the report is covered, so that the key changes under
        // a report that has finished loading.
        QVERIFY(waitShown(screen->frame(), 0));
        navigator->pushView<toolkit::View>();
        QCoreApplication::processEvents();
        ModelLocator::getInstance()->setHOSPITAL_KEY(55);
        navigator->popView();
        QTRY_COMPARE(navigator->length(), 1);
        QVERIFY(!qobject_cast<HalvernLoginView*>(navigator->activeView()));
    }

    void listHasAHeaderPerGroupThatDrillsNowhere() {
        LoginReport report;
        QTest::mouseClick(report.screen->bar()->listButton(), Qt::LeftButton);
        QCOMPARE(report.screen->currentState(), "list");
        const QStringList labels = FrameTestApp::rowTexts(report.screen->levelList(), "Label");
        // Two groups of one header and twelve months each: 2 x 13 = 26. The Success header is row
        // 0 and the Failed header is row 13.
        QCOMPARE(labels.size(), 26);
        QCOMPARE(labels[0], "Success");
        QCOMPARE(labels[1], "Jan 2026");
        QCOMPARE(labels[13], "Failed");
        // A renderer is looked up by row, so the row is scrolled into view and laid out before
        // rendererAt() is asked.
        report.screen->levelList()->ensureIndexIsVisible(0);
        QCoreApplication::processEvents();
        auto* header =
            report.screen->levelList()->rendererAt(0)->findChild<HalvernsLoginRendererComponent*>();
        QVERIFY(header);
        QVERIFY(header->folder()->isVisibleTo(header));
        QVERIFY(!header->arrow()->isVisibleTo(header));
        auto* row =
            report.screen->levelList()->rendererAt(1)->findChild<HalvernsLoginRendererComponent*>();
        QCOMPARE(row->second()->text(), "1");
        QVERIFY(row->arrow()->isVisibleTo(row));
        report.app.app->screenshot("Report_Logins_year_list");

        FrameTestApp::tapRow(report.screen->levelList(), 0);
        // A tap that does nothing leaves no signal to wait for. The fixed pause gives a wrong
        // request time to be sent before the count is compared.
        QTest::qWait(100);
        QCOMPARE(report.calls().size(), 1);
        FrameTestApp::tapRow(report.screen->levelList(), 15);
        QVERIFY(report.app.waitForCalls(kLogins, 2));
        QVERIFY(waitShown(report.screen->frame(), 1));
        // Row 15 lies two below the Failed header at 13, hence February, and the header above it
        // supplies the filter.
        QCOMPARE(report.last().ExactMonthValue, 2);
        QCOMPARE(report.screen->filterType(), "Failed");
        QCOMPARE(report.screen->currentState(), "list");
        report.app.app->screenshot("Report_Logins_month_list");
    }

    // A new level starts at the top of its list; Back finds the year where it was left.
    void aNewLevelStartsAtTheTop() {
        LoginReport report;
        QTest::mouseClick(report.screen->bar()->listButton(), Qt::LeftButton);
        toolkit::ListView* list = report.screen->levelList();
        // The scroll range is known once the rows are laid out, hence the retrying check. Without
        // a range above 0 the position saved below would be 0 and the test would prove nothing.
        QTRY_VERIFY(list->maxScrollPosition() > 0);
        list->ensureIndexIsVisible(15);
        QCoreApplication::processEvents();
        const double year = list->verticalScrollPosition();
        QVERIFY(year > 0);
        FrameTestApp::tapRow(list, 15);
        QVERIFY(report.app.waitForCalls(kLogins, 2));
        QVERIFY(waitShown(report.screen->frame(), 1));
        // The same list widget serves both levels, so its position has to be reset for the month
        // and put back for the year; otherwise the month would open at the year's offset.
        QCOMPARE(list->verticalScrollPosition(), 0.0);
        QTest::mouseClick(report.screen->btnBack(), Qt::LeftButton);
        QCOMPARE(report.screen->frame()->shownLevel(), 0);
        QCOMPARE(list->verticalScrollPosition(), year);
    }

    // An answer without groups says so in the chart's place and in the list's.
    void anAnswerWithoutGroupsIsNeverBlank() {
        // The braces pass an empty list, which is not the same as leaving the argument out: the
        // default would bring both groups. The answer succeeds with nothing in it.
        LoginReport report(logins({}));
        QVERIFY(report.screen->chartPanel()->showsNoData());
        // An empty string is the result hoped for here. The check runs once in the chart state and
        // again in the list state, since each has its own place for the message.
        QCOMPARE(tourstate::blankListScreen(report.screen), QString());
        QTest::mouseClick(report.screen->bar()->listButton(), Qt::LeftButton);
        QCOMPARE(report.screen->currentState(), "list");
        QCOMPARE(report.screen->levelRows()->length(), 0);
        QCOMPARE(tourstate::blankListScreen(report.screen), QString());
        report.app.app->screenshot("Report_Logins_no_groups");
    }

    void pickersJump() {
        LoginReport report;
        QVERIFY(report.tapPoint(0, 4, 1));
        // The index is set first because the change signal, emitted by hand, carries
        // selectedItem(). Index 2 is the year 2024.
        report.screen->bar()->yearPicker()->setSelectedIndex(2);
        emit report.screen->bar()->yearPicker()->change(
            report.screen->bar()->yearPicker()->selectedItem());
        // The third request: the year on opening, the month of the tap, and now the picked year,
        // which takes the report from level 1 back to level 0.
        QVERIFY(report.app.waitForCalls(kLogins, 3));
        QCOMPARE(report.last().Option, "ExactYear");
        QCOMPARE(report.last().ExactYearValue, 2024);
        QVERIFY(waitShown(report.screen->frame(), 0));

        report.screen->bar()->monthPicker()->setSelectedIndex(7);
        emit report.screen->bar()->monthPicker()->change(
            report.screen->bar()->monthPicker()->selectedItem());
        QVERIFY(report.app.waitForCalls(kLogins, 4));
        QCOMPARE(report.last().Option, "ExactMonthNoWeek");
        // Picker index 7 is August, sent 1-based as 8. The year stays the picked 2024 and doesn't
        // fall back to the clock's 2026.
        QCOMPARE(report.last().ExactMonthValue, 8);
        QCOMPARE(report.last().ExactYearValue, 2024);
        QCOMPARE(report.last().ExactDayValue, 1);
        QVERIFY(waitShown(report.screen->frame(), 1));
    }

    // The tapped month is read from the point's label. "Foo 2026" yields none, so the screen names
    // the label in an alert and sends nothing, even though its neighbour "Mar 2026" is readable.
    void aMonthThatReadsAsNoneDrillsNowhere() {
        LoginReport report([](const GatewayCall&) {
            return RecordTestApp::envelope(
                QVariantList{group("Success", {point("Foo 2026", 3), point("Mar 2026", 4)})});
        });
        ChartTaps::tap(report.screen->chartPanel(),
                       ChartTaps::pointAt(report.screen->chartPanel(), 0, 0));
        QTRY_VERIFY(Alert::alert);
        QCOMPARE(Alert::alert->text(), HalvernLoginView::unreadableText("Foo 2026"));
        FrameTestApp::answerAlert();
        QCOMPARE(report.calls().size(), 1);
        QCOMPARE(report.screen->frame()->level(), 0);
    }

    void aFailedMonthKeepsTheYearAndTriesAgain() {
        LoginReport report;
        // Scripted after the year has loaded, so the fault hits the next request, the one for the
        // month.
        report.app.scriptFault("ReportService", kLogins, "database offline");
        ChartTaps::tap(report.screen->chartPanel(),
                       ChartTaps::pointAt(report.screen->chartPanel(), 0, 5));
        QTRY_VERIFY(Alert::alert);
        QVERIFY(Alert::alert->text().contains("database offline"));
        FrameTestApp::answerAlert();
        QCOMPARE(report.screen->frame()->level(), 0);
        QCOMPARE(report.screen->frame()->shownLevel(), 0);
        QVERIFY(!report.screen->frame()->isLoading());
        // Index 2 is March, the month the clock gave on opening. The tap was on June, index 5, and
        // the failure must put the selection back so that it matches the year still shown.
        QCOMPARE(report.screen->selection().monthIndex, 2);
        QVERIFY(report.screen->retryButton()->isVisible());

        report.app.script("ReportService", kLogins, logins());
        QTest::mouseClick(report.screen->retryButton(), Qt::LeftButton);
        QVERIFY(report.app.waitForCalls(kLogins, 3));
        QVERIFY(waitShown(report.screen->frame(), 1));
        // The retry repeats the failed request and asks for June, 6, although the selection has
        // returned to March. The request to repeat is therefore kept apart from the selection.
        QCOMPARE(report.last().ExactMonthValue, 6);
        QVERIFY(!report.screen->retryButton()->isVisible());
    }
};

QTEST_MAIN(TestHalvernLoginView)
#include "tst_HalvernLoginView.moc"
