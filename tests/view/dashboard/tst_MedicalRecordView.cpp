// CTest cases: firstQueryAndShaping markSendsPendingUnmarkSendsReviewed refusedMarkKeepsTheList
// everyPageAsksThePageOnesWindow groupOfOneOpensNothing detailMarksAndGoesBackOnlyWhenAccepted
// aGroupIsPendingWhileOneOfItsRecordsIs
#include "../record/RecordTestApp.h"
#include "DashboardTestSupport.h"
#include "helper/viewerbase/GroupDetail.h"
#include "helper/viewerbase/PagedListController.h"
#include "helper/viewerbase/ScreenClock.h"
#include "toolkit/ArrayCollection.h"
#include "view/dashboard/medicalrecord/MedicalRecordDetailView.h"
#include "view/dashboard/medicalrecord/MedicalRecordRendererComponent.h"
#include "view/dashboard/medicalrecord/MedicalRecordView.h"

#include <QLabel>
#include <QPushButton>

using dashboardtest::field;
using dashboardtest::fieldOfEach;
using dashboardtest::openReviewList;
using dashboardtest::press;
using Row = MedicalRecordRendererComponent;

namespace {

// Fixes the row type to this screen's renderer, so the tests name just the list, the row index and
// the part. The result has to be checked, since a tap that failed would let the later checks run
// against an untouched list.
bool tap(toolkit::ListView* list, int index, const QString& part) {
    return dashboardtest::tapPart<Row>(list, index, part);
}

// Builds one medical record with the same hospital, animal and client each time, so that records
// differ by account and status alone. It starts unticked.
QVariant item(int account, const QString& status) {
    return RecordTestApp::record({{"HospitalId", 54},
                                  {"AccountId", account},
                                  {"AnimalId", 201},
                                  {"ClientId", 101},
                                  {"ClientName", "Anna Berg"},
                                  {"PetName", "Rex"},
                                  {"Status", status},
                                  {"selected", false}});
}

} // namespace

// Runs the medical record list and its group screen against a scripted application and checks what
// reaches the gateway. Each slot opens a screen, taps parts of its rows or presses its buttons,
// then reads the recorded calls by position: the first list query is the one that opening sends,
// and later ones come from paging, toggling or marking. Qt Test runs init before and cleanup after
// each test slot, so call counts start afresh and no test depends on another.
class TestMedicalRecordView : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<RecordTestApp> t;

    // Opens the list and hands back a pointer that the callers check before use. The query name
    // tells the helper which call belongs to the opening of this screen.
    MedicalRecordView* openList() {
        return openReviewList<MedicalRecordView>(*t, "GetRecentMedicalByDate");
    }

