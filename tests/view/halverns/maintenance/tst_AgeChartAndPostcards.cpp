// CTest cases: chartLevelsAndBack slicePercentages tapsWhileALevelLoads postcardEntries
// postcardDetailReminderLines recipientBatches mailingAddressesRefreshCounters
#include "ChartTaps.h"
#include "SiteListTestSupport.h"
#include "helper/chart/ChartBuilder.h"
#include "view/halverns/dailyoverview/activeage/ActivePatientByAge.h"
#include "view/halverns/maintenance/SiteMaintenanceCatalog.h"
#include "vo/halverns/ReportParamVo.h"

#include <QLabel>
#include <QPieSeries>
#include <QPieSlice>

using namespace sitelist;

namespace {

QStringList sliceTexts(ChartPanel* panel) {
    QStringList texts;
    if (QPieSeries* pie = ChartTaps::pie(panel))
        for (QPieSlice* slice : pie->slices())
            texts << ChartBuilder::sliceText(slice);
    return texts;
}

ReportParamVo parametersOf(const GatewayCall& call) {
    return call.arguments.value(1).value<ReportParamVo>();
}

QStringList listedTexts(QWidget* row) {
    QStringList texts;
    for (auto* label : row->findChildren<QLabel*>("lblListed"))
        texts << label->text() + (label->property("flagged").toBool() ? " [flagged]" : "");
    return texts;
}

} // namespace

// The age chart, the postcard data and recipients and the changed addresses, driven through
// their widgets against the stand-in.
class TestAgeChartAndPostcards : public QObject {
    Q_OBJECT

    std::unique_ptr<RecordTestApp> t;

    toolkit::View* active() { return t->app->navigator()->activeView(); }
    ActivePatientByAge* openChart() {
        t->app->navigator()->pushView<toolkit::View>();
        return t->openNamed<ActivePatientByAge>("ActivePatientByAge");
    }

private slots:
    void init() {
        t = std::make_unique<RecordTestApp>();
        SiteMaintenanceCatalog::registerScreens();
    }
    void cleanup() { t.reset(); }

