// CTest cases: windowAndDoctorText markSendsOneCallPerFollowUp aFailedCallKeepsTicksAndSaysHowMany
// rowTapsOpenTheGroupButTicksDoNot detailUnmarksThroughUpdateFollow detailRowsKeepTextAndHeight
#include "../TourTextChecks.h"
#include "../record/RecordTestApp.h"
#include "DashboardTestSupport.h"
#include "helper/viewerbase/GroupDetail.h"
#include "helper/viewerbase/PagedListController.h"
#include "helper/viewerbase/ScreenClock.h"
#include "toolkit/ArrayCollection.h"
#include "view/dashboard/followup/FolloUpDashboardRendererComponent.h"
#include "view/dashboard/followup/FollowUpDashboard.h"
#include "view/dashboard/followup/FollowUpDashboardDetail.h"

#include <QPushButton>

using dashboardtest::field;
using dashboardtest::openReviewList;
using dashboardtest::press;
using Row = FolloUpDashboardRendererComponent;

namespace {
// Fixes the renderer type to this list's rows, so a test names only the row index and the part to
// tap. The result has to be checked, which is why the calls sit inside QVERIFY.
bool tap(toolkit::ListView* list, int index, const QString& part) {
    return dashboardtest::tapPart<Row>(list, index, part);
}
} // namespace

// Drives the follow-up list and its detail view through taps and button presses, then checks the
// gateway calls they produced, the alert text and the navigator's depth. Qt Test runs init and
// cleanup around each slot, so call counts start afresh in every case and can be compared exactly.
class TestFollowUpDashboard : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<RecordTestApp> t;

    // Callers verify the returned pointer before using it. Opening the list accounts for the first
    // GetFollowByDate call, so a count of 2 later means one reload.
    FollowUpDashboard* openList() {
        return openReviewList<FollowUpDashboard>(*t, "GetFollowByDate");
    }

