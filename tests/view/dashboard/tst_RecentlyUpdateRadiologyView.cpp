// CTest cases: firstQueryRowsAndColours markTakesPendingStudiesOfTickedGroups
// reloadOnReturnWhileRows associateLinkHandsACopy groupScreenSaysDoneOnlyWhenAccepted
#include "../TourTextChecks.h"
#include "../record/RecordTestApp.h"
#include "DashboardTestSupport.h"
#include "helper/viewerbase/PagedListController.h"
#include "helper/viewerbase/ScreenClock.h"
#include "toolkit/ArrayCollection.h"
#include "view/dashboard/ReviewColour.h"
#include "view/dashboard/radiology/RecentlyRadiologyDetailView.h"
#include "view/dashboard/radiology/RecentlyRadiologyItemRenderer.h"
#include "view/dashboard/radiology/RecentlyUpdateRadiologyView.h"

#include <QPushButton>

using dashboardtest::field;
using dashboardtest::fieldOfEach;
using dashboardtest::openReviewList;
using dashboardtest::press;
using Row = RecentlyRadiologyItemRenderer;

namespace {
// Ties the shared helper to the radiology row renderer; callers wrap the result in QVERIFY so a
// missed tap stops the test.
bool tap(toolkit::ListView* list, int index, const QString& part) {
    return dashboardtest::tapPart<Row>(list, index, part);
}
// Finds a row by its owner, so the tests do not rely on the order of the groups. The first match
// wins and -1 means that no row has that owner; an index used to read a row directly has to be
// checked for this first.
int indexOfOwner(RecentlyUpdateRadiologyView* view, const QString& owner) {
    for (int i = 0; i < view->paging()->rows()->length(); ++i)
        if (Record::from(view->paging()->rows()->getItemAt(i)).value("PetOwner").toString() ==
            owner)
            return i;
    return -1;
}
} // namespace

// Drives the radiology list and its group screen through taps and compares the calls the gateway
// recorded with fixed studies and dates. A fresh application for each slot keeps the call counts
// independent. Rows are looked up by owner after each load, since a reload replaces them, and most
// checks on a second query compare it with the opening one.
class TestRecentlyUpdateRadiologyView : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<RecordTestApp> t;

    // Opens the list through the shared helper, which is given the name of the opening query.
    // Callers check the pointer before they use it.
    RecentlyUpdateRadiologyView* openList() {
        return openReviewList<RecentlyUpdateRadiologyView>(*t, "GetRecentRadiologyExamByDate");
    }