    void chartLevelsAndBack() {
        ActivePatientByAge* chart = openChart();
        QVERIFY(t->waitForCalls("GetPatientStatisticByAge"));
        const ReportParamVo first = parametersOf(t->calls("GetPatientStatisticByAge").first());
        QCOMPARE(first.Level, 1);
        QCOMPARE(first.Filter, QVariantList{"Unknown"});
        QTRY_COMPARE(sliceTexts(chart->chartPanel()).size(), 4);
        const QStringList ageGroups = sliceTexts(chart->chartPanel());
        QCOMPARE(ageGroups.first(), "0-1 years\n125 (13%)");
        t->app->screenshot("ActivePatientByAge_ageGroups");

        ChartTaps::tap(chart->chartPanel(), ChartTaps::sliceAt(chart->chartPanel(), 0));
        QVERIFY(t->waitForCalls("GetPatientStatisticByAge", 2));
        const ReportParamVo second = parametersOf(t->calls("GetPatientStatisticByAge").last());
        QCOMPARE(second.Level, 2);
        QCOMPARE(second.Filter, QVariantList{"0-1 years"});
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
        sent.removeLast();
        QCOMPARE(sent, QVariantList({54, "Feline", "", "0-1 years"}));
        QVERIFY(settled(detail));
        QCOMPARE(detail->paging()->rows()->length(), 15);
        t->app->screenshot("ActivePatientByAgeDetail");
        // One page only: the end of the list asks nothing more.
        detail->list()->setVerticalScrollPosition(detail->list()->maxScrollPosition());
        QTest::qWait(100);
        QCOMPARE(t->calls("GetPatientListByStatisticParam").size(), 1);

        t->app->navigator()->popView();
        QCoreApplication::processEvents();
        QCOMPARE(active(), chart);
        QCOMPARE(chart->level(), 2);
        const int asked = t->calls("GetPatientStatisticByAge").size();
        QTest::mouseClick(chart->btnBack(), Qt::LeftButton);
        QCOMPARE(chart->level(), 1);
        QCOMPARE(sliceTexts(chart->chartPanel()), ageGroups);
        QCOMPARE(t->calls("GetPatientStatisticByAge").size(), asked);
        QTest::mouseClick(chart->btnBack(), Qt::LeftButton);
        QCoreApplication::processEvents();
        QVERIFY(active() != chart);
    }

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
        if (ageGroup >= 0) {
            ChartTaps::tap(chart->chartPanel(), ChartTaps::sliceAt(chart->chartPanel(), ageGroup));
            QTRY_COMPARE(chart->level(), 2);
            QTRY_VERIFY(sliceTexts(chart->chartPanel()).value(0).startsWith("Canine"));
        }
        QCOMPARE(sliceTexts(chart->chartPanel()).value(slice), label);
    }

    void tapsWhileALevelLoads() {
        ActivePatientByAge* chart = openChart();
        QTRY_COMPARE(sliceTexts(chart->chartPanel()).size(), 4);
        // The species come late: a second tap meanwhile opens nothing.
        t->fixture->server().injectFault("*", StandinFault::delay(500, 1));
        ChartTaps::tap(chart->chartPanel(), ChartTaps::sliceAt(chart->chartPanel(), 0));
        QCOMPARE(chart->level(), 1);
        ChartTaps::tap(chart->chartPanel(), ChartTaps::sliceAt(chart->chartPanel(), 1));
        QCOMPARE(active(), chart);
        QTRY_COMPARE(chart->level(), 2);
        QCOMPARE(chart->selectedFilter(), "0-1 years");
        QCOMPARE(t->calls("GetPatientStatisticByAge").size(), 2);
    }

    void postcardEntries() {
        t->script("PostCardServices", "GetEntryPostcard", [](const GatewayCall& call) {
            const int page = pagingOf(call.arguments).PageIndex;
            QVariantList rows;
            for (int i = 0; i < 10; ++i) {
                QVariantList dates;
                for (int d = 0; d < (i == 0 ? 3 : 1); ++d)
                    dates << RecordTestApp::record(
                        {{"StartDate", QString("01/0%1/2027").arg(d + 1)},
                         {"EndDate", QString("02/0%1/2027").arg(d + 1)},
                         {"IsOverdue", d == 1}});
                rows << RecordTestApp::record({{"Id", page * 100 + i},
                                               {"HospitalId", 54},
                                               {"Dates", dates},
                                               {"selected", true}});
            }
            return RecordTestApp::envelope(rows, true, {}, 3);
        });
        SiteListFrame* view = open(*t, "PostCardClientView");
        QVERIFY(t->waitForCalls("GetEntryPostcard"));
        QVERIFY(settled(view));
        QVariantList sent = t->calls("GetEntryPostcard").first().arguments;
        sent.removeLast();
        QCOMPARE(sent, QVariantList({54, false, false}));
        // Rows arrive unticked whatever the server says.
        QCOMPARE(rowField(view, 0, "selected"), QVariant(false));
        view->list()->ensureIndexIsVisible(1);
        QCoreApplication::processEvents();
        QCOMPARE(listedTexts(view->list()->rendererAt(0)),
                 QStringList({"Date Range 1 : 01/01/2027 - 02/01/2027",
                              "Date Range 2 : 01/02/2027 - 02/02/2027 [flagged]",
                              "Date Range 3 : 01/03/2027 - 02/03/2027"}));
        QCOMPARE(listedTexts(view->list()->rendererAt(1)),
                 QStringList{"Date Range 1 : 01/01/2027 - 02/01/2027"});

        tick(view, 0);
        QVERIFY(markBarShown(view));
        t->app->screenshot("PostCardClientView");
        QVERIFY(pageIn(view, 30));
        tick(view, 25);
        const int countersBefore = t->calls("GetDashboardInfoStats").size();
        QTest::mouseClick(button(view, "btnMark"), Qt::LeftButton);
        QVERIFY(t->waitForCalls("SetEntryPostcardStatus"));
        QCOMPARE(t->calls("SetEntryPostcardStatus").first().arguments,
                 QVariantList({QVariantList{100, 305}, true}));
        // Page 1 again, then the counters, so the menu's badge follows.
        QVERIFY(t->waitForCalls("GetDashboardInfoStats", countersBefore + 1));
        QVERIFY(settled(view));
        QCOMPARE(view->paging()->rows()->length(), 10);
        QCOMPARE(pagingOf(t->calls("GetEntryPostcard").last().arguments).PageIndex, 1);

        // The switch asks for the approved entries.
        QTest::mouseClick(button(view, "btnShowAll"), Qt::LeftButton);
        QVERIFY(settled(view));
        QCOMPARE(t->calls("GetEntryPostcard").last().arguments.value(1), QVariant(true));

        // The arrow opens the entry; coming back shows page 1 awaiting approval.
        QTest::mouseClick(view->list()->rendererAt(0)->findChild<QPushButton*>("btnDetail"),
                          Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(active()->title(), "PostCard Detail");
        QVERIFY(t->waitForCalls("GetPostcardDetail"));
        QVariantList detail = t->calls("GetPostcardDetail").first().arguments;
        QCOMPARE(detail.value(0), QVariant(54));
        QCOMPARE(detail.value(1), QVariant(100));
        t->app->navigator()->popView();
        QCoreApplication::processEvents();
        auto* again = qobject_cast<SiteListFrame*>(active());
        QVERIFY(again && again->switchOn());
        QVERIFY(settled(again));
        QCOMPARE(t->calls("GetEntryPostcard").last().arguments.value(1), QVariant(false));
    }

    void postcardDetailReminderLines() {
        t->script("PostCardServices", "GetPostcardDetail", [](const GatewayCall&) {
            QVariantList rows;
            for (int count : {3, 10}) {
                QVariantList items;
                for (int i = 1; i <= count; ++i)
                    items << RecordTestApp::record(
                        {{"DueDate", QString("03/%1/2027").arg(i, 2, 10, QChar('0'))},
                         {"Description", QString("Item %1").arg(i)}});
                rows << RecordTestApp::record({{"ClientName", "Client"},
                                               {"Email", count == 3 ? "" : "a@b.c"},
                                               {"Items", items}});
            }
            return RecordTestApp::envelope(rows);
        });
        open(*t, "PostcardDetailView",
             RecordTestApp::record(
                 {{"Id", 2601},
                  {"HospitalId", 54},
                  {"Dates", QVariantList{RecordTestApp::record({{"StartDate", "01/01/2027"},
                                                                {"EndDate", "02/01/2027"},
                                                                {"IsOverdue", true}})}}}));
        auto* view = qobject_cast<SiteListFrame*>(active());
        QVERIFY(settled(view));
        QCOMPARE(view->findChild<QLabel*>("lblDateRanges")->text(), "01/01/2027 - 02/01/2027");
        view->list()->ensureIndexIsVisible(1);
        QCoreApplication::processEvents();
        QWidget* three = view->list()->rendererAt(0);
        const QStringList lines = listedTexts(three);
        QCOMPARE(lines.size(), 8);
        QCOMPARE(lines.at(0), "Due Date R 1: 03/01/2027 | Descr R 1: Item 1");
        QCOMPARE(lines.at(3), "Due Date R 4: - | Descr R 4: -");
        QCOMPARE(lines.at(7), "Due Date R 8: - | Descr R 8: -");
        QCOMPARE(three->findChild<QLabel*>("lblEmail")->text(), "-");
        view->list()->ensureIndexIsVisible(1);
        QCoreApplication::processEvents();
        const QStringList ten = listedTexts(view->list()->rendererAt(1));
        QCOMPARE(ten.size(), 8);
        QCOMPARE(ten.last(), "Due Date R 8: 03/08/2027 | Descr R 8: Item 8");
        t->app->screenshot("PostcardDetailView");
    }

    void recipientBatches() {
        t->script("PostCardServices", "GetPostcardRecipientGroups", pages("BatchId", 1200, 2));
        SiteListFrame* view = open(*t, "PostcardRevipientView");
        QVERIFY(settled(view));
        QVariantList sent = t->calls("GetPostcardRecipientGroups").first().arguments;
        sent.removeLast();
        QCOMPARE(sent, QVariantList({54, false, false}));
        tick(view, 1);
        t->app->screenshot("PostcardRevipientView");
        const int countersBefore = t->calls("GetDashboardInfoStats").size();
        QTest::mouseClick(button(view, "btnUnmark"), Qt::LeftButton);
        QVERIFY(t->waitForCalls("UpdateRecipientStatusReviewByBatchID"));
        QCOMPARE(t->calls("UpdateRecipientStatusReviewByBatchID").first().arguments,
                 QVariantList({QVariantList{54}, QVariantList{1201}, false}));
        QVERIFY(settled(view));
        QTest::qWait(100);
        QCOMPARE(t->calls("GetDashboardInfoStats").size(), countersBefore);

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
        QCOMPARE(sent, QVariantList({54, "1200", false, false}));
        QVERIFY(settled(detail));
        t->app->screenshot("PostcardRecipientDetailView");
        if (detail->paging()->rows()->length() > 0) {
            tick(detail, 0);
            QTest::mouseClick(button(detail, "btnMark"), Qt::LeftButton);
            QVERIFY(t->waitForCalls("UpdateRecipientStatusReview"));
            QCOMPARE(t->calls("UpdateRecipientStatusReview").first().arguments,
                     QVariantList({QVariantList{rowField(detail, 0, "RecipientId")}, true}));
        }
        QTest::mouseClick(button(detail, "btnShowAll"), Qt::LeftButton);
        QVERIFY(settled(detail));
        QCOMPARE(t->calls("GetPostcardRecipientListByBatch").last().arguments.value(2),
                 QVariant(true));
    }

    void mailingAddressesRefreshCounters() {
        t->script("MailingAddressServices", "GetNCOAReport", pages("Id", 2800));
        SiteListFrame* view = open(*t, "UpdatedMailingAddressView");
        QVERIFY(settled(view));
        QVariantList sent = t->calls("GetNCOAReport").first().arguments;
        sent.removeLast();
        QCOMPARE(sent, QVariantList({54, false, false}));
        QVERIFY(pageIn(view, 20));
        tick(view, 12);
        t->app->screenshot("UpdatedMailingAddressView");
        const int countersBefore = t->calls("GetDashboardInfoStats").size();
        QTest::mouseClick(button(view, "btnMark"), Qt::LeftButton);
        QVERIFY(t->waitForCalls("UpdateNCOAReportStatus"));
        QCOMPARE(t->calls("UpdateNCOAReportStatus").first().arguments,
                 QVariantList({54, QVariantList{2902}, true}));
        QVERIFY(t->waitForCalls("GetDashboardInfoStats", countersBefore + 1));
        QVERIFY(settled(view));
        QCOMPARE(view->paging()->rows()->length(), 10);

        // The detail leaves the list as it was.
        tick(view, 0);
        QTest::mouseClick(view->list()->rendererAt(0)->findChild<QPushButton*>("btnDetail"),
                          Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(active()->title(), "Detail Updated Mailing Address");
        t->app->screenshot("UpdatedMailingAddressDetail");
        const int loads = t->calls("GetNCOAReport").size();
        t->app->navigator()->popView();
        QCoreApplication::processEvents();
        QCOMPARE(active(), view);
        QTest::qWait(100);
        QCOMPARE(t->calls("GetNCOAReport").size(), loads);
        QCOMPARE(rowField(view, 0, "Selected"), QVariant(true));
    }
};

QTEST_MAIN(TestAgeChartAndPostcards)
#include "tst_AgeChartAndPostcards.moc"
