#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "../FreshAppRun.h"
#include "MemoryKeychain.h"
#include "Screenshot.h"
#include "StandinPaths.h"
#include "TelumaMobile.h"
#include "helper/EncryptionUtil.h"
#include "helper/alert/Alert.h"
#include "helper/wrapper/UserPermissionWrapper.h"
#include "model/ConfigurationModel.h"
#include "model/ModelLocator.h"
#include "model/UserConfigurationModel.h"
#include "model/UserDataVo.h"
#include "model/VetPortabilityHospital.h"
#include "platform/config/DeploymentSettings.h"
#include "strandkit/utils/SimpleConfigration.h"
#include "toolkit/ListView.h"
#include "toolkit/PopUpManager.h"
#include "toolkit/ViewNavigator.h"
#include "view/configuration/HospitalListConfiguration.h"
#include "view/login/LoginView.h"

// The sign-in road driven through the real widgets against the stand-in.
class TestSignIn : public QObject {
    Q_OBJECT
    std::unique_ptr<FreshAppRun> run;

    ModelLocator* model() { return ModelLocator::getInstance(); }

    // Null while the login screen is not in place, which the tests use as the sign that a sign-in
    // has finished or that a logout has not happened.
    LoginView* loginView() { return run->loginView(); }

    // Searches the whole application by object name and gives null when nothing matches. It suits
    // the time after a restart, when pointers to the earlier widgets can no longer be used.
    template <typename T> T* find(const char* name) {
        return run->app->findChild<T*>(QString::fromLatin1(name));
    }

    // Reads Alert::alert again at each poll, because the alert may not exist yet at the first one.
    // When 15 seconds pass without an open alert, the last value read is returned, so callers
    // check it for null.
    Alert* waitForAlert() {
        Alert* alert = nullptr;
        (void)QTest::qWaitFor(
            [&alert] {
                alert = Alert::alert;
                return alert && alert->isOpen();
            },
            15000);
        return alert;
    }

    void answerAlert(Alert* alert, const char* button) {
        auto* pressed = alert->findChild<QPushButton*>(QString::fromLatin1(button));
        // A failed check leaves just this helper: the failure is recorded, but the calling test
        // goes on.
        QVERIFY(pressed);
        QTest::mouseClick(pressed, Qt::LeftButton);
    }

    // Returns right after the click on the login button. The sign-in is then still under way, so a
    // caller has to wait for an alert, a pop-up or the menu.
    void typeCredentials(const QString& user, const QString& password, bool remember = false) {
        LoginView* view = loginView();
        QVERIFY(view);
        // The fields are used in the "default" state, and a start with a remembered login passes
        // through "startup" first.
        QTRY_COMPARE(view->currentState(), QStringLiteral("default"));
        auto* name = view->findChild<QLineEdit*>(QStringLiteral("txtEmail"));
        auto* secret = view->findChild<QLineEdit*>(QStringLiteral("txtPassword"));
        // keyClicks() adds to the text already there, and the user name may be filled in from an
        // earlier sign-in.
        name->clear();
        secret->clear();
        QTest::keyClicks(name, user);
        QTest::keyClicks(secret, password);
        // Set in both directions, so the box does not keep a tick from an earlier start.
        view->findChild<QCheckBox*>(QStringLiteral("checkRemember"))->setChecked(remember);
        QTest::mouseClick(view->findChild<QPushButton*>(QStringLiteral("btnLogin")),
                          Qt::LeftButton);
    }

    void tapRow(toolkit::ListView* list, int index) {
        // The row's widget may not exist until the list has been laid out, so it is waited for
        // before its position is read.
        QTRY_VERIFY(list->rendererAt(index));
        QWidget* row = list->rendererAt(index);
        // The click goes to the viewport at the row's centre and not to the row's widget, so the
        // list itself has to find the row under that point.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row->geometry().center());
    }

    // Waits for the chooser, then confirms it. A row of -1 taps nothing and accepts the hospital
    // that is already marked; a row from 0 up is also the index in ALL_HOSPITAL().
    void confirmHospital(int row = -1, bool remember = false) {
        HospitalListConfiguration* popUp = FreshAppRun::waitForHospitalPopUp();
        QVERIFY(popUp);
        Screenshot::save(run->app.get(), QStringLiteral("hospital-popup"));
        if (row >= 0)
            tapRow(popUp->list(), row);
        popUp->findChild<QCheckBox*>(QStringLiteral("remember"))->setChecked(remember);
        QTest::mouseClick(popUp->findChild<QPushButton*>(QStringLiteral("ok")), Qt::LeftButton);
    }

    bool landedOnMenu() { return run->landedOnMenu(); }

private Q_SLOTS:
    // The server has to run before the application starts, since a start with a remembered login
    // sends requests at once. If the check fails, the test function is not run.
    void init() {
        run = std::make_unique<FreshAppRun>();
        QVERIFY(run->isRunning());
        run->start();
    }

    void cleanup() { run.reset(); }

    void firstStartBuildsTheDefaultTabs() {
        // With nothing stored, the settings are created at the current version, so no migration
        // comes into play here.
        QCOMPARE(model()->CONFIGURATION()->configVersion(), TelumaMobile::CurrentConfigVersion);
        QStringList labels;
        for (toolkit::ViewNavigator* navigator :
             {run->app->nav1, run->app->nav2, run->app->nav3, run->app->nav4})
            labels.append(navigator->label());
        QCOMPARE(labels, (QStringList{"Dashboard", "Search", "Schedule", "Halverns"}));
        // The default layout has two parts: four entries become the tabs, and seven more go to the
        // More menu.
        QCOMPARE(model()->moreMenu().size(), 7);
        QVERIFY(model()->searchFromMenu());
        QVERIFY(loginView());
        QTRY_COMPARE(loginView()->currentState(), QStringLiteral("default"));
        Screenshot::save(run->app.get(), QStringLiteral("login-view"));
    }

