#include "../../standin/MemberSignIn.h"
#include "../record/RecordTestApp.h"
#include "StandinExchange.h"
#include "bussiness/MemberServices.h"
#include "bussiness/ServiceLocator.h"
#include "helper/wrapper/PermissionKeys.h"
#include "helper/wrapper/UserPermissionWrapper.h"
#include "model/UserDataVo.h"
#include "platform/soap/WebService.h"
#include "toolkit/ArrayCollection.h"
#include "toolkit/ViewRegistry.h"
#include "view/apptools/MenuRows.h"
#include "view/dashboard/DashboardView.h"
#include "view/halverns/HalvernsView.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>

namespace {

// The full menu in display order. The super user's menu is compared with the whole list, so a
// moved, renamed or added row fails that test.
const QStringList AllRows = {"Watchlist",
                             "Recently Updated Medical Records",
                             "Recently Updated Labwork",
                             "Recently Updated Radiology",
                             "Task",
                             "Alert History",
                             "Recently Viewed",
                             "Whiteboard",
                             "Follow-Up List",
                             "Unassociated Lab Results",
                             "Unassociated Radiology"};

// Decides every later permission question until it is replaced or cleanup clears it. The keys are
// captured by value because the check outlives this call.
void grantOnly(const QStringList& keys) {
    MenuRows::setPermissionCheck([keys](const QString& key) { return keys.contains(key); });
}

} // namespace

class TestDashboardView : public QObject {
    Q_OBJECT

private slots:
    void init() {
        // A new model for each test keeps a super user flag or a switched hospital from reaching
        // the next one.
        ModelLocator::resetInstance();
        ModelLocator* model = ModelLocator::getInstance();
        model->setHOSPITAL_KEY(54);
        model->USER_DATA()->setUsername("jdoe");
    }
    void cleanup() {
        // Deferred deletions run while the model still exists, so widgets left by the test are
        // gone before it is reset.
        FrameTestApp::flushDeletes();
        MenuRows::setPermissionCheck({});
        ModelLocator::resetInstance();
    }

    void rowsFollowTheKeys_data() {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QStringList>("rows");
        // One key can bring two rows: the radiology key also covers the unassociated radiology,
        // while unassociated lab results have a key of their own.
        QTest::newRow("radiology only")
            << QStringList{"zrpa.Recently_Updated_Radiology"}
            << QStringList{"Recently Updated Radiology", "Unassociated Radiology"};
        QTest::newRow("unassociated labwork only")
            << QStringList{"zrpa.Unassociated_Labwork"} << QStringList{"Unassociated Lab Results"};
        // The keys are named in the opposite order to the expected rows, so the order has to come
        // from the menu and not from the key list.
        QTest::newRow("labwork and follow-up")
            << QStringList{"zrpa.Follow_Up", "zrpa.Recently_Updated_Labwork"}
            << QStringList{"Recently Updated Labwork", "Follow-Up List"};
        QTest::newRow("none") << QStringList{} << QStringList{};
    }
    void rowsFollowTheKeys() {
        QFETCH(QStringList, keys);
        QFETCH(QStringList, rows);
        grantOnly(keys);
        FrameTestApp app;
        auto* view = app.push<DashboardView>();
        QCOMPARE(FrameTestApp::rowTexts(view->list()), rows);
    }

    void aSuperUserSeesAllElevenRowsWithTheMoreButton() {
        // No keys are granted here: the flag alone has to open every row.
        ModelLocator::getInstance()->USER_DATA()->setisSuperUser(true);
        FrameTestApp app;
        auto* view = app.push<DashboardView>();
        QCOMPARE(view->title(), "Dashboard");
        QCOMPARE(view->navigationContent(), QList<QWidget*>{view->btnMore()});
        QCOMPARE(FrameTestApp::rowTexts(view->list()), AllRows);
        app.screenshot("DashboardView");
    }

