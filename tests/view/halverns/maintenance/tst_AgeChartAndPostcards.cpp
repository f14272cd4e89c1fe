// CTest cases: chartLevelsAndBack slicePercentages tapsWhileALevelLoads postcardEntries
// postcardDetailReminderLines recipientBatches mailingAddressesRefreshCounters
#include "ChartTaps.h"
#include "SiteListTestSupport.h"
#include "helper/chart/ChartBuilder.h"
#include "services/SampleFilters.h"
#include "view/halverns/SiteSubMenu.h"
#include "view/halverns/dailyoverview/activeage/ActivePatientByAge.h"
#include "view/halverns/maintenance/SiteMaintenanceCatalog.h"
#include "vo/halverns/ReportParamVo.h"

#include <QLabel>
#include <QPieSeries>
#include <QPieSlice>

using namespace sitelist;

namespace {

// Collects the labels in pie order, so index 0 here is the slice that index 0 taps. A panel
// without a pie yet gives an empty list, which lets callers poll this with QTRY_COMPARE until the
// chart has been drawn.
QStringList sliceTexts(ChartPanel* panel) {
    QStringList texts;
    if (QPieSeries* pie = ChartTaps::pie(panel))
        for (QPieSlice* slice : pie->slices())
            texts << ChartBuilder::sliceText(slice);
    return texts;
}

// Reads the second argument of a recorded call. value() gives an invalid QVariant when the
// argument is absent, so a short call ends in a default ReportParamVo and a failed comparison
// instead of an out-of-range access.
ReportParamVo parametersOf(const GatewayCall& call) {
    return call.arguments.value(1).value<ReportParamVo>();
}

// Reads a drawn row widget, not the data behind it, so the row has to be scrolled into view and
// the events processed first. The suffix comes from the label's dynamic property "flagged"; a
// label without that property counts as unflagged.
QStringList listedTexts(QWidget* row) {
    QStringList texts;
    for (auto* label : row->findChildren<QLabel*>("lblListed"))
        texts << label->text() + (label->property("flagged").toBool() ? " [flagged]" : "");
    return texts;
}

// A day from today as the stand-in writes its sample dates.
QString day(int days) {
    return QDate::currentDate().addDays(days).toString("MM/dd/yyyy");
}

// Checks what is painted, where listedTexts() only reads the property. ensurePolished() has to
// come first, since style sheet colours and fonts reach palette() and font() only once the widget
// is polished.
bool drawnRedBold(QLabel* label) {
    label->ensurePolished();
    return label->palette().color(label->foregroundRole()) == QColor(0xC62828) &&
           label->font().bold();
}

// The text expected for a recipient without reminders: eight numbered lines of dashes. One arg(n)
// fills both %1 markers, so n = 3 gives "Due Date R 3: - | Descr R 3: -".
QStringList blankReminders() {
    QStringList lines;
    for (int n = 1; n <= 8; ++n)
        lines << QString("Due Date R %1: - | Descr R %1: -").arg(n);
    return lines;
}

// The counts of a menu's rows as it holds them.
QStringList badges(SiteSubMenu* menu) {
    // Reads the menu's item model in row order. A row without a Count would come out as an empty
    // string, not as "0".
    QStringList counts;
    for (int i = 0; i < menu->listMenu()->length(); ++i)
        counts << Record::from(menu->listMenu()->getItemAt(i)).value("Count").toString();
    return counts;
}

} // namespace

// The age chart, the postcard data and recipients and the changed addresses, driven through
// their widgets against the stand-in.
class TestAgeChartAndPostcards : public QObject {
    Q_OBJECT

    std::unique_ptr<RecordTestApp> t;

    toolkit::View* active() { return t->app->navigator()->activeView(); }
    // A plain view is pushed first so that the chart has a screen below it. Pressing back at level
    // 1 leaves the chart, and chartLevelsAndBack() needs somewhere for that to lead.
    ActivePatientByAge* openChart() {
        t->app->navigator()->pushView<toolkit::View>();
        return t->openNamed<ActivePatientByAge>("ActivePatientByAge");
    }

