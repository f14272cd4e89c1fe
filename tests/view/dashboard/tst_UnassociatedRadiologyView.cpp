/*
 * Walks the unassociated radiology screen through one session against a fresh test app: the first
 * query, a mark press with nothing ticked, a mark press with a ticked study, and a press of the
 * show button. The steps depend on one another, because the recorded calls are not cleared in
 * between and the expected query totals run from one to two to three.
 */
#include "../record/RecordTestApp.h"
#include "DashboardTestSupport.h"
#include "helper/viewerbase/PagedListController.h"
#include "toolkit/ArrayCollection.h"
#include "view/dashboard/radiology/RecentlyRadiologyItemRenderer.h"
#include "view/dashboard/radiology/UnassociatedRadiologyView.h"

#include <QPushButton>

using dashboardtest::field;
using dashboardtest::fieldOfEach;

class TestUnassociatedRadiologyView : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<RecordTestApp> t;

private slots:
    void init() { t = std::make_unique<RecordTestApp>(); }
    void cleanup() { t.reset(); }

    void queriesThirtyDaysAndArchivesTickedStudies() {
        auto* view = t->app->push<UnassociatedRadiologyView>();
        QVERIFY(t->waitForCalls("GetRadiologyExamByUnassociatedPet"));
        QTRY_VERIFY(!view->paging()->isLoading());
        QCOMPARE(view->title(), "Unassociated Radiology");
        const QVariantList args = t->calls("GetRadiologyExamByUnassociatedPet").first().arguments;
        QCOMPARE(args.mid(0, 4), QVariantList({54, 30, false, false}));
        QCOMPARE(field(args.value(4), "PageIndex").toInt(), 1);
        QCOMPARE(field(args.value(4), "PageSize").toInt(), 10);
        QVERIFY(view->paging()->rows()->length() > 0);
        t->app->screenshot("UnassociatedRadiologyView");

        // Nothing is ticked yet, so this press must end in the prompt; the alert is answered
        // before the test ticks a row.
        QTest::mouseClick(view->findChild<QPushButton*>("btnMark"), Qt::LeftButton);
        QVERIFY(Alert::alert);
        QCOMPARE(Alert::alert->text(), "Please check your item to mark as reviewed");
        FrameTestApp::answerAlert();

        QVERIFY(
            dashboardtest::tapPart<RecentlyRadiologyItemRenderer>(view->list(), 0, "checkStatus"));
        QTest::mouseClick(view->findChild<QPushButton*>("btnMark"), Qt::LeftButton);
        QVERIFY(t->waitForCalls("UpdateMultipleRadiologyAssociatedStatus"));
        const QVariant sent =
            t->calls("UpdateMultipleRadiologyAssociatedStatus").first().arguments.value(0);
        // The loop below passes without a turn when the list is empty, so this check first proves
        // that a study was sent.
        QVERIFY(!fieldOfEach(sent, "StudyId").isEmpty());
        for (const QVariant& status : fieldOfEach(sent, "Status"))
            QCOMPARE(status, QVariant("Archived"));
        QVERIFY(t->waitForCalls("GetRadiologyExamByUnassociatedPet", 2));

        QTest::mouseClick(view->findChild<QPushButton*>("btShow"), Qt::LeftButton);
        QVERIFY(t->waitForCalls("GetRadiologyExamByUnassociatedPet", 3));
        // Takes arguments 2 and 3, the two flags that were false in the first query.
        QCOMPARE(t->calls("GetRadiologyExamByUnassociatedPet").last().arguments.mid(2, 2),
                 QVariantList({true, true}));
    }
};

QTEST_MAIN(TestUnassociatedRadiologyView)
#include "tst_UnassociatedRadiologyView.moc"
