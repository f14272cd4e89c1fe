/*
 * Drives two drill-down report screens with scripted gateway answers and checks what they ask,
 * draw and list. A Chart scripts one operation and opens the screen; a test then taps points, rows
 * or buttons and compares the last recorded request with what the screen shows. The scripted
 * answer is built from the request's own period, so a drill gets back labels of the level it asked
 * for. Level 0 holds years, level 1 the months of a year and level 2 the days of a month. The
 * clock is fixed, because requests also carry parts of the current date.
 */
#include "../report/ReportTestSupport.h"
#include "view/halverns/report/ReportRowRenderer.h"
#include "view/halverns/review/ReviewView.h"
#include "view/halverns/review/TimelineView.h"

#include <QLabel>
#include <QPen>

using namespace reporttest;

namespace {
const QString Service = QStringLiteral("HalvernsHospitalReview");
const QString Popularity = QStringLiteral("GetReviewReportingAverage");
const QString Timeline = QStringLiteral("GetReviewReportingStackedDetail");

// Ten years, a year's months, a month's days, by the request's option.
QVariant periods(const GatewayCall& call, const QVariantList& values) {
    // The labels follow the option of the request, while the values are the same at each level. A
    // value's index therefore fixes its label: index 1 is 2018 among years, the second month of
    // the asked year, or day 2.
    const ReportDateParamVo period = periodOf(call);
    QVariantList rows;
    for (int i = 0; i < values.size(); ++i) {
        QString label;
        if (period.Option == "Year")
            label = QString::number(2017 + i);
        else if (period.Option == "ExactYear")
            label = monthLabel(i + 1, period.ExactYearValue);
        else
            label = QString::number(i + 1);
        rows << point(label, values[i]);
    }
    return RecordTestApp::envelope(rows);
}

// Opens one report screen on a scripted operation. The base class depends on the template
// parameter, so its members need this-> or a qualified name to be found.
template <typename Screen> struct Chart : OpenedReport<Screen> {
    // The default values show how chart and list differ: 2.75 is drawn at 2.5 but listed as 2.8,
    // 3.3 is drawn at 3 but listed as 3.3, and 0 is drawn but not listed.
    explicit Chart(const QString& operation, QVariantList values = {1.5, 2.75, 0, 3.3})
        : operation(operation) {
        // The script has to be in place before open(), because the first level is asked for on
        // opening. The handler is called after the constructor has returned, so it holds its own
        // copy of the values.
        this->app.script(Service, operation,
                         [values](const GatewayCall& call) { return periods(call, values); });
        this->open();
    }
    QList<GatewayCall> calls() { return this->app.calls(operation); }
    // Needs at least one recorded call, since last() on an empty list is not allowed.
    ReportDateParamVo last() { return periodOf(calls().last()); }
    // Taps the first series. This overload hides the one of the base class, so the call has to be
    // qualified.
    bool tapPoint(int category, int level) {
        return OpenedReport<Screen>::tapPoint(0, category, operation, level);
    }
    QString operation;
};

// Gives the y values of the first line, thus the values after the screen has converted them. The
// panel must have a line: value(0) of an empty list is a null pointer.
QList<double> plotted(ChartPanel* panel) {
    QList<double> values;
    for (const QPointF& at : ChartTaps::lines(panel).value(0)->points())
        values << at.y();
    return values;
}

// Reads the list row by row, the message texts or the titles. Each row is first scrolled into view
// and events are run, so that its renderer exists when it is asked for.
QStringList listed(toolkit::ListView* list, bool message) {
    QStringList texts;
    for (int i = 0; i < list->dataProvider()->length(); ++i) {
        list->ensureIndexIsVisible(i);
        QCoreApplication::processEvents();
        auto* row = qobject_cast<ReportRowRenderer*>(list->rendererAt(i));
        texts << (message ? row->message()->text() : row->title()->text());
    }
    return texts;
}
} // namespace

// The moment passed to the base class decides the day 15, week 10 and month 3 that the tests
// expect in a drilled request.
class TestReviewDrillDown : public ScreenClockTest {
    Q_OBJECT

public:
    TestReviewDrillDown()
        : ScreenClockTest(reportMoment()) {}

private slots:

