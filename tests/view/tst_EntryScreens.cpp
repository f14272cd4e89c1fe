/*
 * Drives the entry screens inside a FrameTestApp by pushing views, tapping rows and clicking
 * buttons, then checks the screen, link or alert that results. Links go to a recording opener
 * installed before each test, so they end up in openedUrls instead of being launched. The tests
 * share process-wide state such as ModelLocator, UrlOpener, MenuRows and DeploymentSettings, so a
 * test sets what it needs before pushing a view, and cleanup resets the model and removes the
 * opener and permission overrides.
 */
#include "FrameTestApp.h"
#include "helper/component/LinkOpener.h"
#include "platform/config/DeploymentSettings.h"
#include "toolkit/ArrayCollection.h"
#include "toolkit/UrlOpener.h"
#include "toolkit/ViewRegistry.h"
#include "view/apptools/AppToolsView.h"
#include "view/apptools/MenuRows.h"
#include "view/chat/Chat.h"
#include "view/nohospital/DefaultNoHospital.h"
#include "view/nohospital/NoHospitalMessage.h"
#include "view/onlineactivity/OnlineActivityView.h"

#include <QCheckBox>
#include <QLabel>
#include <QToolButton>

namespace {

// Kept at namespace scope so the opener lambda can append without a capture. The order is the
// order of opening, which memberSiteLinksOpenUnderTheSiteAddress relies on.
QList<QUrl> openedUrls;

// Sets both the account flag and the show flag. Call it before pushing a view, and again in each
// test that needs it, because cleanup resets the model.
void signInWithoutHospital() {
    ModelLocator* model = ModelLocator::getInstance();
    model->USER_DATA()->setisnonHospital(true);
    model->setisShowNonHospitalMessage(true);
}

} // namespace

// Qt Test runs the private slots as tests, calling init and cleanup around each one and around
// each row of a data-driven one.
class TestEntryScreens : public QObject {
    Q_OBJECT

private slots:
    void init() {
        openedUrls.clear();
        toolkit::UrlOpener::setOpener([](const QUrl& url) {
            openedUrls << url;
            // True reports the link as handled; linkNoApplicationOpensSaysSo swaps in an opener
            // that returns false.
            return true;
        });
        ModelLocator::getInstance()->USER_DATA()->setisSuperUser(true);
    }
    void cleanup() {
        // Pending widget deletions run first, while the model and the overrides are still in
        // place.
        FrameTestApp::flushDeletes();
        toolkit::UrlOpener::setOpener({});
        MenuRows::setPermissionCheck({});
        ModelLocator::resetInstance();
    }

    void onlineActivityLeadsToReputationManagement() {
        QStringList opened;
        // A plain View is registered under the name, so the test checks that the row asks for that
        // name without building the real review screen.
        toolkit::ViewRegistry::add("HospitalReviewView", [&opened] {
            opened << "HospitalReviewView";
            return new toolkit::View;
        });
        FrameTestApp app;
        auto* view = app.push<OnlineActivityView>();
        QCOMPARE(view->title(), "Online Activity");
        QCOMPARE(view->navigationContent(), QList<QWidget*>{view->btnMore()});
        QCOMPARE(FrameTestApp::rowTexts(view->list()), QStringList{"Reputation Management"});
        app.screenshot("OnlineActivityView");
        FrameTestApp::tapRow(view->list(), 0);
        QCOMPARE(opened, QStringList{"HospitalReviewView"});
        // The activity screen stays on the stack beneath the one just opened, hence 2.
        QCOMPARE(app.navigator()->length(), 2);
    }

    void onlineActivityWithoutTheReviewsKeyIsEmpty() {
        // Denies a single key and grants the rest, so an empty menu can only come from that key.
        MenuRows::setPermissionCheck([](const QString& key) { return key != "zrpa.Reviews"; });
        FrameTestApp app;
        QCOMPARE(app.push<OnlineActivityView>()->listMenu()->length(), 0);
    }