    void aRowOpensTheScreenOfItsIdNotOfItsPlace() {
        registerTargets({"TaskDashbboardView", "UnassociatedRadiologyView"});
        // Without the radiology key Task moves up from place 4 to place 3. A lookup by place in
        // the full menu would therefore open the radiology screen.
        QStringList keys = {"zrpa.Watchlist", "zrpa.Recently_Updated_Medical_Records",
                            "zrpa.Recently_Updated_Labwork", "zrpa.Task_Dashboard",
                            "zrpa.Alert_History"};
        grantOnly(keys);
        FrameTestApp app;
        auto* view = app.push<DashboardView>();
        QCOMPARE(FrameTestApp::rowTexts(view->list()).value(3), "Task");
        FrameTestApp::tapRow(view->list(), 3);
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.first().name, "TaskDashbboardView");
        QVERIFY(opened.first().data.isNull());
    }

    void theUnassociatedLabResultsSayTheyAreNotAvailableYet() {
        // With the name taken out of the registry the tap finds no screen to push, whatever was
        // registered before.
        toolkit::ViewRegistry::remove("UnassociatedLabworkView");
        grantOnly({"zrpa.Unassociated_Labwork"});
        FrameTestApp app;
        auto* view = app.push<DashboardView>();
        FrameTestApp::tapRow(view->list(), 0);
        QVERIFY(Alert::alert);
        QCOMPARE(Alert::alert->text(), DashboardView::notAvailableText());
        FrameTestApp::answerAlert();
        // The message replaces the navigation: the dashboard is still the active screen after the
        // answer.
        QCOMPARE(app.navigator()->activeView(), view);

        // Once the data-quality lists are built, the same row pushes that list.
        registerTargets({"UnassociatedLabworkView"});
        FrameTestApp::tapRow(view->list(), 0);
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.first().name, "UnassociatedLabworkView");
        // The registry outlives the test, so the name is taken out again.
        toolkit::ViewRegistry::remove("UnassociatedLabworkView");
    }

    void newKeysAfterAHospitalSwitchFilterTheShownMenu() {
        grantOnly({"zrpa.Watchlist", "zrpa.Recently_Updated_Labwork"});
        FrameTestApp app;
        auto* view = app.push<DashboardView>();
        QCOMPARE(FrameTestApp::rowTexts(view->list()),
                 QStringList({"Watchlist", "Recently Updated Labwork"}));
        // The new keys have to be in place before the signal, because the menu is filtered again
        // when it arrives.
        ModelLocator::getInstance()->setHOSPITAL_KEY(77);
        grantOnly({"zrpa.Follow_Up"});
        emit PermissionKeys::instance()->loaded();
        QCOMPARE(FrameTestApp::rowTexts(view->list()), QStringList{"Follow-Up List"});
        QCOMPARE(view->listMenu()->length(), 1);
    }

    // The keys cannot be loaded: the menu says so, and "Try again" loads them.
    void keysThatFailToLoadAreSaidAndTriedAgain_data() {
        QTest::addColumn<bool>("dropped");
        QTest::newRow("server error") << false;
        QTest::newRow("dropped connection") << true;
    }
    void keysThatFailToLoadAreSaidAndTriedAgain() {
        QFETCH(bool, dropped);
        RecordTestApp t;
        // Here the keys come through the real loader, so a session and a member id are set up
        // first.
        QVERIFY(MemberSignIn::openSession(QStringLiteral("multi"), QStringLiteral("multi1234")));
        ModelLocator::getInstance()->USER_DATA()->setMemberId(100345);
        // The member service's description, as the start-up loads it.
        MemberServices* members = ServiceLocator::getInstance()->memberService;
        members->loadWSDL();
        QTRY_VERIFY_WITH_TIMEOUT(members->wsMember->isReady(), 10000);
        int ended = 0;
        // The callback counts ended loads, good or bad: 1 after this one, 2 after the failing one,
        // 3 after the retry.
        UserPermissionWrapper::initPermission([&ended] { ++ended; });
        QTRY_COMPARE_WITH_TIMEOUT(ended, 1, 10000);
        QVERIFY(!UserPermissionWrapper::loadFailed());
        // Loaded again (a hospital switch) while the server fails.
        t.fixture->server().injectFault("*", dropped ? StandinFault::drop()
                                                     : StandinFault::httpStatus(500));
        UserPermissionWrapper::initPermission([&ended] { ++ended; });
        QTRY_COMPARE_WITH_TIMEOUT(ended, 2, 10000);
        QVERIFY(UserPermissionWrapper::loadFailed());
        auto* view = t.app->navigator()->pushView<DashboardView>();
        QCoreApplication::processEvents();
        auto* notice = view->findChild<QLabel*>("permissionFailure");
        auto* retry = view->findChild<QAbstractButton*>("btnRetryPermissions");
        QVERIFY(notice && retry);
        QVERIFY(notice->isVisible());
        QVERIFY2(notice->text().startsWith("Loading the permissions failed"),
                 qPrintable(notice->text()));
        QVERIFY(retry->isVisible());
        t.app->screenshot("DashboardView_keys_failed");
        // The fault is lifted before the click, or the retry could meet it too.
        t.fixture->server().clearFaults();
        QTest::mouseClick(retry, Qt::LeftButton);
        // The test passes no new callback for the retry, so a count of 3 also shows that the one
        // from the failed load is called again.
        QTRY_COMPARE_WITH_TIMEOUT(ended, 3, 10000);
        QVERIFY2(!UserPermissionWrapper::loadFailed(),
                 qPrintable(UserPermissionWrapper::failureReason()));
        QVERIFY(!notice->isVisible());
        QVERIFY(!retry->isVisible());
        // The loaded permissions are static and cleanup does not touch them, so they are cleared
        // here.
        UserPermissionWrapper::clearPermissions();
    }

    // A hospital where the member holds no key of a menu screen: the screen says so instead
    // of showing a blank list, and the rows come back with the keys.
    void aMemberWithoutPermittedRowsIsToldSo_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("key");
        QTest::newRow("dashboard") << "Dashboard"
                                   << "zrpa.Watchlist";
        QTest::newRow("site administration") << "Halverns"
                                             << "zrpa.Kindpost";
    }
    void aMemberWithoutPermittedRowsIsToldSo() {
        QFETCH(QString, screen);
        QFETCH(QString, key);
        grantOnly({});
        RecordTestApp t;
        Record hospital;
        hospital.set(QStringLiteral("HospitalId"), 54);
        hospital.set(QStringLiteral("HospitalName"), QStringLiteral("Riverside Animal Hospital"));
        // The notice quotes the hospital's name, so the model needs a hospital record and not only
        // the key set in init.
        ModelLocator::getInstance()->setHOSPITAL(QVariant::fromValue(hospital));
        // The common base lets one test body serve both menu screens.
        MenuListView* view = nullptr;
        if (screen == QLatin1String("Dashboard"))
            view = t.app->push<DashboardView>();
        else
            view = t.app->push<HalvernsView>();
        QVERIFY(view);
        QLabel* notice = view->findChild<QLabel*>(QStringLiteral("noPermittedRows"));
        QVERIFY(notice);
        QVERIFY(notice->isVisible());
        // It names the hospital in use and offers another.
        QVERIFY(notice->text().contains(QStringLiteral("Riverside Animal Hospital")));
        QVERIFY(!view->list()->isVisible());
        t.app->screenshot(screen + QStringLiteral("_noPermittedRows"));
        QPushButton* other = view->switchHospitalButton();
        QVERIFY(other->isVisible());
        QCOMPARE(other->text(), QStringLiteral("Switch Hospital"));
        QTest::mouseClick(other, Qt::LeftButton);
        // Only the request is checked: the tap has to reach the application as selectHospital.
        QVERIFY(t.app->received.contains(QStringLiteral("selectHospital")));

        grantOnly({key});
        emit PermissionKeys::instance()->loaded();
        if (view->listMenu()->length() == 0) // a screen that filters only when it is made
            view = screen == QLatin1String("Dashboard")
                       ? static_cast<MenuListView*>(t.app->push<DashboardView>())
                       : static_cast<MenuListView*>(t.app->push<HalvernsView>());
        QCOMPARE(view->listMenu()->length(), 1);
        QVERIFY(view->list()->isVisible());
        // Looked up again because `view` may be a second screen by now, while `notice` belongs to
        // the first.
        QVERIFY(!view->findChild<QLabel*>(QStringLiteral("noPermittedRows"))->isVisible());
    }
};

QTEST_MAIN(TestDashboardView)
#include "tst_DashboardView.moc"