    // "Postcard Management" with counts that the stand-in's record replaces.
    SiteSubMenu* openPostcardMenu() {
        // The user flag and the counts are set before the menu opens, because the tests read its
        // badges straight afterwards. The record holds only two counts, so the three rows start as
        // 90, 80 and 0.
        ModelLocator::getInstance()->USER_DATA()->setisSuperUser(true);
        ModelLocator::getInstance()->HALVERN()->setdashboardInfoCount(QVariant::fromValue(
            Record::fromMap({{"PostcardOnReviewedCount", 90}, {"NCOAReportCount", 80}})));
        return t->openNamed<SiteSubMenu>("PostcardManagementView");
    }
    // A counter of the record the stand-in serves, counted from its list as it is now.
    QString servedCount(const char* field) {
        // Works out the expected badge from the server's present data instead of a fixed number.
        // Call it after the marks and unmarks of a test, since a value taken earlier would not
        // include them.
        const QString file = QStringLiteral("services/ApplicationToolService");
        const QJsonValue counter = t->fixture->server().data(
            file)["operations"]["GetDashboardInfoStats"]["result"]["Result"][field];
        return QString::number(SampleFilters::counted(counter, t->fixture->server(), file).toInt());
    }

private slots:
    // Qt Test runs this before each test function and before each data row, so marks made on the
    // server and recorded calls do not carry over. The tests rely on that when they take first()
    // of a call list or compare total call counts.
    void init() {
        t = std::make_unique<RecordTestApp>();
        SiteMaintenanceCatalog::registerScreens();
    }
    // Runs after a failed check too, so the application of one test is gone before the next init()
    // builds its own.
    void cleanup() { t.reset(); }

    void chartLevelsAndBack() {
        ActivePatientByAge* chart = openChart();
        // Waiting comes before first(), which must not be called on an empty list.
        QVERIFY(t->waitForCalls("GetPatientStatisticByAge"));
        const ReportParamVo first = parametersOf(t->calls("GetPatientStatisticByAge").first());
        QCOMPARE(first.Level, 1);
        QCOMPARE(first.Filter, QVariantList{"Unknown"});
        // The request has gone out but its reply arrives later, so the slices are polled for.
        QTRY_COMPARE(sliceTexts(chart->chartPanel()).size(), 4);
        const QStringList ageGroups = sliceTexts(chart->chartPanel());
        QCOMPARE(ageGroups.first(), "0-1 years\n125 (13%)");
        t->app->screenshot("ActivePatientByAge_ageGroups");

        ChartTaps::tap(chart->chartPanel(), ChartTaps::sliceAt(chart->chartPanel(), 0));
        QVERIFY(t->waitForCalls("GetPatientStatisticByAge", 2));
        // last() is the request caused by the tap. It asks one level deeper and carries the tapped
        // group as its filter.
        const ReportParamVo second = parametersOf(t->calls("GetPatientStatisticByAge").last());
        QCOMPARE(second.Level, 2);
        QCOMPARE(second.Filter, QVariantList{"0-1 years"});
        // The level changes only when the reply is in, so it is polled too. The species add up to
        // the tapped group: 70 + 40 + 10 + 5 = 125, and 70 of 125 is 56%.
        QTRY_COMPARE(chart->level(), 2);
        QTRY_COMPARE(sliceTexts(chart->chartPanel()),
                     QStringList({"Canine\n70 (56%)", "Feline\n40 (32%)", "Avian\n10 (8%)",
                                  "Unknown\n5 (4%)"}));
        t->app->screenshot("ActivePatientByAge_species");

        // Another screen over the chart leaves its level and slices as they were.
        const int beforeVisit = t->calls("GetPatientStatisticByAge").size();
        t->app->navigator()->pushView<toolkit::View>();
        QCoreApplication::processEvents();
        t->app->navigator()->popView();
        QCoreApplication::processEvents();
        QCOMPARE(active(), chart);
        QCOMPARE(chart->level(), 2);
        QCOMPARE(sliceTexts(chart->chartPanel()).first(), "Canine\n70 (56%)");
        QCOMPARE(t->calls("GetPatientStatisticByAge").size(), beforeVisit);

        // Slice 1 at the species level is "Feline". A tap here opens a patient list instead of
        // another pie, and the chart counts that list as level 3 until it is left.
        ChartTaps::tap(chart->chartPanel(), ChartTaps::sliceAt(chart->chartPanel(), 1));
        QCoreApplication::processEvents();
        auto* detail = qobject_cast<SiteListFrame*>(active());
        QVERIFY(detail);
        QCOMPARE(detail->title(), "Detail View");
        QCOMPARE(chart->level(), 3);
        QVERIFY(t->waitForCalls("GetPatientListByStatisticParam"));
        QVariantList sent = t->calls("GetPatientListByStatisticParam").first().arguments;
        const PaginationVo paging = pagingOf(sent);
        QCOMPARE(paging.PageIndex, 0);
        QCOMPARE(paging.PageSize, 15);
        // The paging is the last argument and has been checked by itself, so it is dropped and the
        // rest compares as a plain list. The other tests do the same. This list starts at
        // PageIndex 0, whereas the postcard and address lists count from 1.
        sent.removeLast();
        QCOMPARE(sent, QVariantList({54, "Feline", "", "0-1 years"}));
        QVERIFY(settled(detail));
        QCOMPARE(detail->paging()->rows()->length(), 15);
        t->app->screenshot("ActivePatientByAgeDetail");
        // One page only: the end of the list asks nothing more.
        detail->list()->setVerticalScrollPosition(detail->list()->maxScrollPosition());
        // A call that must not happen cannot be polled for, so a fixed wait gives it time to show
        // up before the count is checked.
        QTest::qWait(100);
        QCOMPARE(t->calls("GetPatientListByStatisticParam").size(), 1);

        t->app->navigator()->popView();
        QCoreApplication::processEvents();
        QCOMPARE(active(), chart);
        QCOMPARE(chart->level(), 2);
        // The count is taken before going back to show that the age groups are redrawn from what
        // the chart already holds. Level and slices are compared at once, without polling, since
        // no reply is awaited.
        const int asked = t->calls("GetPatientStatisticByAge").size();
        QTest::mouseClick(chart->btnBack(), Qt::LeftButton);
        QCOMPARE(chart->level(), 1);
        QCOMPARE(sliceTexts(chart->chartPanel()), ageGroups);
        QCOMPARE(t->calls("GetPatientStatisticByAge").size(), asked);
        // At level 1 there is no higher level, so the same button now leaves the chart for the
        // view that openChart() put below it.
        QTest::mouseClick(chart->btnBack(), Qt::LeftButton);
        QCoreApplication::processEvents();
        QVERIFY(active() != chart);
    }

