/*
 * Runs the age and species statistics screens through one set of checks, as both are
 * PatientStatisticViews that differ in operation, title and arguments. A tap on a slice or a list
 * row sends its label as the filter of the next level; a choice on the second level opens a paged
 * list of patients. The scripted handlers build their answers from the request, so the labels on
 * screen show which filter was sent. Screens are opened by name, so the views must be registered
 * before a Report is built.
 */
#include "ReportTestSupport.h"
#include "helper/viewerbase/PagedListController.h"
#include "helper/viewerbase/RetryButton.h"
#include "view/halverns/report/ReportRowRenderer.h"
#include "view/halverns/report/animalage/AnimalAgeStaticView.h"
#include "view/halverns/report/animalspecies/AnimalSpeciesStaticView.h"
#include "view/halverns/report/animalspecies/AnimalStaticSpeciesItemRenderer.h"

#include <QLabel>

using namespace reporttest;

namespace {

const QString kPatients = QStringLiteral("GetPatientListByStatisticParam");

// Level 1: three categories; level 2: the two within the one asked.
QVariant levels(const GatewayCall& call) {
    // The request object is the second argument of the call. Its first filter entry becomes the
    // prefix of the second-level labels: "Adult" gives "Adult A" with 1, "Adult B" with 7 and
    // "Adult C" with 0. The zero is there to check that the list keeps it.
    const ReportParamVo asked = call.arguments.value(1).value<ReportParamVo>();
    if (asked.Level == 1)
        return RecordTestApp::envelope(
            QVariantList{point("Young", 1), point("Adult", 1), point("Senior", 1)});
    const QString within = asked.Filter.toList().value(0).toString();
    return RecordTestApp::envelope(
        QVariantList{point(within + " A", 1), point(within + " B", 7), point(within + " C", 0)});
}

// Two pages of patients, counted from 1.
QVariant patients(const GatewayCall& call) {
    // The page index is read from the fifth argument. Page 1 gives 15 rows with PatientId 100 to
    // 114, a full page; another page gives 3, so page 2 runs from 200 to 202 and both together
    // make 18. Ids that depend on the page would expose a page loaded twice.
    const int page = call.arguments.value(4).value<PaginationVo>().PageIndex;
    QVariantList rows;
    for (int i = 0; i < (page == 1 ? 15 : 3); ++i)
        rows << RecordTestApp::record({{"PatientId", page * 100 + i},
                                       {"Id", 900 + i},
                                       {"Name", QStringLiteral("Pet %1").arg(page * 100 + i)},
                                       {"Species", "Canine"},
                                       {"Breed", "Beagle"},
                                       {"OwnerName", "Anna Berg"},
                                       {"Email", "anna@example.com"},
                                       {"Birthday", "04/02/2019"}});
    return RecordTestApp::envelope(rows, true, {}, 2);
}

// One table for both screens. patientTexts holds the three text arguments of the patient call in
// order: after choosing "Adult" and then "Adult B", the age screen sends "Adult B", "", "Adult",
// and the species screen "Adult", "Adult B", "". marks tells whether the level's rows carry an
// isParent field.
void members() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("patientTexts");
    QTest::addColumn<bool>("marks");
    QTest::newRow("age") << "AnimalAgeStaticView"
                         << "GetPatientStatisticByAge"
                         << "Animal Age Statistics" << QStringList({"Adult B", "", "Adult"})
                         << false;
    QTest::newRow("species") << "AnimalSpeciesStaticView"
                             << "GetPatientStatisticBySpecies"
                             << "Animal Species Statistics" << QStringList({"Adult", "Adult B", ""})
                             << true;
}

// Opens either screen at level 1 by its registered name. The operation is kept because asked()
// needs it to find the latest statistics request.
struct Report : OpenedReport<PatientStatisticView> {
    Report(const QString& name, const QString& operation)
        : operation(operation) {
        app.script("ReportService", operation, levels);
        app.script("ReportService", kPatients, patients);
        open(name, 1);
    }
    ReportParamVo asked() {
        // last() needs at least one recorded call. After a tap, wait for the new call first, or
        // the previous request is read again.
        return app.calls(operation).last().arguments.value(1).value<ReportParamVo>();
    }
    QString operation;
};

} // namespace