    // The rows fix the edges of the half steps: a fraction below .5 drops to the whole number, .5
    // up to and including .75 gives the half, and above .75 rises to the next whole number. The
    // text is rounded on its own from the same total, not from the step.
    void stepping_data() {
        QTest::addColumn<QVariant>("total");
        QTest::addColumn<double>("step");
        QTest::addColumn<QString>("text");
        // Step and text part here: 3.49 is drawn at 3 but reads 3.5.
        QTest::newRow("3.49") << QVariant(3.49) << 3.0 << "3.5";
        QTest::newRow("3.5") << QVariant(3.5) << 3.5 << "3.5";
        // 3.75 is exact in binary, so this row really tests the edge itself; 3.76 is the first row
        // beyond it.
        QTest::newRow("3.75") << QVariant(3.75) << 3.5 << "3.8";
        QTest::newRow("3.76") << QVariant(3.76) << 4.0 << "3.8";
        QTest::newRow("4") << QVariant(4) << 4.0 << "4";
        // A total that rounds to a whole number is written without ".0".
        QTest::newRow("4.04") << QVariant(4.04) << 4.0 << "4";
        QTest::newRow("3.66") << QVariant(3.66) << 3.5 << "3.7";
        // 2.25 lies exactly between 2.2 and 2.3, and the text must take the upper one.
        QTest::newRow("2.25") << QVariant(2.25) << 2.0 << "2.3";
        QTest::newRow("2.75") << QVariant(2.75) << 2.5 << "2.8";
        QTest::newRow("2.76") << QVariant(2.76) << 3.0 << "2.8";
        QTest::newRow("0.3") << QVariant(0.3) << 0.0 << "0.3";
        // Text that is no number, like an invalid variant, counts as 0 on the chart but gives an
        // empty text, not "0".
        QTest::newRow("no number") << QVariant("n/a") << 0.0 << "";
        QTest::newRow("missing") << QVariant() << 0.0 << "";
    }
    void stepping() {
        QFETCH(QVariant, total);
        QFETCH(double, step);
        QFETCH(QString, text);
        QCOMPARE(ReviewView::stepped(total), step);
        QCOMPARE(ReviewView::oneDecimal(total), text);
    }

    // One walk down all three levels and back out of the screen. Each step starts from the level
    // the step before it left, so the blocks can't be reordered.
    void popularityDrillsYearsMonthsDays() {
        Chart<ReviewView> chart(Popularity);
        QCOMPARE(chart.screen->title(), "Hospital popularity");
        // Ten years: the option, level 0 and the range alone.
        ReportDateParamVo asked = chart.last();
        QCOMPARE(asked.Option, "Year");
        QCOMPARE(asked.Level, 0);
        QCOMPARE(asked.RangeValue, 10);
        // The exact fields must be 0 here, although the clock could supply a day, week, month and
        // year.
        QCOMPARE(asked.ExactDayValue, 0);
        QCOMPARE(asked.ExactWeekValue, 0);
        QCOMPARE(asked.ExactMonthValue, 0);
        QCOMPARE(asked.ExactYearValue, 0);
        QCOMPARE(chart.calls().last().arguments.value(0).toInt(), 54);
        // One red line "All Site", 3 pixels, with diamonds, over a category axis.
        QList<QXYSeries*> lines = ChartTaps::lines(chart.screen->chartPanel());
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines[0]->type(), QAbstractSeries::SeriesTypeLine);
        QCOMPARE(lines[0]->name(), "All Site");
        QCOMPARE(lines[0]->pen().color(), QColor(0xFF0000));
        QVERIFY(lines[0]->pen().widthF() >= 3);
        QVERIFY(!lines[0]->lightMarker().isNull());
        // 2.75 becomes 2.5 and 3.3 becomes 3. The 0 keeps its point, so the categories stay
        // aligned with the years: index 3 is still 2020.
        QCOMPARE(plotted(chart.screen->chartPanel()), (QList<double>{1.5, 2.5, 0, 3}));
        chart.app.app->screenshot("ReviewView_years_chart");

        // A year: its months, with today's day and week.
        QVERIFY(chart.tapPoint(1, 1));
        // Category 1 is the label 2017 + 1, hence the year 2018 in the request and in the picker.
        asked = chart.last();
        QCOMPARE(asked.Option, "ExactYear");
        QCOMPARE(asked.ExactYearValue, 2018);
        QCOMPARE(asked.ExactDayValue, 15);
        QCOMPARE(asked.ExactWeekValue, 10);
        QCOMPARE(asked.ExactMonthValue, 3);
        QCOMPARE(asked.RangeValue, 0);
        QCOMPARE(chart.screen->bar()->yearPicker()->text(), "2018");