    // Percentages are rounded to whole numbers with halves going up: 125 of 1000 is 12.5 and shows
    // 13, 295 of 1000 is 29.5 and shows 30, 31 of 250 is 12.4 and shows 12. The 12.5 row tells
    // this apart from rounding halves to the even number, which would give 12.
    void slicePercentages_data() {
        QTest::addColumn<int>("ageGroup");
        QTest::addColumn<int>("slice");
        QTest::addColumn<QString>("label");
        // -1: the age groups themselves.
        QTest::newRow("12.5 goes up") << -1 << 0 << "0-1 years\n125 (13%)";
        QTest::newRow("29.5 goes up") << -1 << 2 << "7-10 years\n295 (30%)";
        QTest::newRow("12.4 goes down") << 3 << 2 << "Avian\n31 (12%)";
    }
    void slicePercentages() {
        QFETCH(int, ageGroup);
        QFETCH(int, slice);
        QFETCH(QString, label);
        ActivePatientByAge* chart = openChart();
        QTRY_COMPARE(sliceTexts(chart->chartPanel()).size(), 4);
        // A row with a group index first opens that group's species. The level alone does not
        // prove that the new slices are drawn, so the first label is awaited as well; value(0)
        // keeps the poll harmless while the pie is empty.
        if (ageGroup >= 0) {
            ChartTaps::tap(chart->chartPanel(), ChartTaps::sliceAt(chart->chartPanel(), ageGroup));
            QTRY_COMPARE(chart->level(), 2);
            QTRY_VERIFY(sliceTexts(chart->chartPanel()).value(0).startsWith("Canine"));
        }
        QCOMPARE(sliceTexts(chart->chartPanel()).value(slice), label);
    }

    void tapsWhileALevelLoads() {
        ActivePatientByAge* chart = openChart();
        // The age groups must be loaded before the delay is set, otherwise it would hold back the
        // opening request instead of the species.
        QTRY_COMPARE(sliceTexts(chart->chartPanel()).size(), 4);
        // The species come late: a second tap meanwhile opens nothing.
        t->fixture->server().injectFault("*", StandinFault::delay(500, 1));
        ChartTaps::tap(chart->chartPanel(), ChartTaps::sliceAt(chart->chartPanel(), 0));
        // Straight after the tap the chart still shows level 1 and its old slices, so the second
        // tap lands on another age group while the first request is pending.
        QCOMPARE(chart->level(), 1);
        ChartTaps::tap(chart->chartPanel(), ChartTaps::sliceAt(chart->chartPanel(), 1));
        QCOMPARE(active(), chart);
        QTRY_COMPARE(chart->level(), 2);
        // The first tap wins. Two calls in total, one for opening and one for that tap, show that
        // the second tap sent nothing.
        QCOMPARE(chart->selectedFilter(), "0-1 years");
        QCOMPARE(t->calls("GetPatientStatisticByAge").size(), 2);
    }

