#include "../../FrameTestApp.h"
#include "OpenedScreens.h"
#include "view/apptools/MenuRows.h"
#include "view/halverns/review/HospitalReviewView.h"
#include "view/halverns/review/ReviewDashboardMenuView.h"

class TestReviewMenus : public QObject {
    Q_OBJECT

    static void holdOnly(const QStringList& keys) {
        // The list is captured by value because the check stays installed after this function
        // returns, when a reference to the argument would dangle. An empty list refuses every key,
        // which differs from the empty function that cleanup() passes to take the check away.
        MenuRows::setPermissionCheck([keys](const QString& key) { return keys.contains(key); });
    }
    // One list serves both menus: the first four names are reached from HospitalReviewView, the
    // last four from ReviewDashboardMenuView. A tap can then finish and be recorded without
    // building the real screens.
    static void standIns() {
        for (const char* name : {"ReviewDashboardMenuView", "ReviewDetails", "HospitalSyncStatus",
                                 "ClaimYourBusinessView", "TalkHospitalReview",
                                 "AccumulatedReviewRatingView", "ReviewView", "TimelineView"})
            ScreenStandIn::registerAs(QString::fromLatin1(name));
    }

private slots:
    void cleanup() {
        MenuRows::setPermissionCheck({});
        openedScreens().clear();
        for (const QString& name : toolkit::ViewRegistry::names())
            toolkit::ViewRegistry::remove(name);
    }

    void reputationEntriesFollowTheKeys_data() {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QStringList>("shown");
        const QStringList all{"Review Dashboard", "Review Details", "Review Sync Status",
                              "Claim Your Business"};
        // Three keys give four entries: "Review Sync Status" has no key of its own and comes and
        // goes with zrpa.Review_Details.
        QTest::newRow("every key") << QStringList{"zrpa.Review_Dashboard", "zrpa.Review_Details",
                                                  "zrpa.Claim_Review_Business"}
                                   << all;
        QTest::newRow("details only") << QStringList{"zrpa.Review_Details"}
                                      << QStringList{"Review Details", "Review Sync Status"};
        // Without the details key the two middle entries drop out, and the outer two close up in
        // their usual order.
        QTest::newRow("dashboard and claim")
            << QStringList{"zrpa.Review_Dashboard", "zrpa.Claim_Review_Business"}
            << QStringList{"Review Dashboard", "Claim Your Business"};
        QTest::newRow("none") << QStringList{} << QStringList{};
    }
    void reputationEntriesFollowTheKeys() {
        QFETCH(QStringList, keys);
        QFETCH(QStringList, shown);
        // The keys must be in place before the menu is pushed, because the rows are compared right
        // after push() without a wait.
        holdOnly(keys);
        FrameTestApp app;
        auto* menu = app.push<HospitalReviewView>();
        QCOMPARE(menu->title(), "Reputation Management");
        QCOMPARE(FrameTestApp::rowTexts(menu->list()), shown);
        // The action bar's back button, no More button.
        QVERIFY(!menu->hasNavigationContent());
        // Four entries occur in the "every key" row alone, so the picture shows the full menu.
        if (shown.size() == 4)
            app.screenshot("HospitalReviewView");
    }

    void superUserSeesEveryEntry() {
        // The empty function takes the test's own key list out of the way, so the result rests on
        // the super user flag.
        MenuRows::setPermissionCheck({});
        FrameTestApp app;
        ModelLocator::getInstance()->USER_DATA()->setisSuperUser(true);
        auto* menu = app.push<HospitalReviewView>();
        QCOMPARE(menu->listMenu()->length(), 4);
        // The flag lives in the shared model, which cleanup() does not touch, so the test puts it
        // back itself.
        ModelLocator::getInstance()->USER_DATA()->setisSuperUser(false);
    }

    // With entries hidden, each entry still opens its own screen, by id.
    void entryOpensItsScreenByItsId_data() {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("screen");
        const QStringList every{"zrpa.Review_Dashboard", "zrpa.Review_Details",
                                "zrpa.Claim_Review_Business"};
        QTest::newRow("dashboard") << every << 0 << "ReviewDashboardMenuView";
        QTest::newRow("details") << every << 1 << "ReviewDetails";
        QTest::newRow("sync") << every << 2 << "HospitalSyncStatus";
        QTest::newRow("claim") << every << 3 << "ClaimYourBusinessView";
        const QStringList details{"zrpa.Review_Details"};
        // The row counts visible entries. With the details key alone, "Review Sync Status" moves
        // from row 2 to row 1, where the full menu has "Review Details"; choosing by position in
        // the full list would open the wrong screen.
        QTest::newRow("details alone") << details << 0 << "ReviewDetails";
        QTest::newRow("sync alone") << details << 1 << "HospitalSyncStatus";
        QTest::newRow("claim alone")
            << QStringList{"zrpa.Claim_Review_Business"} << 0 << "ClaimYourBusinessView";
    }
    void entryOpensItsScreenByItsId() {
        QFETCH(QStringList, keys);
        QFETCH(int, row);
        QFETCH(QString, screen);
        holdOnly(keys);
        standIns();
        FrameTestApp app;
        auto* menu = app.push<HospitalReviewView>();
        FrameTestApp::tapRow(menu->list(), row);
        // The size is compared with exactly one, so a tap that opens nothing and a tap that has
        // opened two screens both fail here.
        QTRY_COMPARE(openedScreens().size(), 1);
        QCOMPARE(openedScreens().first().name, screen);
        // An invalid QVariant means that the entry hands no data to the screen it opens.
        QVERIFY(!openedScreens().first().data.isValid());
    }

    void dashboardMenuShowsItsFourCharts_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("screen");
        QTest::newRow("talk") << 0 << "TalkHospitalReview";
        QTest::newRow("ratings") << 1 << "AccumulatedReviewRatingView";
        QTest::newRow("popularity") << 2 << "ReviewView";
        QTest::newRow("timeline") << 3 << "TimelineView";
    }
    void dashboardMenuShowsItsFourCharts() {
        QFETCH(int, row);
        QFETCH(QString, screen);
        // No key is held, yet four rows are expected below: the entries of this menu do not depend
        // on the permission check.
        holdOnly({});
        standIns();
        FrameTestApp app;
        auto* menu = app.push<ReviewDashboardMenuView>();
        QCOMPARE(menu->title(), "Review Dashboard");
        QCOMPARE(FrameTestApp::rowTexts(menu->list()),
                 (QStringList{"Where do people talk about your hospital?",
                              "Hospital accumulated review ratings", "Hospital popularity",
                              "Timeline of your hospital's reviews"}));
        QVERIFY(!menu->hasNavigationContent());
        if (row == 0)
            app.screenshot("ReviewDashboardMenuView");
        FrameTestApp::tapRow(menu->list(), row);
        QTRY_COMPARE(openedScreens().size(), 1);
        QCOMPARE(openedScreens().first().name, screen);
        // Back at the menu: nothing reloads, nothing is handed back.
        app.navigator()->popView();
        // Runs events already queued by the return, so a reaction that was posted rather than
        // called directly shows up before the check.
        QCoreApplication::processEvents();
        QVERIFY(qobject_cast<ReviewDashboardMenuView*>(app.navigator()->activeView()));
    }
};

// The class with Q_OBJECT is declared in this source file, so its generated moc code has to be
// included after it instead of being built from a header.
QTEST_MAIN(TestReviewMenus)
#include "tst_ReviewMenus.moc"