    // Each row leaves one field blank and fills the other, so the message shows which field was
    // refused.
    void blankFieldsAreRefusedInOrder_data() {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("message");
        QTest::newRow("no user") << ""
                                 << "x"
                                 << "Username can't be blank";
        QTest::newRow("no password") << "demo"
                                     << ""
                                     << "Password can't be blank";
    }
    void blankFieldsAreRefusedInOrder() {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QString, message);
        typeCredentials(user, password);
        Alert* alert = waitForAlert();
        QVERIFY(alert);
        QCOMPARE(alert->text(), message);
        // The refusal happens in the form itself: no login request may have reached the server.
        QVERIFY(run->server().requestsTo(QStringLiteral("/members/login/*")).isEmpty());
    }

    void memberPicksOneOfSeveralHospitals() {
        typeCredentials(QStringLiteral("multi"), QStringLiteral("multi1234"));
        HospitalListConfiguration* popUp = FreshAppRun::waitForHospitalPopUp();
        QVERIFY(popUp);
        // Sorted by name, trimmed.
        QStringList names;
        for (VetPortabilityHospital* hospital : model()->ALL_HOSPITAL())
            names.append(hospital->HospitalName());
        // The chooser's rows follow this list, so row 1 below is "Oak Hill Veterinary Clinic".
        QCOMPARE(names, (QStringList{"Lakeside Pet Care", "Oak Hill Veterinary Clinic",
                                     "Riverside Animal Hospital"}));
        // Finds the pop-up that is already open, so waiting for it a second time does no harm.
        confirmHospital(1, true);
        QVERIFY(landedOnMenu());
        QCOMPARE(model()->HOSPITAL_KEY(), model()->ALL_HOSPITAL().at(1)->HospitalId());
        QVERIFY(UserPermissionWrapper::getSinglePermission(QStringLiteral("zrpa.Teluma_Mobile")));
        // HOSPITAL holds a record once the hospital's information has been loaded; choosing a
        // hospital sets HOSPITAL_KEY separately.
        QVERIFY(Record::isRecord(model()->HOSPITAL()));
        QCOMPARE(run->app->nav1->activeView()->title(), QStringLiteral("Dashboard"));
        QVERIFY(run->app->isTabBarShown());
        Screenshot::save(run->app.get(), QStringLiteral("first-tab"));

        // The settings are looked up by the user name in the member's data, which can be spelled
        // differently from what was typed.
        UserConfigurationModel* settings =
            model()->CONFIGURATION()->userConfiguration(model()->USER_DATA()->Username());
        QVERIFY(settings);
        QVERIFY(settings->rememberHospitalChoice());
        QCOMPARE(settings->selectedHospitalId(), model()->HOSPITAL_KEY());
    }

    void securityQuestionRoad() {
        typeCredentials(QStringLiteral("quest"), QStringLiteral("quest1234"));
        // Stands in the place where other sign-ins wait for the chooser: for this member the form
        // changes to the question first.
        QTRY_COMPARE_WITH_TIMEOUT(loginView()->currentState(), QStringLiteral("secondary"), 15000);
        LoginView* view = loginView();
        QCOMPARE(view->findChild<QLabel*>(QStringLiteral("lblSecondary"))->text(),
                 QStringLiteral("What was the name of your first school?"));
        auto* answer = view->findChild<QLineEdit*>(QStringLiteral("txSecondary"));
        QTest::keyClicks(answer, QStringLiteral("Wrong"));
        QTest::mouseClick(view->findChild<QPushButton*>(QStringLiteral("btnSecondary")),
                          Qt::LeftButton);
        Alert* refused = waitForAlert();
        QVERIFY(refused);
        QCOMPARE(refused->text(),
                 QStringLiteral(
                     "That is not the answer to \"What was the name of your first school?\"."));
        answerAlert(refused, "OK");
        // A wrong answer keeps the question open, so the member can try again without typing the
        // password anew.
        QCOMPARE(view->currentState(), QStringLiteral("secondary"));
        // Without this the second attempt would be sent as "WrongHillcrest".
        answer->clear();
        QTest::keyClicks(answer, QStringLiteral("Hillcrest"));
        QTest::mouseClick(view->findChild<QPushButton*>(QStringLiteral("btnSecondary")),
                          Qt::LeftButton);
        // After the right answer the road is the ordinary one, hospital chooser included.
        confirmHospital();
        QVERIFY(landedOnMenu());
    }

    void refusedAndUnreachableSignInKeepTheForm_data() {
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("serverDown");
        QTest::addColumn<QString>("message");
        QTest::newRow("wrong password") << "nope" << false << "Invalid username or password";
        // The password is the right one here, so the server's status is the sole reason for the
        // failure.
        QTest::newRow("server refuses") << "demo1234" << true << "HTTP status 503";
    }
    void refusedAndUnreachableSignInKeepTheForm() {
        QFETCH(QString, password);
        QFETCH(bool, serverDown);
        QFETCH(QString, message);
        // Injected before the credentials are sent, so it is the sign-in request itself that meets
        // the fault.
        if (serverDown)
            run->server().injectFault(QStringLiteral("*"), StandinFault::httpStatus(503));
        typeCredentials(QStringLiteral("demo"), password);
        Alert* alert = waitForAlert();
        QVERIFY(alert);
        // Checks for the reason within the text, because the alert may say more than that.
        QVERIFY2(alert->text().contains(message), qPrintable(alert->text()));
        LoginView* view = loginView();
        QCOMPARE(view->currentState(), QStringLiteral("default"));
        // Together these checks mean that the form can be used again at once: nothing is loading,
        // the user name is still there and the button is enabled.
        QVERIFY(!view->isLoginLoading());
        QCOMPARE(view->userName(), QStringLiteral("demo"));
        QVERIFY(view->findChild<QPushButton*>(QStringLiteral("btnLogin"))->isEnabled());
    }

    // Goes through the open pop-ups because Alert::alert refers to a single alert and could not
    // show that a second one is open.
    static int openAlerts() {
        int count = 0;
        for (toolkit::PopUp* open : toolkit::PopUpManager::openPopUps())
            count += qobject_cast<Alert*>(open) ? 1 : 0;
        return count;
    }

    // Also each of the calls that travel together: whichever fails, and whenever, the load
    // fails once.
    void failedHospitalLoadOffersReload_data() {
        QTest::addColumn<QString>("failingPath");
        QTest::addColumn<QString>("operation"); // empty: every call to the path
        // The first two rows fail each call to one path. The rows made in the loop below match any
        // path and are narrowed to one operation, so the calls sent beside it still succeed.
        QTest::newRow("practice gateway") << QStringLiteral("/telumapractice/gateway.aspx") << "";
        QTest::newRow("web-site gateway") << QStringLiteral("/halverns/gateway.aspx") << "";
        for (const char* operation : {"GetHospitalInformation", "GetDashboardInfoStats",
                                      "GetHospitalLastUpdatedInfo", "GetSpecificSiteConfiguration"})
            QTest::newRow(operation) << QStringLiteral("*") << QString::fromLatin1(operation);
    }
    void failedHospitalLoadOffersReload() {
        QFETCH(QString, failingPath);
        QFETCH(QString, operation);
        StandinFault fault = StandinFault::httpStatus(500);
        // Without an operation the fault stays as it is and meets each request to the path; with
        // one it meets just the requests whose body contains that name.
        if (!operation.isEmpty())
            fault = fault.onBodyContaining(operation.toLatin1());
        // Can be injected this early because the sign-in sends neither these paths nor these
        // operation names; the fault first bites after the hospital is confirmed.
        run->server().injectFault(failingPath, fault);
        typeCredentials(QStringLiteral("demo"), QStringLiteral("demo1234"));
        confirmHospital();
        Alert* alert = waitForAlert();
        QVERIFY(alert);
        // It says what failed and why.
        QCOMPARE(alert->text(), QStringLiteral("The hospital's information could not be loaded.\n"
                                               "The server answered with HTTP status 500.\n"
                                               "Press Reload to try again."));
        // One failure, one alert.
        QTest::qWait(300);
        // Calls sent together can fail one after the other. The pause before this line gives a
        // later failure the time to raise an alert of its own.
        QCOMPARE(openAlerts(), 1);
        answerAlert(alert, "OK");
        LoginView* view = loginView();
        // The member is still on the login screen, which now offers Reload instead of asking for a
        // new sign-in.
        QVERIFY(view->isRequireReload());
        // Has to come before the click on Reload, or the second load would meet the same fault.
        run->server().clearFaults();
        QTest::mouseClick(view->findChild<QPushButton*>(QStringLiteral("btnReload")),
                          Qt::LeftButton);
        // Reload goes straight on to the menu: the test neither types the credentials nor confirms
        // a hospital again.
        QVERIFY(landedOnMenu());
    }

    void rememberedLoginSignsInAtTheNextStart() {
        typeCredentials(QStringLiteral("multi"), QStringLiteral("multi1234"), true);
        confirmHospital(0, true);
        QVERIFY(landedOnMenu());
        const ConfigurationModel* configuration = model()->CONFIGURATION();
        // The flag may be set after the menu is shown, so it is waited for. The values compared
        // below are read after it has turned true.
        QTRY_VERIFY(configuration->isRememberLogin());
        QCOMPARE(configuration->lastUsername(), QStringLiteral("multi"));
        // The password is in the keychain, and the settings hold not even a cipher text.
        QVERIFY(configuration->lastPasswordEncrypted().isEmpty());
        // The keychain entry is filed under the user name and holds the password as it was typed.
        QCOMPARE(MemoryKeychain::entries().value(QStringLiteral("multi")),
                 QStringLiteral("multi1234"));
        // Taken before the restart, so that the hospital of the next start can be compared with
        // it.
        const double chosen = model()->HOSPITAL_KEY();

        run->restart();
        // No form, no pop-up: straight to the remembered hospital.
        QVERIFY(landedOnMenu());
        QCOMPARE(model()->HOSPITAL_KEY(), chosen);
    }

    // A slow server holds the automatic sign-in on "Connecting to": the user can cancel it and
    // use the form; the cancelled attempt says nothing later and signs nobody in.
    void connectingCanBeCancelled() {
        // A first complete sign-in leaves a remembered login behind; without it the next start
        // would show the form and there would be nothing to cancel.
        typeCredentials(QStringLiteral("demo"), QStringLiteral("demo1234"), true);
        confirmHospital();
        QVERIFY(landedOnMenu());
        // Injected after landing, so the first sign-in is quick and the automatic one after the
        // restart is held for 2500 ms per answer.
        run->server().injectFault(QStringLiteral("*"), StandinFault::delay(2500));

        run->restart();
        LoginView* view = loginView();
        QVERIFY(view);
        QCOMPARE(view->currentState(), QStringLiteral("startup"));
        QCOMPARE(view->findChild<QLabel*>(QStringLiteral("lblStatus"))->text(),
                 QStringLiteral("Connecting to Orvx..."));
        auto* cancel = view->findChild<QPushButton*>(QStringLiteral("btnCancel"));
        QVERIFY(cancel);
        // The button is waited for because it need not be visible from the first moment of the
        // start-up state.
        QTRY_VERIFY(cancel->isVisible());
        Screenshot::save(run->app.get(), QStringLiteral("login-connecting"));
        QTest::mouseClick(cancel, Qt::LeftButton);
        // Compared without a wait: the form has to be free at once, not when the held answer
        // arrives.
        QCOMPARE(view->currentState(), QStringLiteral("default"));
        QVERIFY(!cancel->isVisible());
        QVERIFY(view->findChild<QPushButton*>(QStringLiteral("btnLogin"))->isEnabled());
        // 3000 ms is longer than the 2500 ms delay, so the answer to the cancelled attempt has had
        // time to come in and would have caused an alert or a change of screen by now.
        QTest::qWait(3000);
        QVERIFY(!Alert::alert || !Alert::alert->isOpen());
        // The same object as before means that the application neither left the login screen nor
        // built a new one.
        QCOMPARE(loginView(), view);
        QCOMPARE(view->currentState(), QStringLiteral("default"));
    }

    // The form's "Signing in..." on a slow server offers Cancel as the start-up sign-in does:
    // the form is free at once, and the cancelled attempt says nothing later.
    void formSignInCanBeCancelled() {
        run->server().injectFault(QStringLiteral("*"), StandinFault::delay(2500));
        // Sent with the delay already in place, so the sign-in is still waiting when the label and
        // the Cancel button are checked.
        typeCredentials(QStringLiteral("demo"), QStringLiteral("demo1234"));
        LoginView* view = loginView();
        auto* login = view->findChild<QPushButton*>(QStringLiteral("btnLogin"));
        // This is the form's own button, a different one from btnCancel, which belongs to the
        // start-up state.
        auto* cancel = view->findChild<QPushButton*>(QStringLiteral("btnCancelSignIn"));
        QVERIFY(cancel);
        QCOMPARE(login->text(), QStringLiteral("Signing in..."));
        QTRY_VERIFY(cancel->isVisible());
        QTest::mouseClick(cancel, Qt::LeftButton);
        QVERIFY(!view->isLoginLoading());
        QVERIFY(login->isEnabled());
        QCOMPARE(login->text(), QStringLiteral("Sign In"));
        QVERIFY(!cancel->isVisible());
        QTest::qWait(3000);
        QVERIFY(!Alert::alert || !Alert::alert->isOpen());
        // No hospital and no menu may follow from the late answer: the view is the one the user
        // cancelled in.
        QCOMPARE(loginView(), view);
        QCOMPARE(view->currentState(), QStringLiteral("default"));
    }

    void withoutAKeychainOnlyTheUserNameIsRemembered() {
        // Replaces the keychain before the sign-in, since the password is stored in the course of
        // it.
        NoKeychain::install();
        typeCredentials(QStringLiteral("demo"), QStringLiteral("demo1234"), true);
        confirmHospital();
        QVERIFY(landedOnMenu());
        // The notice comes although the sign-in has succeeded: a password that cannot be kept does
        // not stop the member from landing on the menu.
        Alert* notice = waitForAlert();
        QVERIFY(notice);
        QVERIFY2(notice->text().contains(QStringLiteral("password is asked at the next sign-in")),
                 qPrintable(notice->text()));
        const ConfigurationModel* configuration = model()->CONFIGURATION();
        QCOMPARE(configuration->lastUsername(), QStringLiteral("demo"));
        QVERIFY(configuration->lastPasswordEncrypted().isEmpty());
        // The flag goes off in spite of the ticked box, because there is no password for an
        // automatic sign-in, while the user name is still kept.
        QVERIFY(!configuration->isRememberLogin());

        run->restart();
        // The next start shows the form with the name filled in.
        QTRY_COMPARE(loginView()->currentState(), QStringLiteral("default"));
        // Looked up through the new application, as the restart has replaced the login view and
        // its fields.
        QCOMPARE(find<QLineEdit>("txtEmail")->text(), QStringLiteral("demo"));
        QVERIFY(find<QLineEdit>("txtPassword")->text().isEmpty());
    }

    // The settings an older version kept for "multi", its password enciphered.
    static void fillOlderSettings(ConfigurationModel& stored) {
        // 84 is a version that the migration test shows to be left as it is, so what happens to
        // the password does not depend on a migration.
        stored.setconfigVersion(84);
        stored.setlastUsername(QStringLiteral("multi"));
        stored.setisRememberLogin(true);
        // Stored in the enciphered form that the tests expect to be gone after the next start.
        stored.setlastPasswordEncrypted(EncryptionUtil::encrypt(QStringLiteral("multi1234")));
    }

    void passwordKeptByAnOlderVersionMovesToTheKeychain() {
        // The application is closed before the settings are written, so that the ones saved here,
        // and not those of the running application, are read at the next start.
        run->app.reset();
        ConfigurationModel stored;
        fillOlderSettings(stored);
        auto* settings = new UserConfigurationModel;
        // With a remembered hospital the start needs no chooser, so landing on the menu shows that
        // both the password and the choice were taken over.
        settings->setrememberHospitalChoice(true);
        settings->setselectedHospitalId(102);
        // Kept under the member's user name as the server spells it.
        stored.setUserConfiguration(QStringLiteral("Multi"), settings);
        strandkit::SimpleConfigration::saveConfiguration(&stored);

        run->restart();
        QVERIFY(landedOnMenu());
        // The flag has to stay on after the move: the keychain entry now serves the automatic
        // sign-in that the cipher text served before.
        QTRY_VERIFY(model()->CONFIGURATION()->isRememberLogin());
        QVERIFY(model()->CONFIGURATION()->lastPasswordEncrypted().isEmpty());
        QCOMPARE(MemoryKeychain::entries().value(QStringLiteral("multi")),
                 QStringLiteral("multi1234"));
        // Read back from the store: the cipher text is gone from the file too.
        ConfigurationModel reread;
        strandkit::SimpleConfigration::loadConfiguration(&reread);
        QVERIFY(reread.lastPasswordEncrypted().isEmpty());

        // The first restart could still begin from the cipher text. This one has just the keychain
        // entry to go on, so it shows that the move is complete.
        run->restart();
        QVERIFY(landedOnMenu());
    }

    // The older cipher text leaves the settings at start, before the sign-in: a start-up
    // sign-in that fails or is cancelled leaves none behind.
    void olderCipherTextLeavesTheSettingsBeforeTheSignIn_data() {
        // Both ways keep the sign-in from succeeding: one row makes the server refuse, the other
        // holds the answers so that the attempt can be cancelled.
        QTest::addColumn<bool>("cancelled");
        QTest::newRow("failed sign-in") << false;
        QTest::newRow("cancelled sign-in") << true;
    }
    void olderCipherTextLeavesTheSettingsBeforeTheSignIn() {
        QFETCH(bool, cancelled);
        run->app.reset();
        ConfigurationModel stored;
        fillOlderSettings(stored);
        strandkit::SimpleConfigration::saveConfiguration(&stored);
        // Injected before the restart, since the automatic sign-in starts with the application.
        run->server().injectFault(QStringLiteral("*"), cancelled ? StandinFault::delay(2500)
                                                                 : StandinFault::httpStatus(503));
        run->restart();
        LoginView* view = loginView();
        QVERIFY(view);
        if (cancelled) {
            auto* cancel = view->findChild<QPushButton*>(QStringLiteral("btnCancel"));
            // Clicking a button that is not shown yet would not match what a user can do, so its
            // appearance is awaited.
            QTRY_VERIFY(cancel->isVisible());
            QTest::mouseClick(cancel, Qt::LeftButton);
        } else {
            Alert* alert = waitForAlert();
            QVERIFY(alert);
        }
        QCOMPARE(view->currentState(), QStringLiteral("default"));
        // A new model is filled from the store, because the running application's model could be
        // clean while the file still held the old text.
        ConfigurationModel reread;
        strandkit::SimpleConfigration::loadConfiguration(&reread);
        QVERIFY(reread.lastPasswordEncrypted().isEmpty());
        QVERIFY(model()->CONFIGURATION()->lastPasswordEncrypted().isEmpty());
        // The password moved although the server never accepted it, so a failed start does not
        // cost the member the remembered login.
        QCOMPARE(MemoryKeychain::entries().value(QStringLiteral("multi")),
                 QStringLiteral("multi1234"));
    }

    void superUserGetsTheFullHospitalList() {
        typeCredentials(QStringLiteral("super"), QStringLiteral("super1234"));
        HospitalListConfiguration* popUp = FreshAppRun::waitForHospitalPopUp();
        QVERIFY(popUp);
        QVERIFY(model()->USER_DATA()->isSuperUser());
        // Four hospitals instead of the three that "multi" gets: the list comes from a file of its
        // own, as the request log shows below.
        QCOMPARE(model()->ALL_HOSPITAL().size(), 4);
        QVERIFY(!run->server()
                     .requestsTo(QStringLiteral("/telumapractice/hospitalList.xml"))
                     .isEmpty());
        confirmHospital();
        QVERIFY(landedOnMenu());
        // The key does not exist, so a true answer shows that a super user is granted keys without
        // a lookup.
        QVERIFY(UserPermissionWrapper::getSinglePermission(QStringLiteral("zrpa.NoSuchKey")));
    }

    // Four hospitals do not all fit a phone's chooser: a bar says that it scrolls, and no
    // "Loading hospital..." lies under it while nothing loads.
    void theChooserSaysItScrollsAndCoversNoLoadingText() {
        // A small phone screen makes the list shorter than its four rows; the size is set before
        // the pop-up opens so that it is laid out for it.
        run->app->setScreenSize(QSize(360, 640));
        typeCredentials(QStringLiteral("super"), QStringLiteral("super1234"));
        HospitalListConfiguration* popUp = FreshAppRun::waitForHospitalPopUp();
        QVERIFY(popUp);
        QCOMPARE(model()->ALL_HOSPITAL().size(), 4);
        toolkit::ListView* list = popUp->list();
        // A range above zero means that the rows need more height than the list has. It is waited
        // for because the range is known only after the layout.
        QTRY_VERIFY(list->maxScrollPosition() > 0);
        bool sign = false;
        // One usable bar is enough. Its size is tested too, because a bar can count as visible and
        // still have no width or height to be seen.
        for (QScrollBar* bar : list->findChildren<QScrollBar*>())
            sign = sign || (bar->isVisible() && bar->width() > 0 && bar->height() > 0);
        QVERIFY2(sign, "the chooser does not show that it scrolls");
        Screenshot::save(run->app.get(), QStringLiteral("hospital-popup-four"));
        auto* status = loginView()->findChild<QLabel*>(QStringLiteral("lblStatus"));
        QVERIFY(status);
        // The pop-up and the label have different parents, so both rectangles are put into global
        // coordinates before they are compared.
        const QRect chooser(popUp->mapToGlobal(QPoint()), popUp->size());
        const QRect loading(status->mapToGlobal(QPoint()), status->size());
        // Any of three states will do: the label is hidden, it has no text, or it lies clear of
        // the chooser.
        QVERIFY2(!status->isVisible() || status->text().isEmpty() || !chooser.intersects(loading),
                 qPrintable(status->text()));
        confirmHospital();
        QVERIFY(landedOnMenu());
    }

    void memberWithoutHospitalsTakesThePlaceholderList() {
        typeCredentials(QStringLiteral("nohosp"), QStringLiteral("nohosp1234"));
        // No hospital is confirmed in between: this member reaches the menu without the chooser.
        QVERIFY(landedOnMenu());
        QVERIFY(model()->USER_DATA()->isnonHospital());
        // Without a hospital of the member's own the key is 54, taken from the placeholder list.
        QCOMPARE(model()->HOSPITAL_KEY(), 54.0);
        // The first test is enough when nothing is open. Waiting for the chooser is tried just
        // when some pop-up is there, so the usual case does not spend the waiting time.
        QVERIFY(toolkit::PopUpManager::openPopUps().isEmpty() ||
                !FreshAppRun::waitForHospitalPopUp());
        QCOMPARE(run->app->nav1->activeView()->title(), QStringLiteral("Dashboard"));
    }

    // The expected seven trips are four single steps (sign-in, landing page, member description,
    // member record) and three groups sent together: the hospital's information, the settings, and
    // the permission keys. A request that starts to wait for another one of its group raises the
    // number.
    void signInWaitsOneRoundTripPerDependentStep() {
        // The remembered choice keeps the chooser out of the road, so no time passes between
        // requests that a user would cause.
        auto* settings = new UserConfigurationModel;
        settings->setrememberHospitalChoice(true);
        settings->setselectedHospitalId(102);
        // Filed under the spelling the server uses for the member, although "multi" is typed
        // below.
        model()->CONFIGURATION()->setUserConfiguration(QStringLiteral("Multi"), settings);
        // Every answer comes late, as over a network (late enough for a slow, instrumented
        // build): requests sent together share a round trip.
        StandinServer& server = run->server();
        // The delay makes requests that are sent together overlap clearly, while a request that
        // waits for an answer starts a new trip.
        server.injectFault(QStringLiteral("*"), StandinFault::delay(200));
        int roundTrips = 0;
        QList<StandinRequest> road;
        // Read as the menu shows: the menu view's own loads are not on the road.
        connect(run->app->nav1, &toolkit::ViewNavigator::activeViewChanged, this,
                [this, &server, &roundTrips, &road] {
                    // Takes the numbers once, at the first change of view after the login screen
                    // has gone; the zero test keeps later changes from overwriting them.
                    if (!loginView() && roundTrips == 0) {
                        roundTrips = server.roundTrips();
                        road = server.requests();
                    }
                });
        // Drops what the start of the application asked for, so the count begins with the sign-in.
        server.clearRequests();
        typeCredentials(QStringLiteral("multi"), QStringLiteral("multi1234"));
        QVERIFY(landedOnMenu());
        // Sign-in, landing page, member description, member record; the hospital's
        // information, counts and last update together beside the service descriptions; the
        // SMS numbers and web-site settings beside the desktop settings; the permission keys
        // with the client-education visit beside them. Each gateway's ping went out with the
        // sign-in. (The counts, last update and SMS numbers once each waited for the one
        // before.)
        QCOMPARE(roundTrips, 7);
        QStringList descriptions;
        bool visited = false;
        for (const StandinRequest& request : std::as_const(road)) {
            // Service descriptions are recognised by their WSDL query. The path is put in lower
            // case so that two spellings of one address count as the same.
            if (request.query.hasQueryItem(QStringLiteral("WSDL")))
                descriptions << request.path.toLower();
            visited = visited || request.path == StandinPaths::Partner + "/content.plx";
        }
        // The visit is not part of a step that others wait for, so its absence would not change
        // the number of trips and has to be checked on its own.
        QVERIFY(visited);
        // Without this the loop below would pass on an empty list and prove nothing about repeated
        // descriptions.
        QVERIFY(!descriptions.isEmpty());
        // The member check's description serves the member service after it.
        for (const QString& path : std::as_const(descriptions))
            QVERIFY2(descriptions.count(path) == 1, qPrintable(path + " fetched twice"));
    }

    void logoutAsksThenForgetsTheMember() {
        typeCredentials(QStringLiteral("demo"), QStringLiteral("demo1234"), true);
        confirmHospital();
        QVERIFY(landedOnMenu());
        // An empty record is still a valid value, so it can serve as a mark that the logout has to
        // clear.
        model()->setclientInfo(QVariant::fromValue(Record()));

        // The request bubbles up from the active view, so it reaches the application by the road a
        // view's own event takes.
        run->app->nav1->activeView()->bubble(QStringLiteral("logout"));
        Alert* question = waitForAlert();
        QVERIFY(question);
        QCOMPARE(question->title(), QStringLiteral("Confirmation"));
        QCOMPARE(question->text(), QStringLiteral("Are you sure you want to log out?"));
        answerAlert(question, "CANCEL");
        // Cancelling must leave the whole sign-in untouched: the login is still remembered and no
        // login screen appears.
        QVERIFY(model()->CONFIGURATION()->isRememberLogin());
        QVERIFY(!loginView());

        run->app->nav1->activeView()->bubble(QStringLiteral("logout"));
        question = waitForAlert();
        answerAlert(question, "YES");
        // The logout is waited for; what follows describes the state when the login screen is
        // back.
        QTRY_VERIFY_WITH_TIMEOUT(loginView(), 15000);
        // The first tab is selected, whichever one was in use.
        QCOMPARE(run->app->selectedIndex(), 0);
        QVERIFY(!model()->CONFIGURATION()->isRememberLogin());
        QVERIFY(model()->CONFIGURATION()->lastPasswordEncrypted().isEmpty());
        // Both places of the password are checked, the settings above and the keychain here, so
        // the next start cannot sign the member in by itself.
        QVERIFY(!MemoryKeychain::entries().contains(QStringLiteral("demo")));
        QVERIFY(!model()->clientInfo().isValid());
        // The key has to be gone for an ordinary member. A super user is granted any key, so that
        // case is let through.
        QVERIFY(!UserPermissionWrapper::getSinglePermission(QStringLiteral("zrpa.Teluma_Mobile")) ||
                model()->USER_DATA()->isSuperUser());
        QVERIFY(
            !run->server().requestsTo(QStringLiteral("/Members/Login/LoggedOff.aspx")).isEmpty());
    }

    void hospitalSwitchReloadsThatHospital() {
        typeCredentials(QStringLiteral("multi"), QStringLiteral("multi1234"));
        confirmHospital(0);
        QVERIFY(landedOnMenu());
        // The first hospital's load used the same addresses, so the log is emptied before the
        // switch; requests found later belong to the switch or to the first tab.
        run->server().clearRequests();
        run->app->nav1->activeView()->bubble(QStringLiteral("selectHospital"));
        confirmHospital(2);
        // The key changes as soon as the choice is confirmed, before the new hospital's data has
        // arrived.
        QCOMPARE(model()->HOSPITAL_KEY(), model()->ALL_HOSPITAL().at(2)->HospitalId());
        // The hospital's data and its permission keys load again.
        QTRY_VERIFY_WITH_TIMEOUT(
            !run->server().requestsTo(QStringLiteral("/telumapractice/gateway.aspx")).isEmpty(),
            15000);
        QTRY_VERIFY_WITH_TIMEOUT(
            !run->server()
                 .requestsTo(QStringLiteral("/members/webservices/membership/member.asmx"))
                 .isEmpty(),
            15000);
    }

    // A hospital that fails to load after a switch says what failed and why, and choosing it
    // again under Switch Hospital, as the alert says, loads it again.
    void aFailedLoadAfterASwitchSaysWhyAndLoadsAgainWhenChosenAgain() {
        typeCredentials(QStringLiteral("multi"), QStringLiteral("multi1234"));
        confirmHospital(0);
        QVERIFY(landedOnMenu());
        // Placed after the first hospital has loaded and bound to one operation, so the sign-in
        // goes through and just the load after the switch fails.
        run->server().injectFault(QStringLiteral("*"),
                                  StandinFault::httpStatus(500).onBodyContaining(
                                      QByteArrayLiteral("GetHospitalInformation")));
        run->app->nav1->activeView()->bubble(QStringLiteral("selectHospital"));
        confirmHospital(2);
        const double chosen = model()->ALL_HOSPITAL().at(2)->HospitalId();
        // The choice stands even though its data cannot be loaded, which is why the same hospital
        // has to be chosen again to retry.
        QCOMPARE(model()->HOSPITAL_KEY(), chosen);
        Alert* alert = waitForAlert();
        QVERIFY(alert);
        QCOMPARE(alert->text(), QStringLiteral("The hospital's information could not be loaded.\n"
                                               "The server answered with HTTP status 500.\n"
                                               "Choose the hospital again under Switch Hospital "
                                               "to try again."));
        answerAlert(alert, "OK");
        // Closes whatever other alerts the failed load has left open, so none of them is in the
        // way of the next chooser.
        FreshAppRun::closeAlerts();

        run->server().clearFaults();
        // Requests still on their way from the failed load get time to arrive before the log is
        // emptied, so that they are not taken for part of the second load.
        QTest::qWait(300);
        run->server().clearRequests();
        run->app->activeNavigator()->activeView()->bubble(QStringLiteral("selectHospital"));
        // The same row as before, so the key does not change. The hospital must load nonetheless;
        // skipping the load for an unchanged key would break the retry.
        confirmHospital(2);
        QCOMPARE(model()->HOSPITAL_KEY(), chosen);
        // The lambda is called inside the condition, so each poll searches the log as it is at
        // that moment. The body is searched because the operation name is not in the address.
        QTRY_VERIFY_WITH_TIMEOUT(
            [this] {
                for (const auto& request : run->server().requests())
                    if (request.body.contains("GetHospitalInformation"))
                        return true;
                return false;
            }(),
            15000);
        // The load went through this time: nothing more to say.
        QTest::qWait(500);
        // An alert about something else is let through; the check concerns the text about the
        // hospital's information alone.
        QVERIFY(!Alert::alert || !Alert::alert->isOpen() ||
                !Alert::alert->text().startsWith(QStringLiteral("The hospital's information")));
    }

    // Opened from a menu the pop-up can be left: the hospital in use stays, nothing of it
    // reloads and the next opening marks it again. The sign-in's first choice has no way out.
    void switchHospitalCanBeCancelled_data() {
        QTest::addColumn<bool>("byBackKey");
        QTest::newRow("Cancel") << false;
        QTest::newRow("Back") << true;
    }
    void switchHospitalCanBeCancelled() {
        QFETCH(bool, byBackKey);
        typeCredentials(QStringLiteral("multi"), QStringLiteral("multi1234"));
        HospitalListConfiguration* first = FreshAppRun::waitForHospitalPopUp();
        QVERIFY(first);
        // During a sign-in there is no hospital to fall back on, so the pop-up offers no Cancel
        // and the back key below must leave it open.
        QVERIFY(!first->findChild<QPushButton*>(QStringLiteral("cancel")));
        run->app->backKey();
        QVERIFY(first->isOpen());
        confirmHospital(0);
        QVERIFY(landedOnMenu());
        // The hospital that has to stay in use, kept for the comparison after the pop-up is left.
        const double inUse = model()->HOSPITAL_KEY();

        run->app->nav1->activeView()->bubble(QStringLiteral("selectHospital"));
        HospitalListConfiguration* popUp = FreshAppRun::waitForHospitalPopUp();
        QVERIFY(popUp);
        // Marks another hospital without confirming it, so that leaving the pop-up has a pending
        // choice to drop.
        tapRow(popUp->list(), 2);
        Screenshot::save(run->app.get(), QStringLiteral("hospital-switch-popup"));
        // What the first tab asked for on landing has all arrived.
        QVERIFY(QTest::qWaitFor(
            [this] {
                // The tab's requests have no fixed number, so the log counts as settled when it
                // has not grown for 400 ms.
                const qsizetype before = run->server().requests().size();
                QTest::qWait(400);
                return run->server().requests().size() == before;
            },
            15000));
        run->server().clearRequests();
        // The pop-up may be deleted once it closes; the guarded pointer then turns null, so the
        // wait below can test both outcomes.
        QPointer<HospitalListConfiguration> closing(popUp);
        if (byBackKey) {
            // A true result means that the back key was handled, here by closing the pop-up.
            QVERIFY(run->app->backKey());
        } else {
            auto* cancel = popUp->findChild<QPushButton*>(QStringLiteral("cancel"));
            QVERIFY(cancel);
            QTest::mouseClick(cancel, Qt::LeftButton);
        }
        QTRY_VERIFY(!closing || !closing->isOpen());
        QCOMPARE(model()->HOSPITAL_KEY(), inUse);
        QList<bool> marks;
        for (VetPortabilityHospital* hospital : model()->ALL_HOSPITAL())
            marks.append(hospital->Selected());
        // The first hospital is marked again and the tapped third one is not, so the next opening
        // starts from the hospital in use.
        QCOMPARE(marks, (QList<bool>{true, false, false}));
        // A reload would start after the pop-up closes, so it gets a moment to reach the server
        // before its absence is checked.
        QTest::qWait(300);
        QVERIFY(run->server().requestsTo(QStringLiteral("/telumapractice/gateway.aspx")).isEmpty());
    }

    void migrationKeepsTheLoginAndEachUsersHospital_data() {
        QTest::addColumn<int>("storedVersion");
        QTest::addColumn<bool>("migrated");
        // 83 and 84 lie on either side of the boundary: the older settings are raised to 84, the
        // others are left alone.
        QTest::newRow("83 migrates") << 83 << true;
        QTest::newRow("84 stays") << 84 << false;
    }
    void migrationKeepsTheLoginAndEachUsersHospital() {
        QFETCH(int, storedVersion);
        QFETCH(bool, migrated);
        // Closed first, so the settings prepared here are the ones the restart finds.
        run->app.reset();
        ConfigurationModel stored;
        stored.setconfigVersion(storedVersion);
        stored.setlastUsername(QStringLiteral("demo"));
        // Without a remembered login the restart stops at the form, so the settings can be looked
        // at before a sign-in changes them.
        stored.setisRememberLogin(false);
        auto* settings = new UserConfigurationModel;
        settings->setselectedHospitalId(102);
        settings->setrememberHospitalChoice(true);
        // One saved entry is enough to tell afterwards whether the user's own menu was kept or
        // dropped.
        settings->setsavedMenu({ConfigurationModel::menuEntry(QStringLiteral("Schedule"), 1)});
        stored.setUserConfiguration(QStringLiteral("demo"), settings);
        QVariantList menu = ConfigurationModel::defaultConfMenu();
        // Reverses the entries but leaves the last one in place, so four ids 0, 1, 2, 3 would
        // become 2, 1, 0, 3. The stored menu then differs from the default one in its first entry.
        std::reverse(menu.begin(), menu.end() - 1);
        stored.setconfMenu(menu);
        strandkit::SimpleConfigration::saveConfiguration(&stored);

        run->restart();
        ConfigurationModel* configuration = model()->CONFIGURATION();
        QCOMPARE(configuration->configVersion(), migrated ? 84 : storedVersion);
        QCOMPARE(configuration->lastUsername(), QStringLiteral("demo"));
        UserConfigurationModel* kept = configuration->userConfiguration(QStringLiteral("demo"));
        QVERIFY(kept);
        QCOMPARE(kept->selectedHospitalId(), 102.0);
        QVERIFY(kept->rememberHospitalChoice());
        // The migration drops the user's saved menu but keeps the hospital and the wish to
        // remember it; at 84 the menu stays as well.
        QCOMPARE(kept->savedMenu().isEmpty(), migrated);
        // The first entry tells the two menus apart: 0 is the id that leads the default menu,
        // while an unmigrated one still begins with the entry that the reversal put there.
        const int firstId =
            Record::from(configuration->confMenu().first()).value(QStringLiteral("id")).toInt();
        QCOMPARE(firstId,
                 migrated ? 0 : Record::from(menu.first()).value(QStringLiteral("id")).toInt());
    }
};

QTEST_MAIN(TestSignIn)
#include "tst_signin.moc"