        // A month of it: its days.
        QVERIFY(chart.tapPoint(3, 2));
        // Category 3 carries the label of the fourth month of 2018. Its month 4 replaces the
        // clock's month 3, while the day stays the clock's 15.
        asked = chart.last();
        QCOMPARE(asked.Option, "ExactMonthNoWeek");
        QCOMPARE(asked.ExactMonthValue, 4);
        QCOMPARE(asked.ExactYearValue, 2018);
        QCOMPARE(asked.ExactDayValue, 15);
        QCOMPARE(chart.screen->bar()->monthPicker()->text(), "April");

        // Days are the last level: a tap asks nothing.
        const int before = int(chart.calls().size());
        ChartTaps::tap(chart.screen->chartPanel(),
                       ChartTaps::pointAt(chart.screen->chartPanel(), 0, 1));
        // A request that must not come gives nothing to wait for, so some time has to pass before
        // the calls are counted.
        QTest::qWait(200);
        QCOMPARE(int(chart.calls().size()), before);

        // Back climbs from what is kept; the pickers keep the drilled year, and a level of
        // whole years names no month.
        QCOMPARE(chart.screen->bar()->monthPicker()->text(), "April");
        QTest::mouseClick(chart.screen->btnBack(), Qt::LeftButton);
        // Checked without waiting: the level must be on show as soon as the click returns.
        QCOMPARE(chart.screen->frame()->shownLevel(), 1);
        QCOMPARE(chart.screen->bar()->monthPicker()->text(), "Month");
        QTest::mouseClick(chart.screen->btnBack(), Qt::LeftButton);
        QCOMPARE(chart.screen->frame()->shownLevel(), 0);
        // The count taken before the climb still holds, so neither step back sent a request.
        QCOMPARE(int(chart.calls().size()), before);
        QCOMPARE(chart.screen->bar()->yearPicker()->text(), "2018");
        QCOMPARE(chart.screen->bar()->monthPicker()->text(), "Month");
        // Back at the top leaves.
        QTest::mouseClick(chart.screen->btnBack(), Qt::LeftButton);
        QCoreApplication::processEvents();
        // Only the address is compared; the screen itself must not be used any more once it has
        // been left.
        QVERIFY(chart.app.app->navigator()->activeView() != chart.screen);
    }

    void popularityListsOneDecimalWithoutZeros() {
        Chart<ReviewView> chart(Popularity);
        QTest::mouseClick(chart.screen->bar()->listButton(), Qt::LeftButton);
        QCOMPARE(chart.screen->currentState(), "list");
        // 2019 has the value 0 and gets no row, though the chart draws its point.
        QCOMPARE(listed(chart.screen->levelList(), false), (QStringList{"2017", "2018", "2020"}));
        // The texts come from the totals as answered, not from the half steps of the chart, which
        // would read 2.5 and 3 for the last two.
        QCOMPARE(listed(chart.screen->levelList(), true), (QStringList{"1.5", "2.8", "3.3"}));
        auto* row = qobject_cast<ReportRowRenderer*>(chart.screen->levelList()->rendererAt(0));
        QVERIFY(row->arrow()->isVisibleTo(row));
        chart.app.app->screenshot("ReviewView_years_list");
        // A row drills like a point.
        FrameTestApp::tapRow(chart.screen->levelList(), 1);
        // The first call is the one made on opening. Row 1 is 2018; row numbers match chart
        // categories only up to the first dropped zero, as row 2 is already 2020.
        QVERIFY(chart.app.waitForCalls(Popularity, 2));
        QVERIFY(waitShown(chart.screen->frame(), 1));
        QCOMPARE(chart.last().ExactYearValue, 2018);
        // The drill keeps the list mode and does not go back to the chart.
        QCOMPARE(chart.screen->currentState(), "list");
    }

    void pickersAskTheLevelOnShowAgain() {
        Chart<ReviewView> chart(Popularity);
        chart.screen->bar()->yearPicker()->setSelectedIndex(3);
        // The test sends the change signal itself, with the item just selected, as a user's choice
        // would.
        emit chart.screen->bar()->yearPicker()->change(
            chart.screen->bar()->yearPicker()->selectedItem());
        QVERIFY(chart.app.waitForCalls(Popularity, 2));
        // At the top the year is not part of the request.
        QCOMPARE(chart.last().Option, "Year");
        QCOMPARE(chart.last().RangeValue, 10);
        QCOMPARE(chart.last().ExactYearValue, 0);
    }

    void aDrilledYearOutsideThePickerLeavesItOnTheFirstYear() {
        RecordTestApp app;
        // Scripted by hand, because the years made by periods() start at 2017 and this test needs
        // 1999.
        app.script(Service, Popularity, [](const GatewayCall& call) {
            if (periodOf(call).Option == "Year")
                return RecordTestApp::envelope(QVariantList{point("1999", 4)});
            return RecordTestApp::envelope(QVariantList{point("Jan 1999", 4)});
        });
        // A plain view lies underneath, so the screen is not the bottom of the navigator's stack.
        app.app->navigator()->pushView<toolkit::View>();
        auto* screen = app.app->navigator()->pushView<ReviewView>();
        // The level has to be drawn before pointAt() can work out where its point lies.
        QVERIFY(waitShown(screen->frame(), 0));
        ChartTaps::tap(screen->chartPanel(), ChartTaps::pointAt(screen->chartPanel(), 0, 0));
        QVERIFY(waitShown(screen->frame(), 1));
        // The year asked for comes from the tapped label, not from the picker, which has no entry
        // for 1999.
        QCOMPARE(periodOf(app.calls(Popularity).last()).ExactYearValue, 1999);
        QCOMPARE(screen->bar()->yearPicker()->text(), "2026");
    }

    // A slow answer for a level the user has left is kept under its own level; a failure
    // brings the level back.
    void delayedAndFailedAnswers() {
        Chart<ReviewView> chart(Popularity);
        QVERIFY(chart.tapPoint(1, 1));
        // Set only after the year has been drilled, so that the delay falls on the request for the
        // days.
        delayCalls(chart.app, 500, 1);
        ChartTaps::tap(chart.screen->chartPanel(),
                       ChartTaps::pointAt(chart.screen->chartPanel(), 0, 2));
        // level() moves as soon as the tap asks for the days, while shownLevel() names the level
        // that is drawn. The two agree again once Back has been pressed.
        QCOMPARE(chart.screen->frame()->level(), 2);
        // Back from the month being asked: the year's months again, from what is kept.
        QTest::mouseClick(chart.screen->btnBack(), Qt::LeftButton);
        QCOMPARE(chart.screen->frame()->shownLevel(), 1);
        QCOMPARE(chart.screen->frame()->level(), 1);
        // Years, months and days make three requests; Back added none.
        QVERIFY(chart.app.waitForCalls(Popularity, 3));
        // Outlasts the delay of 500 ms, so the late answer has surely been handled before the
        // checks.
        QTest::qWait(800);
        // The days went under level 2, not drawn; the months stay on show.
        QCOMPARE(chart.screen->frame()->shownLevel(), 1);
        QVERIFY(chart.screen->frame()->hasRows(2));
        QTest::mouseClick(chart.screen->btnBack(), Qt::LeftButton);
        QCOMPARE(chart.screen->frame()->shownLevel(), 0);
        QCOMPARE(plotted(chart.screen->chartPanel()), (QList<double>{1.5, 2.5, 0, 3}));

        chart.app.scriptFault(Service, Popularity, "Charts are down");
        // Point 2 is 2019, a year other than the 2018 in the picker, so the check after the
        // failure can tell whether the picker was put back.
        ChartTaps::tap(chart.screen->chartPanel(),
                       ChartTaps::pointAt(chart.screen->chartPanel(), 0, 2));
        QTRY_VERIFY(Alert::alert && Alert::alert->isVisible());
        QCOMPARE(chart.screen->frame()->level(), 0);
        QCOMPARE(chart.screen->frame()->shownLevel(), 0);
        QVERIFY(!chart.screen->frame()->isLoading());
        // The year picker shows the year before the tap again.
        QCOMPARE(chart.screen->bar()->yearPicker()->text(), "2018");
        // The alert is held in a static member, so it is closed here and does not stay for the
        // next test.
        FrameTestApp::answerAlert();
    }

    void aMonthLabelOfNoMonthDoesNotDrill() {
        RecordTestApp app;
        // The second level answers with a label whose year can be read but whose month can't.
        app.script(Service, Popularity, [](const GatewayCall& call) {
            if (periodOf(call).Option == "Year")
                return RecordTestApp::envelope(QVariantList{point("2025", 4)});
            return RecordTestApp::envelope(QVariantList{point("Foo 2025", 4)});
        });
        app.app->navigator()->pushView<toolkit::View>();
        auto* screen = app.app->navigator()->pushView<ReviewView>();
        QVERIFY(waitShown(screen->frame(), 0));
        ChartTaps::tap(screen->chartPanel(), ChartTaps::pointAt(screen->chartPanel(), 0, 0));
        QVERIFY(waitShown(screen->frame(), 1));
        const int before = int(app.calls(Popularity).size());
        ChartTaps::tap(screen->chartPanel(), ChartTaps::pointAt(screen->chartPanel(), 0, 0));
        QTRY_VERIFY(Alert::alert && Alert::alert->isVisible());
        // The label is turned down before anything is sent: an alert appears, the count stays and
        // the level remains 1.
        QCOMPARE(int(app.calls(Popularity).size()), before);
        QCOMPARE(screen->frame()->level(), 1);
        FrameTestApp::answerAlert();
    }

    void timelineRoundsAndShowsTheNotice() {
        Chart<TimelineView> chart(Timeline, {2.5, 0.4, 7});
        QCOMPARE(chart.screen->title(), "Timeline of your hospital's reviews");
        // Whole numbers with halves going up: 2.5 gives 3 and 0.4 gives 0, unlike the half steps
        // of ReviewView.
        QCOMPARE(plotted(chart.screen->chartPanel()), (QList<double>{3, 0, 7}));
        QCOMPARE(ChartTaps::lines(chart.screen->chartPanel())[0]->pen().color(), QColor(0xFF0000));
        chart.app.app->screenshot("TimelineView_years_chart");
        QTest::mouseClick(chart.screen->bar()->listButton(), Qt::LeftButton);
        // The row of 0.4 is gone, so zeros are dropped after rounding and not before.
        QCOMPARE(listed(chart.screen->levelList(), true), (QStringList{"3", "7"}));
        chart.app.app->screenshot("TimelineView_years_list");
    }

    void timelineNoDataFollowsTheMode_data() {
        QTest::addColumn<QVariantList>("values");
        QTest::addColumn<bool>("chartNotice");
        QTest::addColumn<bool>("listNotice");
        // Two points at 0 are still rows to draw, so the chart stays; the list drops both and has
        // nothing to show.
        QTest::newRow("all round to 0") << QVariantList{0.2, 0.4} << false << true;
        QTest::newRow("no rows") << QVariantList{} << true << true;
    }
    void timelineNoDataFollowsTheMode() {
        QFETCH(QVariantList, values);
        QFETCH(bool, chartNotice);
        QFETCH(bool, listNotice);
        Chart<TimelineView> chart(Timeline, values);
        QCOMPARE(chart.screen->currentState(), chartNotice ? "no_data" : "chart");
        if (!chartNotice)
            QCOMPARE(plotted(chart.screen->chartPanel()), (QList<double>{0, 0}));
        // The mode buttons show the list, even empty; an answer in list mode the notice.
        QTest::mouseClick(chart.screen->bar()->listButton(), Qt::LeftButton);
        QCOMPARE(chart.screen->currentState(), "list");
        // Choosing a year makes the screen ask again, and this time the answer arrives in list
        // mode.
        chart.screen->bar()->yearPicker()->setSelectedIndex(1);
        emit chart.screen->bar()->yearPicker()->change(
            chart.screen->bar()->yearPicker()->selectedItem());
        QVERIFY(chart.app.waitForCalls(Timeline, 2));
        QVERIFY(waitShown(chart.screen->frame(), 0));
        QCOMPARE(chart.screen->currentState(), listNotice ? "no_data" : "list");
    }

    void converterRoundsHalvesUp() {
        const QVariant result = RecordTestApp::envelope(
            QVariantList{point("a", 2.5), point("b", 0.4), point("c", 1.49), point("d", "x")});
        // The totals are changed inside the answer that was passed in, so the same variant is read
        // again below.
        TimelineView::onConvertTotal(result);
        QStringList totals;
        for (const QVariant& row : Record::from(result).value("Result").toList())
            totals << Record::from(row).value("Total").toString();
        // 2.5 gives 3, 0.4 gives 0 and 1.49 gives 1, while a total that is no number stays as it
        // was.
        QCOMPARE(totals, (QStringList{"3", "0", "1", "x"}));
    }
};

// Supplies main(). The moc file is included below because the Q_OBJECT class is declared in a
// source file and not in a header.
QTEST_MAIN(TestReviewDrillDown)
#include "tst_ReviewDrillDown.moc"