class TestPatientStatistics : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and each data row, so the names are known
    // whenever a Report opens a screen by name.
    void init() {
        toolkit::ViewRegistry::add<AnimalAgeStaticView>("AnimalAgeStaticView");
        toolkit::ViewRegistry::add<AnimalSpeciesStaticView>("AnimalSpeciesStaticView");
    }
    void cleanup() { FrameTestApp::flushDeletes(); }

    void drillsTwiceToThePatients_data() { members(); }
    void drillsTwiceToThePatients() {
        QFETCH(QString, screen);
        QFETCH(QString, operation);
        QFETCH(QString, title);
        QFETCH(QStringList, patientTexts);
        QFETCH(bool, marks);
        Report report(screen, operation);
        QCOMPARE(report.screen->title(), title);
        QCOMPARE(report.asked().Level, 1);
        QCOMPARE(report.asked().Filter.toList(), QVariantList{"Unknown"});
        // Three equal totals of 1 give 33% each; the shares are rounded one by one and need not
        // add up to 100.
        QCOMPARE(sliceLabels(report.screen->chartPanel()),
                 QStringList({"Young\n1 (33%)", "Adult\n1 (33%)", "Senior\n1 (33%)"}));
        QCOMPARE(Record::from(report.screen->frame()->rows(1).first()).contains("isParent"), marks);
        report.app.app->screenshot("Report_" + screen + "_level1");

        ChartTaps::tap(report.screen->chartPanel(),
                       ChartTaps::sliceAt(report.screen->chartPanel(), 1));
        // The arrival of the call does not mean that its answer is drawn, so the level is waited
        // for as well before the chart is read.
        QVERIFY(report.app.waitForCalls(operation, 2));
        QVERIFY(waitShown(report.screen->frame(), 2));
        QCOMPARE(report.asked().Level, 2);
        QCOMPARE(report.asked().Filter.toList(), QVariantList{"Adult"});
        // The total is 8, so 1 is 12.5% and 7 is 87.5%, rounded up to 13% and 88%. mid(0, 2)
        // leaves the slice that counts 0 out of the comparison.
        QCOMPARE(sliceLabels(report.screen->chartPanel()).mid(0, 2),
                 QStringList({"Adult A\n1 (13%)", "Adult B\n7 (88%)"}));
        // On the second level the species rows carry isParent as false, yet a row there can still
        // be tapped to reach the patients.
        if (marks)
            QCOMPARE(Record::from(report.screen->frame()->rows(2).first()).value("isParent"),
                     QVariant(false));
        report.app.app->screenshot("Report_" + screen + "_level2");

        // In the list a row drills as its slice; a 0 stays listed.
        QTest::mouseClick(report.screen->bar()->listButton(), Qt::LeftButton);
        QCOMPARE(report.screen->levelRows()->length(), 3);
        report.screen->levelList()->ensureIndexIsVisible(2);
        QCoreApplication::processEvents();
        auto* zero = qobject_cast<ReportRowRenderer*>(report.screen->levelList()->rendererAt(2));
        QCOMPARE(zero->message()->text(), "Total: 0");
        report.app.app->screenshot("Report_" + screen + "_level2_list");
        // Row 1 is "Adult B", the choice that patientTexts expects in the arguments below.
        FrameTestApp::tapRow(report.screen->levelList(), 1);
        QVERIFY(report.app.waitForCalls(kPatients));
        QTRY_COMPARE(report.screen->currentState(), "detail");
        const GatewayCall page = report.app.calls(kPatients).first();
        QCOMPARE(page.arguments.value(0).toInt(), 54);
        QCOMPARE(
            QStringList({page.arguments.value(1).toString(), page.arguments.value(2).toString(),
                         page.arguments.value(3).toString()}),
            patientTexts);
        QCOMPARE(page.arguments.value(4).value<PaginationVo>().PageIndex, 1);
        QCOMPARE(page.arguments.value(4).value<PaginationVo>().PageSize, 15);
        QVERIFY(!report.screen->bar()->isVisible());
        report.screen->detailList()->ensureIndexIsVisible(0);
        QCoreApplication::processEvents();
        // The list's renderer holds the patient's own renderer as a child, so it is searched for
        // and not cast.
        auto* patient = report.screen->detailList()
                            ->rendererAt(0)
                            ->findChild<AnimalStaticSpeciesItemRenderer*>();
        QVERIFY(patient);
        // The first row of page 1 has index 0 and so the name "Pet 100".
        QCOMPARE(patient->lines()[0]->text(), "Pet 100");
        QCOMPARE(patient->lines()[2]->text(), "Birthday: 04/02/2019");
        report.app.app->screenshot("Report_" + screen + "_patients");

        // Every page once, none beyond the last.
        report.screen->patients()->nextPage();
        QVERIFY(report.app.waitForCalls(kPatients, 2));
        // 15 rows of page 1 and 3 of page 2: the second page is added to the first and does not
        // replace it.
        QTRY_COMPARE(report.screen->patients()->rows()->length(), 18);
        QCOMPARE(
            report.app.calls(kPatients).last().arguments.value(4).value<PaginationVo>().PageIndex,
            2);
        report.screen->patients()->nextPage();
        // A call that should not be sent cannot be waited for, so a short pause gives it time to
        // be recorded before the count is compared.
        QTest::qWait(100);
        QCOMPARE(report.app.calls(kPatients).size(), 2);

        // Back: the second level as last chosen, then the first, without asking.
        const int asked = int(report.app.calls(operation).size());
        QTest::mouseClick(report.screen->btnBack(), Qt::LeftButton);
        QCOMPARE(report.screen->currentState(), "list");
        QCOMPARE(report.screen->level(), 2);
        QTest::mouseClick(report.screen->btnBack(), Qt::LeftButton);
        QCOMPARE(report.screen->level(), 1);
        QCOMPARE(int(report.app.calls(operation).size()), asked);
        // At the first level there is nothing left to go back to within the screen, so this click
        // leaves it and one view remains in the navigator.
        QTest::mouseClick(report.screen->btnBack(), Qt::LeftButton);
        QTRY_COMPARE(report.app.app->navigator()->length(), 1);
    }

    void aLatePageAfterGoingBackStaysOut() {
        Report report("AnimalAgeStaticView", "GetPatientStatisticByAge");
        ChartTaps::tap(report.screen->chartPanel(),
                       ChartTaps::sliceAt(report.screen->chartPanel(), 0));
        QVERIFY(waitShown(report.screen->frame(), 2));
        // Set once level 2 is shown, so the delay falls on the patient call. The wait of 1000
        // below outlasts the 700, and the late page must then not switch the chart back to the
        // patient list.
        delayCalls(report.app, 700, 1);
        ChartTaps::tap(report.screen->chartPanel(),
                       ChartTaps::sliceAt(report.screen->chartPanel(), 1));
        QVERIFY(report.app.waitForCalls(kPatients));
        QTest::mouseClick(report.screen->btnBack(), Qt::LeftButton);
        QTest::qWait(1000);
        QCOMPARE(report.screen->currentState(), "chart");
        QCOMPARE(report.screen->level(), 2);
    }

    void aFailedLevelKeepsTheOneShown() {
        Report report("AnimalSpeciesStaticView", "GetPatientStatisticBySpecies");
        // The fault replaces the answer after level 1 has loaded, so the drill to "Senior" is the
        // call that fails.
        report.app.scriptFault("ReportService", "GetPatientStatisticBySpecies", "no statistics");
        ChartTaps::tap(report.screen->chartPanel(),
                       ChartTaps::sliceAt(report.screen->chartPanel(), 2));
        QTRY_VERIFY(Alert::alert);
        FrameTestApp::answerAlert();
        // A failed drill leaves both level and filter as they were. Moving them before the answer
        // arrives would leave the chart of level 1 under the filter of level 2.
        QCOMPARE(report.screen->level(), 1);
        QCOMPARE(report.screen->selectedFilter(), "Unknown");
        QVERIFY(report.screen->retryButton()->isVisible());
        report.app.script("ReportService", "GetPatientStatisticBySpecies", levels);
        QTest::mouseClick(report.screen->retryButton(), Qt::LeftButton);
        QVERIFY(waitShown(report.screen->frame(), 2));
        // Retry repeats the request that failed, with "Senior", and not the one for the level
        // still on screen.
        QCOMPARE(report.asked().Filter.toList(), QVariantList{"Senior"});
    }
};

QTEST_MAIN(TestPatientStatistics)
#include "tst_PatientStatistics.moc"