    void postcardEntries() {
        // The postcard menu lies below, counting from an older record.
        SiteSubMenu* menu = openPostcardMenu();
        QVERIFY(menu);
        QCOMPARE(badges(menu), QStringList({"90", "80", "0"}));
        SiteListFrame* view = open(*t, "PostCardClientView");
        QVERIFY(t->waitForCalls("GetEntryPostcard"));
        QVERIFY(settled(view));
        // After the paging is removed, the argument at index 1 is the approved switch: false asks
        // for entries awaiting approval, true for approved ones. The checks on value(1) below rely
        // on this.
        QVariantList sent = t->calls("GetEntryPostcard").first().arguments;
        sent.removeLast();
        QCOMPARE(sent, QVariantList({54, false, false}));
        QCOMPARE(view->paging()->rows()->length(), 10);
        // Rows arrive unticked.
        QCOMPARE(rowField(view, 0, "selected"), QVariant(false));
        // Rows are looked at through their widgets, so the last one needed is scrolled into view
        // and the events are processed before rendererAt() is used.
        view->list()->ensureIndexIsVisible(2);
        QCoreApplication::processEvents();
        QCOMPARE(listedTexts(view->list()->rendererAt(0)),
                 QStringList{"Date range 1: " + day(-40) + " - " + day(-30) + " [flagged]"});
        // Numbered from 1 within each row; only the ranges already over are flagged.
        QWidget* three = view->list()->rendererAt(1);
        QCOMPARE(listedTexts(three),
                 QStringList({"Date range 1: " + day(-34) + " - " + day(-24) + " [flagged]",
                              "Date range 2: " + day(-20) + " - " + day(-10) + " [flagged]",
                              "Date range 3: " + day(-6) + " - " + day(4)}));
        // An entry is named by the period of its ranges, not by its id.
        QCOMPARE(three->findChild<QLabel*>("lblEntry")->text(),
                 "Postcard from " + day(-34) + " to " + day(4));
        // The labels come in range order: the first range ended 24 days ago and is drawn red and
        // bold, the third runs until four days from now and is not.
        const QList<QLabel*> ranges = three->findChildren<QLabel*>("lblListed");
        QVERIFY(drawnRedBold(ranges.at(0)));
        QVERIFY(!drawnRedBold(ranges.at(2)));
        QCOMPARE(listedTexts(view->list()->rendererAt(2)).first(),
                 "Date range 1: " + day(-28) + " - " + day(-18) + " [flagged]");

        // Ticks on pages 1 and 3 are approved together.
        tick(view, 0);
        QVERIFY(markBarShown(view));
        t->app->screenshot("PostCardClientView");
        // Pages hold ten rows, so 25 rows means that three pages are loaded, the last with five.
        // Row 22 is on that page, and the ids run on from 2601, which makes it 2623.
        QVERIFY(pageIn(view, 25));
        QCOMPARE(pagingOf(t->calls("GetEntryPostcard").last().arguments).PageIndex, 3);
        tick(view, 22);
        // Counter requests are compared with the number seen so far, so any made earlier do not
        // matter.
        const int countersBefore = t->calls("GetDashboardInfoStats").size();
        QTest::mouseClick(button(view, "btnMark"), Qt::LeftButton);
        QVERIFY(t->waitForCalls("SetEntryPostcardStatus"));
        QCOMPARE(t->calls("SetEntryPostcardStatus").first().arguments,
                 QVariantList({QVariantList{2601, 2623}, true}));
        // Page 1 again without the approved entry, then the counters, so the menu's badge
        // follows.
        QVERIFY(t->waitForCalls("GetDashboardInfoStats", countersBefore + 1));
        QVERIFY(settled(view));
        QCOMPARE(pagingOf(t->calls("GetEntryPostcard").last().arguments).PageIndex, 1);
        // Nine rows, not ten: the approved entry drops out of page 1 and nothing moves up from
        // page 2. The other approved entry was on page 3 and does not affect this count.
        QCOMPARE(view->paging()->rows()->length(), 9);
        QCOMPARE(rowField(view, 0, "Id"), QVariant(2602));
        // The reload has also cleared the ticks, so the bar with the mark button is hidden again.
        QVERIFY(!markBarShown(view));

        // The switch asks for the approved entries; taking an approval back reloads them.
        QTest::mouseClick(button(view, "btnShowAll"), Qt::LeftButton);
        QVERIFY(settled(view));
        QCOMPARE(t->calls("GetEntryPostcard").last().arguments.value(1), QVariant(true));
        // The entry approved a moment ago is among them.
        QCOMPARE(rowField(view, 0, "Id"), QVariant(2601));
        tick(view, 0);
        // Taken before the click, so that the wait below is met by the reload that follows the
        // status change and not by an earlier load.
        const int loads = t->calls("GetEntryPostcard").size();
        QTest::mouseClick(button(view, "btnUnmark"), Qt::LeftButton);
        QVERIFY(t->waitForCalls("SetEntryPostcardStatus", 2));
        QCOMPARE(t->calls("SetEntryPostcardStatus").last().arguments,
                 QVariantList({QVariantList{2601}, false}));
        QVERIFY(t->waitForCalls("GetEntryPostcard", loads + 1));
        QVERIFY(settled(view));
        QCOMPARE(t->calls("GetEntryPostcard").last().arguments.value(1), QVariant(true));
        // With 2601 back among the pending entries, the approved list starts at 2626, just after
        // the 25 pending ids 2601 to 2625.
        QCOMPARE(rowField(view, 0, "Id"), QVariant(2626));
        // Approving and taking back each ask for the counters, hence two more than before the
        // first mark.
        QVERIFY(t->waitForCalls("GetDashboardInfoStats", countersBefore + 2));

        // The arrow opens the entry; coming back shows page 1 awaiting approval.
        QTest::mouseClick(view->list()->rendererAt(0)->findChild<QPushButton*>("btnDetail"),
                          Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(active()->title(), "PostCard Detail");
        QVERIFY(t->waitForCalls("GetPostcardDetail"));
        QVariantList detail = t->calls("GetPostcardDetail").first().arguments;
        QCOMPARE(detail.value(0), QVariant(54));
        QCOMPARE(detail.value(1), QVariant(2626));
        t->app->navigator()->popView();
        QCoreApplication::processEvents();
        // The list is fetched from the navigator instead of reusing the earlier pointer. Its
        // switch is on again and the request carries false, so switch on means the pending
        // entries.
        auto* again = qobject_cast<SiteListFrame*>(active());
        QVERIFY(again && again->switchOn());
        QVERIFY(settled(again));
        QCOMPARE(t->calls("GetEntryPostcard").last().arguments.value(1), QVariant(false));
        // The entry whose approval was taken back awaits approval again.
        QCOMPARE(Record::from(again->paging()->rows()->getItemAt(0)).value("Id"), QVariant(2601));

        // The menu below counts from the record the refresh brought.
        t->app->navigator()->popView();
        QCoreApplication::processEvents();
        menu = qobject_cast<SiteSubMenu*>(active());
        QVERIFY(menu);
        // The expected count is worked out now, after both status changes, so the badge has to
        // match the final state of the list and not the 90 it started with.
        QCOMPARE(badges(menu).first(), servedCount("PostcardOnReviewedCount"));
    }

    void postcardDetailReminderLines() {
        SiteListFrame* entries = open(*t, "PostCardClientView");
        QVERIFY(settled(entries));
        entries->list()->ensureIndexIsVisible(1);
        QCoreApplication::processEvents();
        QTest::mouseClick(entries->list()->rendererAt(1)->findChild<QPushButton*>("btnDetail"),
                          Qt::LeftButton);
        QCoreApplication::processEvents();
        auto* view = qobject_cast<SiteListFrame*>(active());
        // The comparison with the first list shows that the arrow really opened another screen, as
        // both are SiteListFrame objects and the cast alone would succeed for either.
        QVERIFY(view && view != entries);
        QVERIFY(settled(view));
        QCOMPARE(t->calls("GetPostcardDetail").first().arguments.value(1), QVariant(2602));
        // The header lists the ranges, unnumbered and uncoloured.
        QCOMPARE(view->findChild<QLabel*>("lblDateRanges")->text(),
                 QStringList({day(-34) + " - " + day(-24), day(-20) + " - " + day(-10),
                              day(-6) + " - " + day(4)})
                     .join('\n'));
        QCOMPARE(view->paging()->rows()->length(), 10);

        // Three reminders, none (and no address), ten, and a recipient without its list.
        const QStringList reminders{"Rabies booster", "DHPP booster", "Annual exam"};
        view->list()->ensureIndexIsVisible(0);
        QCoreApplication::processEvents();
        QWidget* three = view->list()->rendererAt(0);
        QStringList lines = listedTexts(three);
        QCOMPARE(lines.size(), 8);
        // Reminder n is due 7 + 3n days from today: 10, 13 and 16 days for the three. The first
        // arg() fills both %1 markers, and the two-argument one then fills %2 and %3 together. The
        // lines up to the eighth are dashes.
        for (int n = 1; n <= 3; ++n)
            QCOMPARE(lines.at(n - 1), QString("Due Date R %1: %2 | Descr R %1: %3")
                                          .arg(n)
                                          .arg(day(7 + 3 * n), reminders.at(n - 1)));
        QCOMPARE(lines.at(3), "Due Date R 4: - | Descr R 4: -");
        QCOMPARE(lines.at(7), "Due Date R 8: - | Descr R 8: -");
        t->app->screenshot("PostcardDetailView");
        view->list()->ensureIndexIsVisible(1);
        QCoreApplication::processEvents();
        QWidget* none = view->list()->rendererAt(1);
        // A missing address is shown as a dash, in the same way as an empty reminder line.
        QCOMPARE(none->findChild<QLabel*>("lblEmail")->text(), "-");
        lines = listedTexts(none);
        QCOMPARE(lines.size(), 8);
        QCOMPARE(lines.first(), "Due Date R 1: - | Descr R 1: -");
        view->list()->ensureIndexIsVisible(2);
        QCoreApplication::processEvents();
        lines = listedTexts(view->list()->rendererAt(2));
        QCOMPARE(lines.size(), 8);
        // This recipient has ten reminders, but the row stops at the eighth. The recipients of a
        // batch, tested in recipientBatches(), show all ten.
        QCOMPARE(lines.last(), "Due Date R 8: " + day(33) + " | Descr R 8: Senior blood panel");
        view->list()->ensureIndexIsVisible(7);
        QCoreApplication::processEvents();
        // A record that lacks the reminder list altogether has to draw the same eight dashed lines
        // as one with an empty list.
        QCOMPARE(listedTexts(view->list()->rendererAt(7)), blankReminders());
        // The next page of recipients comes on scrolling.
        QVERIFY(pageIn(view, 14));
        QCOMPARE(pagingOf(t->calls("GetPostcardDetail").last().arguments).PageIndex, 2);
    }

    void recipientBatches() {
        SiteListFrame* view = open(*t, "PostcardRevipientView");
        QVERIFY(settled(view));
        QVariantList sent = t->calls("GetPostcardRecipientGroups").first().arguments;
        sent.removeLast();
        QCOMPARE(sent, QVariantList({54, false, false}));
        QCOMPARE(rowField(view, 0, "BatchId"), QVariant(4101));
        tick(view, 0);
        t->app->screenshot("PostcardRevipientView");
        QVERIFY(pageIn(view, 20));
        // Back to the top first: the rows between have not been drawn yet.
        view->list()->setVerticalScrollPosition(0);
        QCoreApplication::processEvents();
        // Row 12 is on the second page. Batch ids run on from 4101, so the two ticks stand for
        // 4101 and 4113, and one call carries both, with the site number in a list of its own.
        tick(view, 12);
        const int countersBefore = t->calls("GetDashboardInfoStats").size();
        QTest::mouseClick(button(view, "btnMark"), Qt::LeftButton);
        QVERIFY(t->waitForCalls("UpdateRecipientStatusReviewByBatchID"));
        QCOMPARE(t->calls("UpdateRecipientStatusReviewByBatchID").first().arguments,
                 QVariantList({QVariantList{54}, QVariantList{4101, 4113}, true}));
        QVERIFY(settled(view));
        QCOMPARE(pagingOf(t->calls("GetPostcardRecipientGroups").last().arguments).PageIndex, 1);
        QCOMPARE(rowField(view, 0, "BatchId"), QVariant(4102));
        // Unlike approving postcard entries, reviewing batches leaves the dashboard counters
        // alone. The wait gives an unwanted request time to appear.
        QTest::qWait(100);
        QCOMPARE(t->calls("GetDashboardInfoStats").size(), countersBefore);

        // The reviewed batches, and a mark taken back there.
        QTest::mouseClick(button(view, "btnShowAll"), Qt::LeftButton);
        QVERIFY(settled(view));
        sent = t->calls("GetPostcardRecipientGroups").last().arguments;
        sent.removeLast();
        // Here the switch turns both flags to true, not just the first one.
        QCOMPARE(sent, QVariantList({54, true, true}));
        // The batch reviewed a moment ago is among them.
        QCOMPARE(rowField(view, 0, "BatchId"), QVariant(4101));
        tick(view, 0);
        QTest::mouseClick(button(view, "btnUnmark"), Qt::LeftButton);
        QVERIFY(t->waitForCalls("UpdateRecipientStatusReviewByBatchID", 2));
        QCOMPARE(t->calls("UpdateRecipientStatusReviewByBatchID").last().arguments,
                 QVariantList({QVariantList{54}, QVariantList{4101}, false}));
        QVERIFY(settled(view));
        // Once 4101 is pending again, the reviewed batches start at 4125. That row serves for the
        // detail below.
        QCOMPARE(rowField(view, 0, "BatchId"), QVariant(4125));

        // A batch's arrow opens its recipients by the batch id as text.
        QTest::mouseClick(view->list()->rendererAt(0)->findChild<QPushButton*>("btnDetail"),
                          Qt::LeftButton);
        QCoreApplication::processEvents();
        auto* detail = qobject_cast<SiteListFrame*>(active());
        QVERIFY(detail);
        QCOMPARE(detail->title(), "PostCard Recipients Detail");
        QVERIFY(t->waitForCalls("GetPostcardRecipientListByBatch"));
        sent = t->calls("GetPostcardRecipientListByBatch").first().arguments;
        sent.removeLast();
        QCOMPARE(sent, QVariantList({54, "4125", false, false}));
        QVERIFY(settled(detail));
        QCOMPARE(detail->paging()->rows()->length(), 10);
        // Every reminder of a recipient is listed: three, none and ten.
        for (const auto& [row, reminders] : QList<QPair<int, int>>{{0, 3}, {1, 0}, {2, 10}}) {
            // Rows are scrolled to one at a time, because each must be drawn before its labels can
            // be counted. There is no padding or cut-off at eight here: no reminders means no
            // lines.
            detail->list()->ensureIndexIsVisible(row);
            QCoreApplication::processEvents();
            QCOMPARE(listedTexts(detail->list()->rendererAt(row)).size(), reminders);
        }
        QCOMPARE(listedTexts(detail->list()->rendererAt(0)).first(), day(10) + ": Rabies booster");
        t->app->screenshot("PostcardRecipientDetailView");
        tick(detail, 0);
        QVERIFY(pageIn(detail, 20));
        // Row 15 is on the second page and has id 6001 + 15 = 6016. The call that follows takes
        // recipient ids only, without the site number.
        tick(detail, 15);
        QTest::mouseClick(button(detail, "btnMark"), Qt::LeftButton);
        QVERIFY(t->waitForCalls("UpdateRecipientStatusReview"));
        QCOMPARE(t->calls("UpdateRecipientStatusReview").first().arguments,
                 QVariantList({QVariantList{6001, 6016}, true}));
        QVERIFY(settled(detail));
        QCOMPARE(rowField(detail, 0, "RecipientId"), QVariant(6002));
        QTest::mouseClick(button(detail, "btnShowAll"), Qt::LeftButton);
        QVERIFY(settled(detail));
        // The switch is at index 2 in this call, since the batch id takes index 1.
        QCOMPARE(t->calls("GetPostcardRecipientListByBatch").last().arguments.value(2),
                 QVariant(true));
        // The recipient reviewed a moment ago is among them.
        QCOMPARE(rowField(detail, 0, "RecipientId"), QVariant(6001));

        // Coming back shows page 1 of the pending batches.
        t->app->navigator()->popView();
        QCoreApplication::processEvents();
        auto* again = qobject_cast<SiteListFrame*>(active());
        QVERIFY(again && again != detail && again->switchOn());
        QVERIFY(settled(again));
        QCOMPARE(t->calls("GetPostcardRecipientGroups").last().arguments.value(1), QVariant(false));

        // A numeric batch id from the row goes out in its decimal text form.
        open(*t, "PostcardRecipientDetailView", RecordTestApp::record({{"BatchId", 4124}}));
        // The new screen is taken from the navigator, with the id given as a number in the record.
        // Two rows show a batch that does not fill its first page.
        auto* shortBatch = qobject_cast<SiteListFrame*>(active());
        QVERIFY(settled(shortBatch));
        QCOMPARE(t->calls("GetPostcardRecipientListByBatch").last().arguments.value(1),
                 QVariant("4124"));
        QCOMPARE(shortBatch->paging()->rows()->length(), 2);
    }

    void mailingAddressesRefreshCounters() {
        SiteSubMenu* menu = openPostcardMenu();
        QVERIFY(menu);
        QCOMPARE(badges(menu), QStringList({"90", "80", "0"}));
        SiteListFrame* view = open(*t, "UpdatedMailingAddressView");
        QVERIFY(settled(view));
        QVariantList sent = t->calls("GetNCOAReport").first().arguments;
        sent.removeLast();
        QCOMPARE(sent, QVariantList({54, false, false}));
        QVERIFY(pageIn(view, 20));
        tick(view, 12);
        // The id is kept before marking, because after the reload index 12 belongs to another row
        // or to none.
        const QVariant marked = rowField(view, 12, "Id");
        const int countersBefore = t->calls("GetDashboardInfoStats").size();
        QTest::mouseClick(button(view, "btnMark"), Qt::LeftButton);
        QVERIFY(t->waitForCalls("UpdateNCOAReportStatus"));
        QCOMPARE(t->calls("UpdateNCOAReportStatus").first().arguments,
                 QVariantList({54, QVariantList{marked}, true}));
        QVERIFY(t->waitForCalls("GetDashboardInfoStats", countersBefore + 1));
        QVERIFY(settled(view));
        // The marked row was on page 2, so page 1 still has its ten rows. The gap shows when page
        // 2 is loaded as well: 19 rows instead of 20.
        QCOMPARE(view->paging()->rows()->length(), 10);
        QCOMPARE(pagingOf(t->calls("GetNCOAReport").last().arguments).PageIndex, 1);
        // The marked row has left the pending rows.
        QVERIFY(pageIn(view, 19));
        for (int i = 0; i < view->paging()->rows()->length(); ++i)
            QVERIFY(rowField(view, i, "Id") != marked);

        // The detail leaves the list as it was.
        tick(view, 0);
        t->app->screenshot("UpdatedMailingAddressView");
        QTest::mouseClick(view->list()->rendererAt(0)->findChild<QPushButton*>("btnDetail"),
                          Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(active()->title(), "Detail Updated Mailing Address");
        // Gathers the text of every label on the detail, captions included, so the check does not
        // depend on the layout. QVERIFY2 prints the name of the field whose value is not shown.
        QStringList shown;
        for (auto* label : active()->findChildren<QLabel*>())
            shown << label->text();
        for (const char* field : {"ClientName", "OldAddress", "NewAddress", "City", "MoveDate"})
            QVERIFY2(shown.contains(rowField(view, 0, field).toString()), field);
        t->app->screenshot("UpdatedMailingAddressDetail");
        // The count, the unchanged view pointer and the tick that is still set together show that
        // closing this detail keeps the list, where the postcard lists ask again for page 1.
        const int loads = t->calls("GetNCOAReport").size();
        t->app->navigator()->popView();
        QCoreApplication::processEvents();
        QCOMPARE(active(), view);
        QTest::qWait(100);
        QCOMPARE(t->calls("GetNCOAReport").size(), loads);
        // The tick is stored under "Selected" in these rows but under "selected" in the postcard
        // entries, so the key has to match the list being read.
        QCOMPARE(rowField(view, 0, "Selected"), QVariant(true));

        // The menu below counts from the record the refresh brought.
        t->app->navigator()->popView();
        QCoreApplication::processEvents();
        menu = qobject_cast<SiteSubMenu*>(active());
        QVERIFY(menu);
        // The changed addresses are the second row of the menu, hence index 1.
        QCOMPARE(badges(menu).at(1), servedCount("NCOAReportCount"));
    }
};

// Supplies main() with the application object that the widgets need. The .moc include after it is
// required because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestAgeChartAndPostcards)
#include "tst_AgeChartAndPostcards.moc"