private slots:
    // 2027 is not a leap year, so the window that ends on 1 March starts on 27 February. The time
    // has to be set before a list opens and works out its dates.
    void init() { t = RecordTestApp::at(QDateTime(QDate(2027, 3, 1), QTime(10, 0))); }
    void cleanup() { t.reset(); }

    // Covers the opening query, the shaping of the groups and the look of a matched and an
    // unmatched row.
    void firstQueryRowsAndColours() {
        auto* view = openList();
        QVERIFY(view);
        QCOMPARE(view->title(), "Radiology");
        const QVariantList args = t->calls("GetRecentRadiologyExamByDate").first().arguments;
        QCOMPARE(args.value(0).toInt(), 54);
        // Four arguments in one comparison: first day, last day and the two flags that start off.
        // The paging record follows at position 5.
        QCOMPARE(args.mid(1, 4), QVariantList({"02/27/2027", "03/01/2027", false, false}));
        QCOMPARE(field(args.value(5), "PageIndex").toInt(), 1);
        QCOMPARE(field(args.value(5), "PageSize").toInt(), 10);
        const int anna = indexOfOwner(view, "Anna Berg");
        const int stray = indexOfOwner(view, "");
        // Both indexes are used to read rows below, so a missing group has to stop the test here.
        QVERIFY(anna >= 0 && stray >= 0);
        const Record group = Record::from(view->paging()->rows()->getItemAt(anna));
        // The row is drawn through a copy of the first study.
        QVERIFY(!(Record::from(group.value("detail")) ==
                  Record::from(group.value("RecentStudies").toList().first())));
        // The owner is filled in on the study inside the group too, and not just on the group's
        // own record.
        QCOMPARE(Record::from(group.value("RecentStudies").toList().first()).value("PetOwner"),
                 QVariant("Anna Berg"));
        auto* row = dashboardtest::rowComponent<Row>(view->list(), anna);
        QCOMPARE(row->colorText(), ReviewColour::Pending);
        QVERIFY(row->findChild<QWidget*>("lblTelp")->isVisibleTo(row));
        auto* unmatched = dashboardtest::rowComponent<Row>(view->list(), stray);
        // The row without a matching patient gets its own colour and offers the associate link.
        QCOMPARE(unmatched->colorText(), ReviewColour::Unmatched);
        QVERIFY(unmatched->findChild<QWidget*>("btnAssociate")->isVisibleTo(unmatched));
        t->app->screenshot("RecentlyUpdateRadiologyView");
        // Collects the text problems found while the frame is tried at several sizes. An empty
        // list passes; otherwise the message prints one problem per line.
        const QStringList texts = tourtext::textFaultsAtSizes(&t->app->frame);
        QVERIFY2(texts.isEmpty(), qPrintable(texts.join(QLatin1Char('\n'))));
    }

    // Ticks one group with reviewed studies showing and presses btnUnmark. The reviewed study goes
    // out with the status Pending, and the list is then asked for again.
    void markTakesPendingStudiesOfTickedGroups() {
        auto* view = openList();
        QVERIFY(view);
        // Reviewed studies show with "Show Reviewed" on.
        press(view, "btShow");
        QVERIFY(t->waitForCalls("GetRecentRadiologyExamByDate", 2));
        QTRY_VERIFY(!view->paging()->isLoading());
        // Looked up after the reload has ended, because the toggle may have changed the number and
        // place of the rows.
        const int anna = indexOfOwner(view, "Anna Berg");
        QVERIFY(tap(view->list(), anna, "checkStatus"));
        QVERIFY(view->findChild<QWidget*>("btContainer")->isVisible());
        press(view, "btnUnmark");
        QVERIFY(t->waitForCalls("UpdateMultipleRecentRadiologyStatus"));
        QVariant sent = t->calls("UpdateMultipleRecentRadiologyStatus").first().arguments.value(0);
        // The tick covers the whole group, yet 1205 is sent alone: unmark leaves out studies that
        // are not reviewed.
        QCOMPARE(fieldOfEach(sent, "StudyId"), QVariantList{1205});
        QCOMPARE(fieldOfEach(sent, "Status"), QVariantList{"Pending"});
        QCOMPARE(fieldOfEach(sent, "Username"), QVariantList{"jdoe"});
        QVERIFY(t->waitForCalls("GetRecentRadiologyExamByDate", 3));
        QTRY_VERIFY(!view->paging()->isLoading());
        QCOMPARE(indexOfOwner(view, "Anna Berg") >= 0, true);
        // Changing a status must not lose groups: all three are still there after the third query.
        QCOMPARE(view->paging()->rows()->length(), 3);
    }

    // A group of one study does open its group screen here, and going back makes the list ask
    // again so that changes made there show up.
    void reloadOnReturnWhileRows() {
        // The list opens this screen by name, so it has to be registered before the arrow is
        // tapped.
        toolkit::ViewRegistry::add<RecentlyRadiologyDetailView>("RecentlyRadiologyDetailView");
        auto* view = openList();
        QVERIFY(view);
        QVERIFY(tap(view->list(), indexOfOwner(view, "Tom Keller"), "btnGo"));
        auto* detail =
            qobject_cast<RecentlyRadiologyDetailView*>(t->app->navigator()->activeView());
        QVERIFY(detail);
        QCOMPARE(detail->list()->dataProvider()->length(), 1);
        // The detail's header and rows keep to their own room.
        const QStringList texts = tourtext::textFaultsAtSizes(&t->app->frame);
        QVERIFY2(texts.isEmpty(), qPrintable(texts.join(QLatin1Char('\n'))));
        t->app->screenshot("RecentlyRadiologyDetailView");
        t->app->navigator()->popView();
        QVERIFY(t->waitForCalls("GetRecentRadiologyExamByDate", 2));
        const QList<GatewayCall> calls = t->calls("GetRecentRadiologyExamByDate");
        // The query on return reuses the two dates of the opening one; the user comes back to the
        // same days.
        QCOMPARE(calls.last().arguments.mid(1, 2), calls.first().arguments.mid(1, 2));
    }

    // The associate link opens the labwork search screen, and IsRadiology tells that screen which
    // kind of record it was given. The pet's id and name travel with it.
    void associateLinkHandsACopy() {
        // Registers a target under the name the link asks for, so the test can read the data
        // handed over without building the real screen.
        registerTargets({"SearchAssociatedLabworkDetail"});
        auto* view = openList();
        QVERIFY(view);
        QVERIFY(tap(view->list(), indexOfOwner(view, ""), "btnAssociate"));
        QTRY_COMPARE(opened.size(), 1);
        const Record handed = Record::from(opened.first().data);
        QCOMPARE(handed.value("IsRadiology"), QVariant(true));
        QCOMPARE(handed.value("PetId").toInt(), 9399);
        QCOMPARE(handed.value("PetName").toString(), "Stray cat");
    }

    // The done message belongs to an accepted answer alone. A refusal shows the service's text and
    // leaves the screen and its ticks as they were.
    void groupScreenSaysDoneOnlyWhenAccepted() {
        int answers = 0;
        t->script("VevadizService", "UpdateMultipleRecentRadiologyStatus",
                  [&answers](const GatewayCall&) {
                      // Post-increment makes the first call compare 0 > 0, a refusal with "Busy",
                      // and the second 1 > 0, which is accepted.
                      return RecordTestApp::envelope(true, answers++ > 0, "Busy");
                  });
        QVERIFY(t->app->navigator()->pushView<toolkit::View>());
        // This screen takes the bare list of studies as its data, with no record around it. One
        // study is pending and one reviewed, so the mark below has something to leave out.
        auto* detail = t->app->navigator()->pushView<RecentlyRadiologyDetailView>(
            QVariantList{RecordTestApp::record({{"Id", 7},
                                                {"HospitalId", 54},
                                                {"PetId", 70},
                                                {"PetClinicId", 201},
                                                {"PetName", "Rex"},
                                                {"Status", "Pending"},
                                                {"selected", false}}),
                         RecordTestApp::record({{"Id", 8},
                                                {"HospitalId", 54},
                                                {"PetId", 70},
                                                {"PetClinicId", 201},
                                                {"PetName", "Rex"},
                                                {"Status", "Reviewed"},
                                                {"selected", false}})});
        // Lets pending events run after the push, before the first row is tapped.
        QCoreApplication::processEvents();
        QVERIFY(tap(detail->list(), 0, "checkStatus"));
        QVERIFY(tap(detail->list(), 1, "checkStatus"));
        press(detail, "btnMark");
        QTRY_VERIFY(Alert::alert);
        QCOMPARE(Alert::alert->title(), "Error");
        QVERIFY(Alert::alert->text().contains("Busy"));
        FrameTestApp::answerAlert();
        QCOMPARE(t->app->navigator()->length(), 2);
        // Pressed again without new taps, which works because the refused call left both ticks in
        // place.
        press(detail, "btnMark");
        // The pointer is tested first because this condition is polled, also while no alert is up.
        QTRY_VERIFY(Alert::alert && Alert::alert->text() == RecentlyRadiologyDetailView::DONE);
        // The screen stays open under the message and closes once the message has been answered.
        QCOMPARE(t->app->navigator()->length(), 2);
        FrameTestApp::answerAlert();
        QTRY_COMPARE(t->app->navigator()->length(), 1);
        const QVariant sent =
            t->calls("UpdateMultipleRecentRadiologyStatus").last().arguments.value(0);
        // StudyId is taken from the record's Id. Study 8 was ticked as well, but it is reviewed
        // already and so is not sent.
        QCOMPARE(fieldOfEach(sent, "StudyId"), QVariantList{7});
        QCOMPARE(fieldOfEach(sent, "Status"), QVariantList{"Reviewed"});
    }
};

// Supplies main and runs the slots of the class; the moc output is included because the class
// lives in this source file.
QTEST_MAIN(TestRecentlyUpdateRadiologyView)
#include "tst_RecentlyUpdateRadiologyView.moc"