private slots:
    // The pinned date makes the requested window predictable and lets it cross a year end:
    // 12/30/2026 plus two days gives 01/01/2027.
    void init() { t = RecordTestApp::at(QDateTime(QDate(2026, 12, 30), QTime(10, 0))); }
    void cleanup() { t.reset(); }

    void windowAndDoctorText() {
        auto* view = openList();
        QVERIFY(view);
        QCOMPARE(view->title(), "Follow-Up List");
        const QVariantList args = t->calls("GetFollowByDate").first().arguments;
        QCOMPARE(args.value(0).toInt(), 54);
        QCOMPARE(args.mid(1, 4), QVariantList({"12/30/2026", "01/01/2027", false, false}));
        QCOMPARE(field(args.value(5), "PageIndex").toInt(), 1);
        QCOMPARE(Record::from(view->paging()->rows()->getItemAt(0)).value("Doctor"),
                 QVariant("Dr. Hale"));
        // Row 2 covers the fallback text shown in place of a doctor's name.
        QCOMPARE(Record::from(view->paging()->rows()->getItemAt(2)).value("Doctor"),
                 QVariant("No Doctor Preference"));
        t->app->screenshot("FollowUpDashboard");
    }

    // Row 0 is a group holding follow-ups 1301 and 1302, so a single tick must lead to two
    // UpdateFollowStatus calls, in that order, followed by a reload of the list.
    void markSendsOneCallPerFollowUp() {
        auto* view = openList();
        QVERIFY(view);
        QVERIFY(tap(view->list(), 0, "checkStatus"));
        QVERIFY(view->findChild<QWidget*>("btContainer")->isVisible());
        press(view, "btnMark");
        QVERIFY(t->waitForCalls("UpdateFollowStatus", 2));
        QVERIFY(t->waitForCalls("GetFollowByDate", 2));
        const QList<GatewayCall> calls = t->calls("UpdateFollowStatus");
        QCOMPARE(calls.size(), 2);
        QCOMPARE(calls.at(0).arguments, QVariantList({54, "jdoe", 1301, "Complete"}));
        QCOMPARE(calls.at(1).arguments, QVariantList({54, "jdoe", 1302, "Complete"}));
        // The reload asks the same window.
        QCOMPARE(t->calls("GetFollowByDate").last().arguments.mid(1, 2),
                 QVariantList({"12/30/2026", "01/01/2027"}));
    }

    void aFailedCallKeepsTicksAndSaysHowMany() {
        // Only follow-up 1302 fails while 1301 succeeds, which gives the "1 of 2" expected in the
        // alert. The script has to be in place before btnMark is pressed.
        t->script("FollowService", "UpdateFollowStatus", [](const GatewayCall& call) {
            if (call.arguments.value(2).toInt() == 1302)
                return QVariant::fromValue(Fault::make("Server.Error", "follow-up locked"));
            return RecordTestApp::envelope(true);
        });
        auto* view = openList();
        QVERIFY(view);
        QVERIFY(tap(view->list(), 0, "checkStatus"));
        press(view, "btnMark");
        // The alert depends on the replies to both calls, so it is polled for. The later unmark
        // alert needs no call and is checked at once.
        QTRY_VERIFY(Alert::alert);
        QCOMPARE(Alert::alert->title(), "Error");
        QVERIFY(Alert::alert->text().contains("1 of 2"));
        FrameTestApp::answerAlert();
        // The count is still the opening call alone: a partly failed mark does not reload, and so
        // the tick on row 0 survives.
        QCOMPARE(t->calls("GetFollowByDate").size(), 1);
        QVERIFY(Record::from(view->paging()->rows()->getItemAt(0)).value("selected").toBool());

        // Unmark with no ticked completed follow-up sends nothing.
        QVERIFY(tap(view->list(), 0, "checkStatus"));
        // Row 0 was still ticked after the failure, so the tap before this one cleared it, leaving
        // row 1 as the ticked one of the two.
        QVERIFY(tap(view->list(), 1, "checkStatus"));
        press(view, "btnUnmark");
        QVERIFY(Alert::alert);
        QCOMPARE(Alert::alert->text(), "Please check your item to unmark completed");
        FrameTestApp::answerAlert();
        // Both calls come from the earlier mark, the failed one included; the refused unmark added
        // none.
        QCOMPARE(t->calls("UpdateFollowStatus").size(), 2);
    }

    void rowTapsOpenTheGroupButTicksDoNot() {
        toolkit::ViewRegistry::add<FollowUpDashboardDetail>("FollowUpDashboardDetail");
        auto* view = openList();
        QVERIFY(view);
        QVERIFY(tap(view->list(), 0, "checkStatus"));
        QCOMPARE(t->app->navigator()->length(), 1);
        FrameTestApp::tapRow(view->list(), 1); // a group of one
        QCOMPARE(t->app->navigator()->length(), 1);
        FrameTestApp::tapRow(view->list(), 0);
        QTRY_COMPARE(t->app->navigator()->length(), 2);
        // The cast gives null for any other view type, so the next check also proves which view
        // was opened.
        auto* detail = qobject_cast<FollowUpDashboardDetail*>(t->app->navigator()->activeView());
        QVERIFY(detail);
        QCOMPARE(detail->group()->rows()->length(), 2);
        t->app->screenshot("FollowUpDashboardDetail");
    }

    // The detail's rows show every field apart and whole, and a tick changes no row's height,
    // so the next tap lands on the row it was aimed at.
    void detailRowsKeepTextAndHeight() {
        toolkit::ViewRegistry::add<FollowUpDashboardDetail>("FollowUpDashboardDetail");
        auto* view = openList();
        QVERIFY(view);
        FrameTestApp::tapRow(view->list(), 0);
        QTRY_COMPARE(t->app->navigator()->length(), 2);
        auto* detail = qobject_cast<FollowUpDashboardDetail*>(t->app->navigator()->activeView());
        QVERIFY(detail);
        // Lets pending layout and paint events run before text and heights are measured.
        QTest::qWait(50);
        const QStringList faults = tourtext::textFaults(&t->app->frame);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        auto heights = [detail] {
            QList<int> shown;
            for (int i = 0; i < detail->list()->dataProvider()->length(); ++i)
                shown << detail->list()->rendererAt(i)->height();
            return shown;
        };
        // Both later comparisons use this one baseline, so a small change from each tick cannot
        // add up unnoticed.
        const QList<int> before = heights();
        QVERIFY(tap(detail->list(), 0, "checkStatus"));
        QTest::qWait(50);
        QCOMPARE(heights(), before);
        QVERIFY(tap(detail->list(), 1, "checkStatus"));
        QTest::qWait(50);
        QCOMPARE(heights(), before);
    }

    void detailUnmarksThroughUpdateFollow() {
        // A plain view goes underneath first, so the detail has something to return to and the
        // depth can fall from 2 to 1 when it closes.
        QVERIFY(t->app->navigator()->pushView<toolkit::View>());
        // One pending and one completed follow-up are both ticked below, yet only the completed
        // one, 12, may be sent when unmarking.
        auto* detail = t->open<FollowUpDashboardDetail>(
            {{"Follows", QVariantList{RecordTestApp::record({{"FollowId", 11},
                                                             {"HospitalId", 54},
                                                             {"Status", "Pending"},
                                                             {"selected", false}}),
                                      RecordTestApp::record({{"FollowId", 12},
                                                             {"HospitalId", 54},
                                                             {"Status", "Complete"},
                                                             {"selected", false}})}}});
        press(detail, "btShow");
        QVERIFY(tap(detail->list(), 0, "checkStatus"));
        QVERIFY(tap(detail->list(), 1, "checkStatus"));
        press(detail, "btnUnmark");
        // Waiting for the detail to close ensures the update has been issued before the recorded
        // calls are read.
        QTRY_COMPARE(t->app->navigator()->length(), 1);
        const QList<GatewayCall> calls = t->calls("UpdateFollow");
        QCOMPARE(calls.size(), 1);
        const QVariantList args = calls.first().arguments;
        QCOMPARE(args.value(0).toInt(), 54);
        QVERIFY(args.contains(QVariant(12)));
        // Unmarking puts the follow-up back to "Pending", passed as the last argument.
        QCOMPARE(args.last(), QVariant("Pending"));
        // The detail's unmark goes through UpdateFollow, unlike the list's mark, which uses
        // UpdateFollowStatus.
        QCOMPARE(t->calls("UpdateFollowStatus").size(), 0);
    }
};

QTEST_MAIN(TestFollowUpDashboard)
#include "tst_FollowUpDashboard.moc"
