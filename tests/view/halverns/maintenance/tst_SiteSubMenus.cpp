/*
 * Opens the administration's sub-menus and checks which rows they show, which number each row
 * draws and which screen a tap leads to. Counters reach a menu through HalvernsModel, as one
 * record plus a separate count of unassociated lab work, and the tests either set them by hand or
 * let StartupWrapper fetch them. Rows are filtered by the permission check installed in MenuRows
 * unless the user is a super user. Some menus follow later model changes and others read the
 * counters only when built, so the order of filling the model and opening a menu matters. A last
 * test checks where the common view menu appears.
 */
#include "../../record/RecordTestApp.h"
#include "helper/viewerbase/ConfirmedChange.h"
#include "helper/viewerbase/MenuScreen.h"
#include "helper/wrapper/StartupWrapper.h"
#include "toolkit/ArrayCollection.h"
#include "view/apptools/MenuRows.h"
#include "view/halverns/SiteSubMenu.h"
#include "view/halverns/maintenance/SiteMaintenanceCatalog.h"
#include "view/more/MenuRowRenderer.h"

#include <QLabel>
#include <QToolButton>

namespace {

// Builds the counters as a Record inside a variant, the form in which the tests also read
// dashboardInfoCount back.
QVariant counterRecord(const QVariantMap& fields) {
    return QVariant::fromValue(Record::fromMap(fields));
}

// The counters of the record used below.
const QVariantMap Counters{{"LockedUser", 3},
                           {"LoginFailed", 4},
                           {"ActiveWithDeceasedDateCount", 2},
                           {"AddressLine2Count", 5},
                           {"InvalidEmailFormatCount", 7},
                           {"EmailBounceCount", 1},
                           {"NCOAReportCount", 6},
                           {"PostcardOnReviewedCount", 9}};

} // namespace

// The five sub-menus of the web-site administration: keys, counts and routing by row id.
class TestSiteSubMenus : public QObject {
    Q_OBJECT

    std::unique_ptr<RecordTestApp> t;

    SiteSubMenu* open(const QString& screen) { return t->openNamed<SiteSubMenu>(screen); }
    static QStringList labels(SiteSubMenu* menu) { return FrameTestApp::rowTexts(menu->list()); }
    // The count each row draws ("0" where none is drawn).
    static QStringList counts(SiteSubMenu* menu) {
        // A renderer is looked up per row, so each row is scrolled into view and the events are
        // run before its badge is read. A row without a renderer or with a hidden badge gives "0",
        // so the result has one entry per row and can be compared by position.
        QStringList shown;
        for (int i = 0; i < menu->listMenu()->length(); ++i) {
            menu->list()->ensureIndexIsVisible(i);
            QCoreApplication::processEvents();
            auto* row = qobject_cast<MenuRowRenderer*>(menu->list()->rendererAt(i));
            shown << (row && row->count()->isVisibleTo(row) ? row->count()->text()
                                                            : QStringLiteral("0"));
        }
        return shown;
    }

private slots:
    void init() {
        t = std::make_unique<RecordTestApp>();
        // Super user is the default for these tests; the permission test turns it off again before
        // it opens a menu.
        ModelLocator::getInstance()->USER_DATA()->setisSuperUser(true);
        SiteMaintenanceCatalog::registerScreens();
    }
    void cleanup() {
        // The check is static and would outlive the app, so without this an installed key list
        // would still filter the menus of the next test.
        MenuRows::setPermissionCheck({});
        t.reset();
    }