    void memberWithoutHospitalGetsTheNoticeUntilTicked() {
        signInWithoutHospital();
        FrameTestApp app;
        app.push<OnlineActivityView>();
        // The notice may arrive after push has returned, so the check is polled while events run.
        QTRY_VERIFY(qobject_cast<NoHospitalMessage*>(app.navigator()->activeView()));
        auto* notice = qobject_cast<NoHospitalMessage*>(app.navigator()->activeView());
        QCOMPARE(notice->title(), "Orv's Message");
        QVERIFY(!notice->tabBarVisible());
        QVERIFY(!app.frame.isTabBarShown());
        app.screenshot("NoHospitalMessage");

        // Closed without the tick: back at a screen with another title, not the same one.
        QTest::mouseClick(notice->btnClose(), Qt::LeftButton);
        // Closing takes only the notice off the stack and leaves the activity screen. The show
        // flag stays true because the box was not ticked.
        QCOMPARE(app.navigator()->length(), 1);
        QVERIFY(ModelLocator::getInstance()->isShowNonHospitalMessage());
        app.push<OnlineActivityView>(1);
        // An absence cannot be polled for, so the event loop gets 20 ms in which a late notice
        // would appear.
        QTest::qWait(20);
        QVERIFY(!qobject_cast<NoHospitalMessage*>(app.navigator(1)->activeView()));
        app.push<AppToolsView>(2);
        QTRY_VERIFY(qobject_cast<NoHospitalMessage*>(app.navigator(2)->activeView()));

        // Ticked: no more notices in this sign-in.
        notice = qobject_cast<NoHospitalMessage*>(app.navigator(2)->activeView());
        // The tick has to come before the close; the flag is checked once both have happened.
        QTest::mouseClick(notice->chShow(), Qt::LeftButton);
        QTest::mouseClick(notice->btnClose(), Qt::LeftButton);
        QVERIFY(!ModelLocator::getInstance()->isShowNonHospitalMessage());
        // The last notice came up over AppToolsView, so this is a change of title again and the
        // cleared flag has to keep the notice away.
        app.push<OnlineActivityView>(3);
        QTest::qWait(20);
        QVERIFY(!qobject_cast<NoHospitalMessage*>(app.navigator(3)->activeView()));
    }

    void memberWithHospitalNeverSeesTheNotice() {
        // Only the show flag is set here, which proves that it does not bring up the notice by
        // itself.
        ModelLocator::getInstance()->setisShowNonHospitalMessage(true);
        FrameTestApp app;
        app.push<OnlineActivityView>();
        QTest::qWait(20);
        QCOMPARE(app.navigator()->length(), 1);
    }

    void noticeLinkOpensTheDesktopEditionPage() {
        DeploymentSettings::instance().setText(NoHospitalMessage::MakerWebAddressKey,
                                               "https://maker.example");
        FrameTestApp app;
        auto* notice = app.push<NoHospitalMessage>();
        // Emitting the signal avoids having to hit the link text with the mouse. The argument is
        // the keyword "desktop", and the expected address is the setting followed by the page
        // path.
        emit notice->richTxt()->linkActivated("desktop");
        QCOMPARE(openedUrls, QList<QUrl>{QUrl("https://maker.example/Teluma-Desktop.html")});

        // Without the setting the user is told, and nothing is opened.
        DeploymentSettings::instance().setText(NoHospitalMessage::MakerWebAddressKey, "");
        emit notice->richTxt()->linkActivated("desktop");
        // Still 1 from the first activation, so the second one opened nothing.
        QCOMPARE(openedUrls.size(), 1);
        QVERIFY(Alert::alert);
        FrameTestApp::answerAlert();
    }