private slots:
    // The clock is fixed before a screen exists, because the date window comes from it. In the
    // leap year 2028, two days before 1 March is 28 February, as 29 February lies between them.
    void init() { t = RecordTestApp::at(QDateTime(QDate(2028, 3, 1), QTime(10, 0))); }
    void cleanup() { t.reset(); }

    void firstQueryAndShaping() {
        auto* view = openList();
        QVERIFY(view);
        QCOMPARE(view->title(), "Medical Records");
        const QVariantList args = t->calls("GetRecentMedicalByDate").first().arguments;
        QCOMPARE(args.value(0).toInt(), 54);
        // Positions 1 and 2 hold the window's first and last day as month/day/year text: 1 March
        // 2028 gives 02/28/2028 to 03/01/2028.
        QCOMPARE(args.mid(1, 2), QVariantList({"02/28/2028", "03/01/2028"}));
        QCOMPARE(args.value(3).toList(), QVariantList());
        // Both flags are off at the start; pressing btShow turns them on together.
        QCOMPARE(args.mid(4, 2), QVariantList({false, false}));
        QCOMPARE(field(args.value(6), "PageIndex").toInt(), 1);
        QCOMPARE(field(args.value(6), "PageSize").toInt(), 10);
        // The group without records is left out.
        QCOMPARE(view->paging()->rows()->length(), 2);
        const Record anna = Record::from(view->paging()->rows()->getItemAt(0));
        // Her reviewed record shows with "Show Reviewed" on.
        QCOMPARE(anna.value("RecentMedical").toList().size(), 2);
        // The row's "detail" record carries a date text added in the shaping, so an empty one
        // means that step was skipped.
        QVERIFY(!Record::from(anna.value("detail")).value("dateForm").toString().isEmpty());
        auto* row = dashboardtest::rowComponent<Row>(view->list(), 0);
        QCOMPARE(row->currentState(), Row::PARENT);
        QCOMPARE(row->phone(), "217-5550101");
        t->app->screenshot("MedicalRecordView");
    }

    // Follows one list through both directions. Unmark picks the reviewed records of the ticked
    // groups and sends them as Pending; mark picks the pending ones and sends them as Reviewed.
    // Each accepted call is followed by a new list query.
    void markSendsPendingUnmarkSendsReviewed() {
        auto* view = openList();
        QVERIFY(view);
        // Reviewed records have to be on the list first, otherwise btnUnmark would find nothing in
        // the ticked group to send.
        press(view, "btShow");
        // The count includes the opening query, so 2 means the reload went out. The wait for
        // loading to end then makes the tap land on the new rows.
        QVERIFY(t->waitForCalls("GetRecentMedicalByDate", 2));
        QTRY_VERIFY(!view->paging()->isLoading());
        QVERIFY(tap(view->list(), 0, "checkStatus"));
        QVERIFY(view->findChild<QWidget*>("btContainer")->isVisible());
        t->app->screenshot("MedicalRecordView_ticked");
        press(view, "btnUnmark");
        QVERIFY(t->waitForCalls("UpdateMultipleRecentMedicalStatus"));
        QVariant items = t->calls("UpdateMultipleRecentMedicalStatus").first().arguments.value(0);
        // The ticked group also holds 901 and 902, but these are pending already, so 904 goes out
        // alone.
        QCOMPARE(fieldOfEach(items, "AccountId"), QVariantList{904});
        QCOMPARE(fieldOfEach(items, "Status"), QVariantList{"Pending"});
        QVERIFY(t->waitForCalls("GetRecentMedicalByDate", 3));
        QTRY_VERIFY(!view->paging()->isLoading());

        // A tap toggles the tick, so this relies on the reload having brought row 0 back unticked.
        // With a tick left over, the tap would clear it and the first group's records would be
        // missing below.
        QVERIFY(tap(view->list(), 0, "checkStatus"));
        QVERIFY(tap(view->list(), 1, "checkStatus"));
        press(view, "btnMark");
        QVERIFY(t->waitForCalls("UpdateMultipleRecentMedicalStatus", 2));
        items = t->calls("UpdateMultipleRecentMedicalStatus").last().arguments.value(0);
        // Items go out group by group: 901, 902 and 904 from row 0, then 903 from row 1. Account
        // 904 is among them because the unmark before made it pending.
        QCOMPARE(fieldOfEach(items, "AccountId"), QVariantList({901, 902, 904, 903}));
        QCOMPARE(fieldOfEach(items, "Username"), QVariantList(4, "jdoe"));
        QCOMPARE(fieldOfEach(items, "Status"), QVariantList(4, "Reviewed"));
    }

    // A refusal must leave the user where they were: the service's message is shown, the list is
    // not asked for again, and the tick and the action bar stay, so the same press can be
    // repeated.
    void refusedMarkKeepsTheList() {
        t->script("TreatmentService", "UpdateMultipleRecentMedicalStatus", [](const GatewayCall&) {
            return RecordTestApp::envelope(QVariant(), false, "Records are locked");
        });
        auto* view = openList();
        QVERIFY(view);
        QVERIFY(tap(view->list(), 1, "checkStatus"));
        press(view, "btnMark");
        QTRY_VERIFY(Alert::alert);
        QCOMPARE(Alert::alert->title(), "Error");
        QVERIFY(Alert::alert->text().contains("Records are locked"));
        FrameTestApp::answerAlert();
        // One query is the opening one; a second would mean the refused mark had reloaded the list
        // and dropped the ticks.
        QCOMPARE(t->calls("GetRecentMedicalByDate").size(), 1);
        QVERIFY(Record::from(view->paging()->rows()->getItemAt(1)).value("selected").toBool());
        QVERIFY(view->findChild<QWidget*>("btContainer")->isVisible());

        // Nothing ticked in the status a button acts on: nothing is sent.
        QVERIFY(tap(view->list(), 1, "checkStatus"));
        QVERIFY(tap(view->list(), 0, "checkStatus"));
        // The second tap on row 0 takes back the first, so the list is left with no tick although
        // both rows have been touched.
        QVERIFY(tap(view->list(), 0, "checkStatus"));
        press(view, "btnUnmark");
        // Checked without waiting, since the message has to come straight from the press and not
        // from an answer of the service.
        QVERIFY(Alert::alert);
        QCOMPARE(Alert::alert->text(), "Please check your item to unmark as reviewed");
        FrameTestApp::answerAlert();
        // The one call counted here is the refused mark from above; the empty unmark added none.
        QCOMPARE(t->calls("UpdateMultipleRecentMedicalStatus").size(), 1);
    }

    // Paging and toggling must keep the dates of the first query, or pages of one list would cover
    // different days. The toggle also starts over at page 1, because the flags change which
    // records fill the pages.
    void everyPageAsksThePageOnesWindow() {
        auto* view = openList();
        QVERIFY(view);
        view->paging()->nextPage();
        QVERIFY(t->waitForCalls("GetRecentMedicalByDate", 2));
        QTRY_VERIFY(!view->paging()->isLoading());
        press(view, "btShow");
        QVERIFY(t->waitForCalls("GetRecentMedicalByDate", 3));
        const QList<GatewayCall> calls = t->calls("GetRecentMedicalByDate");
        for (const GatewayCall& call : calls)
            QCOMPARE(call.arguments.mid(1, 2), QVariantList({"02/28/2028", "03/01/2028"}));
        // Calls are in sending order: 0 is the opening, 1 the next page, 2 the toggle.
        QCOMPARE(field(calls.at(1).arguments.value(6), "PageIndex").toInt(), 2);
        QCOMPARE(calls.at(2).arguments.mid(4, 2), QVariantList({true, true}));
        QCOMPARE(field(calls.at(2).arguments.value(6), "PageIndex").toInt(), 1);
    }

    // The arrow on a row with one record leaves the navigator at one view, while the row with two
    // records pushes the group screen. The rows there are drawn as CHILD and have no arrow of
    // their own.
    void groupOfOneOpensNothing() {
        // Registered before the tap, because the list's arrow needs the group screen to be known
        // under this name.
        toolkit::ViewRegistry::add<MedicalRecordDetailView>("MedicalRecordDetailView");
        auto* view = openList();
        QVERIFY(view);
        QVERIFY(tap(view->list(), 1, "btnGo"));
        QCOMPARE(t->app->navigator()->length(), 1);
        QVERIFY(tap(view->list(), 0, "btnGo"));
        QCOMPARE(t->app->navigator()->length(), 2);
        auto* detail = qobject_cast<MedicalRecordDetailView*>(t->app->navigator()->activeView());
        QVERIFY(detail);
        QCOMPARE(detail->group()->rows()->length(), 2);
        auto* row = dashboardtest::rowComponent<Row>(detail->list(), 0);
        QCOMPARE(row->currentState(), Row::CHILD);
        // isVisibleTo asks about the button relative to its row, so the result does not depend on
        // whether the window is on screen.
        QVERIFY(!row->findChild<QWidget*>("btnGo")->isVisibleTo(row));
    }

    // A group whose first record is reviewed but which holds a pending one shows as pending;
    // a group of reviewed records as reviewed.
    void aGroupIsPendingWhileOneOfItsRecordsIs() {
        // The script has to be in place before openList, which sends the query it answers. In the
        // first group the reviewed record leads, so a status taken from the first record alone
        // would wrongly read "Reviewed".
        t->script("TreatmentService", "GetRecentMedicalByDate", [](const GatewayCall&) {
            return RecordTestApp::envelope(QVariantList{
                RecordTestApp::record(
                    {{"PetOwner", "Anna Berg"},
                     {"PetName", "Rex"},
                     {"RecentMedical", QVariantList{item(1, "Reviewed"), item(2, "Pending")}}}),
                RecordTestApp::record(
                    {{"PetOwner", "Anna Berg"},
                     {"PetName", "Rex"},
                     {"RecentMedical", QVariantList{item(3, "Reviewed"), item(4, "Reviewed")}}})});
        });
        auto* view = openList();
        QVERIFY(view);
        QTRY_COMPARE(view->paging()->rows()->length(), 2);
        auto* mixed = dashboardtest::rowComponent<Row>(view->list(), 0);
        QVERIFY(mixed);
        QCOMPARE(mixed->findChild<QLabel*>("lblStatus")->text(), "Pending");
        QCOMPARE(mixed->findChild<QWidget*>("lblPatient")->property("review").toString(),
                 "pending");
        auto* reviewed = dashboardtest::rowComponent<Row>(view->list(), 1);
        QVERIFY(reviewed);
        QCOMPARE(reviewed->findChild<QLabel*>("lblStatus")->text(), "Reviewed");
        QCOMPARE(reviewed->findChild<QWidget*>("lblPatient")->property("review").toString(),
                 "reviewed");
    }

    void detailMarksAndGoesBackOnlyWhenAccepted() {
        // Counts the answers given: the first evaluates 0 > 0 and refuses, the second 1 > 0 and
        // accepts.
        int answers = 0;
        t->script("TreatmentService", "UpdateMultipleRecentMedicalStatus",
                  [&answers](const GatewayCall&) {
                      return RecordTestApp::envelope(true, answers++ > 0, "Try later");
                  });
        // A plain view goes underneath, so the group screen has something to return to and closing
        // it shows as a length of 1.
        QVERIFY(t->app->navigator()->pushView<toolkit::View>());
        auto* detail = t->open<MedicalRecordDetailView>(
            {{"RecentMedical", QVariantList{item(1, "Pending"), item(2, "Reviewed")}}});
        // Brings the reviewed record into the list; without it there would be no row 1 to tick.
        press(detail, "btShow");
        QVERIFY(tap(detail->list(), 0, "checkStatus"));
        QVERIFY(tap(detail->list(), 1, "checkStatus"));
        t->app->screenshot("MedicalRecordDetailView");
        press(detail, "btnUnmark");
        QTRY_VERIFY(Alert::alert);
        QVERIFY(Alert::alert->text().contains("Try later"));
        FrameTestApp::answerAlert();
        QCOMPARE(t->app->navigator()->activeView(), detail);
        const QVariant sent =
            t->calls("UpdateMultipleRecentMedicalStatus").first().arguments.value(0);
        QCOMPARE(fieldOfEach(sent, "AccountId"), QVariantList{2});
        QCOMPARE(fieldOfEach(sent, "UserName"), QVariantList{"jdoe"});
        QCOMPARE(fieldOfEach(sent, "Status"), QVariantList{"Pending"});
        // No new taps are needed, because the refusal kept both ticks. Record 2 is still reviewed,
        // so mark sends record 1 alone.
        press(detail, "btnMark");
        QTRY_COMPARE(t->app->navigator()->length(), 1);
        const QVariant marked =
            t->calls("UpdateMultipleRecentMedicalStatus").last().arguments.value(0);
        QCOMPARE(fieldOfEach(marked, "AccountId"), QVariantList{1});
        QCOMPARE(fieldOfEach(marked, "Status"), QVariantList{"Reviewed"});
    }
};

// Supplies main for this test program. The moc include after it is needed because the Q_OBJECT
// class is declared in a source file and not in a header.
QTEST_MAIN(TestMedicalRecordView)
#include "tst_MedicalRecordView.moc"