    void aSuperUserSeesEveryRowWithItsCounts_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("counted");
        // Only the middle rows have a counter, LockedUser with 3 and LoginFailed with 4; the outer
        // two draw no badge and are read as "0".
        QTest::newRow("client access") << "ClientAccessView"
                                       << "Client Access"
                                       << QStringList{"Client With Halverns", "Unlock User",
                                                      "Failed Logins", "Successful Logins"}
                                       << QStringList{"0", "3", "4", "0"};
        // The lab count of 2 and the sums of the two clean-up menus below.
        QTest::newRow("maintenance")
            << "MaintenanceTaskView"
            << "Maintenance Tasks"
            << QStringList{"Unassociated Labwork", "Data Clean-Up", "Email Clean-Up"}
            << QStringList{"2", "7", "8"};
        QTest::newRow("postcards")
            << "PostcardManagementView"
            << "Postcard Management"
            << QStringList{"Postcard Data", "Updated Mailing Address", "Postcard Recipients"}
            << QStringList{"9", "6", "0"};
        // The rows do not follow the order of the counters: the address count of 5 comes first,
        // then the deceased-date count of 2, and the age chart has none.
        QTest::newRow("data clean-up")
            << "DataCleanUpMainView"
            << "Data Clean-Up"
            << QStringList{"Address Line 2", "Active Patients w/ Deceased Date",
                           "Active Patients by Age"}
            << QStringList{"5", "2", "0"};
        QTest::newRow("e-mail clean-up")
            << "EmailCleanUpMainView"
            << "Email Clean-Up" << QStringList{"Email Bounce Report", "Incorrect Email Format"}
            << QStringList{"1", "7"};
    }
    void aSuperUserSeesEveryRowWithItsCounts() {
        QFETCH(QString, menu);
        QFETCH(QString, title);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, counted);
        HalvernsModel* halvern = ModelLocator::getInstance()->HALVERN();
        // The lab count is a model property of its own and not part of the record. From the record
        // the maintenance menu adds 2 + 5 = 7 for the data clean-up and 7 + 1 = 8 for the e-mail
        // clean-up.
        halvern->setcountUnassociatedLab(2);
        // Has to be set before the menu opens, because the client-access menu does not pick up a
        // later record.
        halvern->setdashboardInfoCount(counterRecord(Counters));
        // The administration menu lies below.
        t->app->navigator()->pushView<toolkit::View>();
        SiteSubMenu* view = open(menu);
        QVERIFY(view);
        QCOMPARE(view->title(), title);
        QCOMPARE(labels(view), rows);
        QCOMPARE(counts(view), counted);
        QCOMPARE(view->navigationContent().size(), 1);
        auto* back = qobject_cast<QToolButton*>(view->navigationContent().first());
        QVERIFY(back);
        QCOMPARE(back->objectName(), "btnBack");
        t->app->screenshot(menu);
        // The menus never call the server.
        QCOMPARE(t->gateway().calls().size(), 0);
        QTest::mouseClick(back, Qt::LeftButton);
        QCoreApplication::processEvents();
        // The plain view pushed earlier gives the back button something to return to, so leaving
        // the menu shows as a change of the active view.
        QVERIFY(t->app->navigator()->activeView() != view);
    }

    void withoutACounterRecordTheRowsShowWithZero() {
        // The lab count is set on purpose: its row must still read "0", since no badge is drawn
        // until the counter record is there.
        ModelLocator::getInstance()->HALVERN()->setcountUnassociatedLab(2);
        SiteSubMenu* view = open("MaintenanceTaskView");
        QCOMPARE(labels(view).size(), 3);
        QCOMPARE(counts(view), QStringList(3, "0"));
    }

    void theKeysChooseTheRowsAndTheIdTheScreen_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QStringList>("rows");
        // tapped is a position among the rows that are left after filtering, and -1 stands for a
        // menu without rows, where the test stops before tapping.
        QTest::addColumn<int>("tapped");
        QTest::addColumn<QString>("opens");
        QTest::newRow("no key") << "ClientAccessView" << QStringList{} << QStringList{} << -1 << "";
        // With the first key missing, "Unlock User" moves up to position 0. Routing by position
        // would then open the screen of the hidden row, so this case shows that the row's id
        // decides.
        QTest::newRow("client access without the first key")
            << "ClientAccessView"
            << QStringList{"zrpa.Unlock_User", "zrpa.Failed_Login", "zrpa.Successfull_Login"}
            << QStringList{"Unlock User", "Failed Logins", "Successful Logins"} << 0
            << "UnlockUserView";
        QTest::newRow("recipients only")
            << "PostcardManagementView" << QStringList{"zrpa.Postcard_Recipients"}
            << QStringList{"Postcard Recipients"} << 0 << "PostcardRevipientView";
        // The ids fall while the positions rise. Position 1 is the row with id 3, and it must open
        // the changed addresses.
        QTest::newRow("postcard ids run 4, 3, 2")
            << "PostcardManagementView"
            << QStringList{"zrpa.Postcard_Data", "zrpa.MaintenanceTask_Updated_Mailing_Add",
                           "zrpa.Postcard_Recipients"}
            << QStringList{"Postcard Data", "Updated Mailing Address", "Postcard Recipients"} << 1
            << "UpdatedMailingAddressView";
        QTest::newRow("unassociated labwork")
            << "MaintenanceTaskView" << QStringList{"zrpa.Unassociated_Labwork"}
            << QStringList{"Unassociated Labwork"} << 0 << "UnassociatedLabworkView";
        // The target is itself one of the sub-menus, so this also covers the step from one menu to
        // the next.
        QTest::newRow("e-mail clean-up from maintenance")
            << "MaintenanceTaskView" << QStringList{"zrpa.Email_Clean_Up"}
            << QStringList{"Email Clean-Up"} << 0 << "EmailCleanUpMainView";
        QTest::newRow("age chart")
            << "DataCleanUpMainView" << QStringList{"zrpa.Active_Patient_By_Age"}
            << QStringList{"Active Patients by Age"} << 0 << "ActivePatientByAge";
        QTest::newRow("incorrect e-mail")
            << "EmailCleanUpMainView"
            << QStringList{"zrpa.Email_Bounce_Reports", "zrpa.Incorrect_Email_Format"}
            << QStringList{"Email Bounce Report", "Incorrect Email Format"} << 1
            << "IncorrectEmailView";
    }
    void theKeysChooseTheRowsAndTheIdTheScreen() {
        QFETCH(QString, menu);
        QFETCH(QStringList, keys);
        QFETCH(QStringList, rows);
        QFETCH(int, tapped);
        QFETCH(QString, opens);
        // A super user sees all rows whatever the keys say, so the flag must be off for the check
        // below to have an effect.
        ModelLocator::getInstance()->USER_DATA()->setisSuperUser(false);
        // The keys are captured by value because MenuRows holds the function until cleanup, after
        // this test's local variables are gone.
        MenuRows::setPermissionCheck([keys](const QString& key) { return keys.contains(key); });
        SiteSubMenu* view = open(menu);
        QCOMPARE(labels(view), rows);
        if (tapped < 0)
            return;
        // The target stands in for the screen, so only the routing is under test.
        registerTargets({opens});
        FrameTestApp::tapRow(view->list(), tapped);
        QCoreApplication::processEvents();
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.first().name, opens);
        // The menus hand nothing to the screen they open; both an unset variant and a null one
        // count as no data.
        QVERIFY(!opened.first().data.isValid() || opened.first().data.isNull());
    }

    // The record the stand-in serves, loaded by the count refresh: every counter the menus
    // read is there, and each badge shows its counter or the sum of its two.
    void theCountsOfTheServedCounterRecord() {
        HalvernsModel* halvern = ModelLocator::getInstance()->HALVERN();
        halvern->setcountUnassociatedLab(2);
        StartupWrapper counters;
        // The call only starts the request. The record arrives later through the model, so the
        // test waits until it is valid before it opens a menu.
        counters.refreshCountAlert();
        QVERIFY(QTest::qWaitFor([&] { return halvern->dashboardInfoCount().isValid(); }, 10000));
        const Record record = Record::from(halvern->dashboardInfoCount());
        QMap<QString, int> count;
        // Only the keys of Counters are used here; the values come from the served record, so the
        // expected badges follow whatever it holds.
        for (auto it = Counters.begin(); it != Counters.end(); ++it) {
            count[it.key()] = record.value(it.key()).toInt();
            // A counter of zero would look just like a missing one, because both read as "0".
            // Requiring more than zero proves that the field is there, and the message names the
            // key that failed.
            QVERIFY2(count[it.key()] > 0, qPrintable(it.key()));
        }
        const auto text = [](int value) { return QString::number(value); };
        // The expected badges are built from the same record in row order. The maintenance menu
        // shows sums, while the two clean-up menus show the parts of those sums one by one.
        const QList<QPair<QString, QStringList>> menus{
            {"ClientAccessView", {"0", text(count["LockedUser"]), text(count["LoginFailed"]), "0"}},
            {"MaintenanceTaskView",
             {"2", text(count["ActiveWithDeceasedDateCount"] + count["AddressLine2Count"]),
              text(count["InvalidEmailFormatCount"] + count["EmailBounceCount"])}},
            {"PostcardManagementView",
             {text(count["PostcardOnReviewedCount"]), text(count["NCOAReportCount"]), "0"}},
            {"DataCleanUpMainView",
             {text(count["AddressLine2Count"]), text(count["ActiveWithDeceasedDateCount"]), "0"}},
            {"EmailCleanUpMainView",
             {text(count["EmailBounceCount"]), text(count["InvalidEmailFormatCount"])}}};
        for (const auto& [menu, expected] : menus) {
            SiteSubMenu* view = open(menu);
            QVERIFY(view);
            QCOMPARE(counts(view), expected);
            t->app->screenshot(menu + "_served");
        }
    }

    void theCountsFollowTheModelWhereTheMenuWatchesIt() {
        HalvernsModel* halvern = ModelLocator::getInstance()->HALVERN();
        halvern->setcountUnassociatedLab(2);
        halvern->setdashboardInfoCount(counterRecord(Counters));
        SiteSubMenu* maintenance = open("MaintenanceTaskView");
        QCOMPARE(counts(maintenance), QStringList({"2", "7", "8"}));
        QVariantMap changed = Counters;
        // Raises one part of a sum only: 2 + 10 = 12 for the data clean-up, while the e-mail sum
        // of 7 + 1 stays at 8.
        changed["AddressLine2Count"] = 10;
        halvern->setdashboardInfoCount(counterRecord(changed));
        QCOMPARE(counts(maintenance), QStringList({"2", "12", "8"}));
        // The lab count changes without a new record, so the menu has to watch this property as
        // well as the record.
        halvern->setcountUnassociatedLab(5);
        QCOMPARE(counts(maintenance), QStringList({"5", "12", "8"}));

        SiteSubMenu* postcards = open("PostcardManagementView");
        // The record still carries the changed address count, which this menu does not show; only
        // its first badge goes from 9 to 1.
        changed["PostcardOnReviewedCount"] = 1;
        halvern->setdashboardInfoCount(counterRecord(changed));
        QCOMPARE(counts(postcards), QStringList({"1", "6", "0"}));

        // The client-access menu counts only when it is built.
        SiteSubMenu* access = open("ClientAccessView");
        QCOMPARE(counts(access), QStringList({"0", "3", "4", "0"}));
        // The menu already open must keep its 3, and only the one opened afterwards shows the 0.
        changed["LockedUser"] = 0;
        halvern->setdashboardInfoCount(counterRecord(changed));
        QCOMPARE(counts(access), QStringList({"0", "3", "4", "0"}));
        SiteSubMenu* again = open("ClientAccessView");
        QCOMPARE(counts(again), QStringList({"0", "0", "4", "0"}));
    }
    // Back from a screen whose change the server confirmed (an unlocked user, a reviewed row),
    // a menu asks for the counters again and its badges show them, whether it watches the
    // model or counts only when built.
    void theCountsFollowAConfirmedChangeOnBack_data() {
        QTest::addColumn<QString>("menu");
        QTest::newRow("client access") << "ClientAccessView";
        QTest::newRow("data clean-up") << "DataCleanUpMainView";
        QTest::newRow("maintenance tasks") << "MaintenanceTaskView";
    }
    void theCountsFollowAConfirmedChangeOnBack() {
        QFETCH(QString, menu);
        HalvernsModel* halvern = ModelLocator::getInstance()->HALVERN();
        halvern->setcountUnassociatedLab(2);
        QVariantMap stale = Counters;
        // With 99 in every counter the maintenance menu shows 198 for each of its sums and the
        // other two menus show 99, so the badges stand out from those of the served record.
        for (auto it = stale.begin(); it != stale.end(); ++it)
            it.value() = 99;
        halvern->setdashboardInfoCount(counterRecord(stale));
        SiteSubMenu* view = open(menu);
        QVERIFY(view);
        const QStringList before = counts(view);

        // Back without a change: nothing is asked.
        t->app->navigator()->pushView<toolkit::View>();
        t->app->navigator()->popView();
        // The wait gives an unwanted request time to appear; checking at once would pass even if
        // one were on its way.
        QTest::qWait(200);
        QVERIFY(t->calls(QStringLiteral("GetDashboardInfoStats")).isEmpty());
        // A menu that is not kept alive is made again when it is uncovered.
        view = qobject_cast<SiteSubMenu*>(t->app->navigator()->activeView());
        QVERIFY(view);
        QCOMPARE(counts(view), before);

        toolkit::View* above = t->app->navigator()->pushView<toolkit::View>();
        // The change is noted on the upper view while it is still open, because the menu decides
        // on its return whether to ask again.
        ConfirmedChange::note(above);
        t->app->navigator()->popView();
        // The view is fetched anew after the return, as the menu may have been rebuilt and the
        // earlier pointer would then be stale.
        view = qobject_cast<SiteSubMenu*>(t->app->navigator()->activeView());
        QVERIFY(view);
        QVERIFY(t->waitForCalls(QStringLiteral("GetDashboardInfoStats")));
        // The served counters are not the stale ones.
        QTRY_VERIFY(counts(view) != before);
    }

    // The lists keep the common view menu; of the details only the changed address has it.
    void theViewMenuIsWhereTheScreenKeepsIt_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<bool>("menu");
        QTest::newRow("postcard data") << "PostCardClientView" << true;
        QTest::newRow("postcard detail") << "PostcardDetailView" << false;
        QTest::newRow("recipient batches") << "PostcardRevipientView" << true;
        QTest::newRow("recipient detail") << "PostcardRecipientDetailView" << false;
        QTest::newRow("changed addresses") << "UpdatedMailingAddressView" << true;
        QTest::newRow("changed address detail") << "UpdatedMailingAddressDetail" << true;
        QTest::newRow("client access detail") << "ClientAccessDetail" << false;
        QTest::newRow("unlock detail") << "UnlockUserDetail" << false;
        QTest::newRow("failed login detail") << "FailedLoginDetail" << false;
    }
    void theViewMenuIsWhereTheScreenKeepsIt() {
        QFETCH(QString, screen);
        QFETCH(bool, menu);
        auto* view = t->openNamed<MenuScreen>(screen);
        QVERIFY(view);
        // The button and the items behind it are checked against the same flag, so a visible
        // button with an empty menu fails, and so do items that no button can reach.
        QCOMPARE(view->menuButton()->isVisible(), menu);
        QCOMPARE(!view->viewMenuItems().isEmpty(), menu);
    }
};

QTEST_MAIN(TestSiteSubMenus)
#include "tst_SiteSubMenus.moc"