    void memberSiteLinksOpenUnderTheSiteAddress() {
        ModelLocator::getInstance()->setORV_SERVICE_URL("https://members.example");
        FrameTestApp app;
        auto* view = app.push<DefaultNoHospital>();
        QCOMPARE(view->title(), "Orv Navigation");
        QCOMPARE(view->navigationContent(), QList<QWidget*>{view->btnMore()});
        QCOMPARE(FrameTestApp::rowTexts(view->list()),
                 QStringList({"Front Page", "Message Boards", "Search", "Rounds", "Library", "CE",
                              "Password Vault"}));
        app.screenshot("DefaultNoHospital");
        // Row 6 is "Password Vault" and row 0 is "Front Page". They are tapped in that order, so
        // the vault address is expected at index 0.
        FrameTestApp::tapRow(view->list(), 6);
        FrameTestApp::tapRow(view->list(), 0);
        QCOMPARE(openedUrls.size(), 2);
        QCOMPARE(openedUrls.at(0).toString(),
                 "https://members.example/Members/Tools/"
                 "Teluma.plx?SAId=1&Page=PasswordVault&Random=146820&force=1");
        QCOMPARE(openedUrls.at(1).toString(), "https://members.example/Members/");
    }

    void linksRefuseWhatIsNoWebPhoneOrMailAddress_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("opened");
        QTest::newRow("web") << "https://members.example/CE/" << true;
        QTest::newRow("phone") << "tel:+1 (555) 010-0101" << true;
        QTest::newRow("mail") << "mailto:support@example.org" << true;
        // A bare path has no scheme, so it is refused even though it looks like part of a site
        // link.
        QTest::newRow("no base address") << "/Members/" << false;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("script") << "javascript:alert(1)" << false;
        QTest::newRow("empty") << "" << false;
    }
    void linksRefuseWhatIsNoWebPhoneOrMailAddress() {
        QFETCH(QString, address);
        QFETCH(bool, opened);
        FrameTestApp app;
        QCOMPARE(LinkOpener::open(address), opened);
        // Exactly one outcome is allowed per address: "tel:+1 (555) 010-0101" gives true, one
        // recorded URL and no alert, while an empty address gives false, no URL and an alert.
        QCOMPARE(openedUrls.size(), opened ? 1 : 0);
        QCOMPARE(bool(Alert::alert), !opened);
        if (Alert::alert) {
            QCOMPARE(Alert::alert->text(), LinkOpener::refusedText(address));
            FrameTestApp::answerAlert();
        }
    }

    // A sound address the device has no application for is not called a bad address.
    void linkNoApplicationOpensSaysSo_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("shown");
        QTest::newRow("phone") << "tel:+1 (555) 010-0101"
                               << "No application on this device can call +1 (555) 010-0101.";
        QTest::newRow("help mail")
            << "mailto:support@example.org"
            << "No application on this device can write to support@example.org.";
        QTest::newRow("web") << "https://members.example/CE/"
                             << "No application on this device could open "
                                "\"https://members.example/CE/\".";
    }
    void linkNoApplicationOpensSaysSo() {
        QFETCH(QString, address);
        QFETCH(QString, shown);
        // Replaces the recording opener from init, so a well-formed address still fails at the
        // last step; cleanup removes it.
        toolkit::UrlOpener::setOpener([](const QUrl&) { return false; });
        FrameTestApp app;
        QVERIFY(!LinkOpener::open(address));
        QVERIFY(Alert::alert);
        // The number or address as the user knows it, without "tel:" or "mailto:".
        QCOMPARE(Alert::alert->text(), shown);
        // These two checks hold the wording apart from the refusal text, even if the expected
        // strings in the table are edited.
        QVERIFY(Alert::alert->text().contains("No application"));
        QVERIFY(!Alert::alert->text().contains("not a web"));
        FrameTestApp::answerAlert();
    }

    void chatIsATitledScreenWithTheMoreButton() {
        FrameTestApp app;
        auto* chat = app.push<Chat>();
        QCOMPARE(chat->title(), "Chat");
        QCOMPARE(chat->navigationContent(), QList<QWidget*>{chat->btnMore()});
        app.screenshot("Chat");
    }
};

// Supplies main with an application object for the widgets. The moc include after it is needed
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestEntryScreens)
#include "tst_EntryScreens.moc"
