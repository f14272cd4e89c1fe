#include "FrameTestApp.h"
#include "StandinSession.h"
#include "bussiness/ServiceLocator.h"
#include "gateway/AmfGateway.h"
#include "helper/wrapper/ConfigurationWrapper.h"
#include "model/ConfigurationDesktopModel.h"
#include "platform/remoting/Fault.h"
#include "strandkit/task/DelegateInvoker.h"
#include "toolkit/ArrayCollection.h"
#include "toolkit/ViewRegistry.h"
#include "view/ScreenCatalog.h"
#include "view/apptools/AppToolsCategoryView.h"
#include "view/apptools/AppToolsView.h"
#include "view/apptools/MenuRows.h"
#include "view/apptools/confirmations/ConfirmationsView.h"
#include "view/apptools/followup/FollowUpView.h"
#include "view/apptools/tasks/TasksView.h"
#include "view/halverns/dailyoverview/ReceptionistCategoryDescirptorFactory.h"
#include "view/more/MenuRowRenderer.h"

#include <QLabel>

namespace {

const QString CountsSource = QStringLiteral("Halverns.Services.ApplicationToolService.ServiceBack");

// Wraps counts in a successful answer. An invalid QVariant gives a success that holds no counter
// record, which the empty-answer test needs.
QVariant countsAnswer(const QVariant& counts) {
    Record answer;
    answer.set("IsSuccess", true);
    answer.set("Result", counts);
    answer.set("Message", QString());
    return QVariant::fromValue(answer);
}

// NewMessagesCount is fixed at 3 so that a test can tell the whole record reached the model and
// not just the confirmed count.
QVariant confirmedCount(int count) {
    Record counts;
    counts.set("AppointmentConfirmedCount", count);
    counts.set("NewMessagesCount", 3);
    return QVariant::fromValue(counts);
}

// Screens opened from the lists, recorded by name.
QStringList opened;
// Registers a plain titled view under each name and notes the name when the factory runs. What
// lands in the list is therefore what was really built, in order. The name is captured by value
// because the factory runs long after this loop has ended.
void registerTargets(const QStringList& names) {
    for (const QString& name : names) {
        toolkit::ViewRegistry::add(name, [name] {
            opened << name;
            auto* view = new toolkit::View;
            view->setTitle(name);
            return view;
        });
    }
}

// Reads the badge as a user would see it: a hidden badge counts as "0", and so does a row that has
// no renderer of this type yet. A visible badge with the text 7 gives "7". Visibility is asked
// relative to the row, so it does not depend on the window being shown.
QString countText(AppToolsView* view, int index) {
    auto* row = qobject_cast<MenuRowRenderer*>(view->list()->rendererAt(index));
    return row && row->count()->isVisibleTo(row) ? row->count()->text() : QStringLiteral("0");
}

} // namespace

class TestAppToolsView : public QObject {
    Q_OBJECT

private slots:
    void init() {
        m_standin = std::make_unique<StandinSession>();
        QVERIFY(m_standin->isRunning());
        // The member test leaves this flag on and installs its own permission check, which then
        // decides alone which groups appear.
        m_standin->user()->setisSuperUser(true);
        // The list is global to the program, so names from an earlier test would otherwise shift
        // the positions compared later.
        opened.clear();
    }
    void cleanup() {
        FrameTestApp::flushDeletes();
        // The check is static and outlives the test. Without this reset the next test would see
        // only the groups the last check let through.
        MenuRows::setPermissionCheck({});
        m_standin.reset();
    }

    // The expected texts follow one rule: lower the whole title, then raise the character after
    // each boundary between a word character (ASCII letter, digit or underscore) and any other
    // character.
    void titleCase_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("shown");
        QTest::newRow("survey") << "SEND A SURVEY"
                                << "Send A Survey";
        // The slash ends a word, so the A after it is raised as well; the misspelt word passes
        // through with its letters unchanged.
        QTest::newRow("slash") << "NEW CLIENTS W/APPOINTMENS ON"
                               << "New Clients W/Appointmens On";
        QTest::newRow("hyphen") << "APPOINTMENT WITHOUT NON-SCHEDULED PETS OVERDUE"
                                << "Appointment Without Non-Scheduled Pets Overdue";
        // An apostrophe is a boundary too, which is why the final S stays a capital.
        QTest::newRow("apostrophe") << "PATIENT APPOINTMENT WITHOUT PHOTOS'S IN HALVERNS"
                                    << "Patient Appointment Without Photos'S In Halverns";
        // Spaces are neither trimmed nor merged: the leading one and the double one must survive.
        QTest::newRow("leading space") << " two  words"
                                       << " Two  Words";
        // Digits and the underscore belong to the word. Nothing after "step" is raised, and in
        // "3RD" the digit takes the place of the first letter, so RD ends up in lower case.
        QTest::newRow("digits and underscore") << "step_2 of 3RD"
                                               << "Step_2 Of 3rd";
        // An accented letter is not a word character under this rule. In "café" the boundary lies
        // between f and é, so é is raised; in "été" the first é follows a space, which is no
        // boundary, and stays low, while t and the last é each follow one.
        QTest::newRow("non-ASCII letters") << "CAFÉ MENU ÉTÉ"
                                           << "CafÉ Menu éTÉ";
        QTest::newRow("empty") << ""
                               << "";
    }
    void titleCase() {
        QFETCH(QString, title);
        QFETCH(QString, shown);
        QCOMPARE(AppToolsCategoryView::titleCase(title), shown);
    }

    void superUserSeesThreeGroupsAndTheConfirmedCount() {
        // The answer is registered before the view is pushed, because the view sends its request
        // without being asked.
        AmfGateway::of(m_standin->server())
            .addResult(CountsSource, "GetDashboardInfoStats", countsAnswer(confirmedCount(7)));
        FrameTestApp app;
        auto* view = app.push<AppToolsView>();
        QCOMPARE(view->title(), "Appointment Tools");
        QCOMPARE(view->navigationContent(), QList<QWidget*>{view->btnMore()});
        QCOMPARE(FrameTestApp::rowTexts(view->list()),
                 QStringList({"Confirmations", "Follow Up", "Tasks"}));
        // Read right after the push, before the answer is waited for: the badge must stay hidden
        // until a count is known.
        QCOMPARE(countText(view, 0), "0");
        QTRY_COMPARE(countText(view, 0), "7");
        // Only Confirmations takes its badge from AppointmentConfirmedCount; the 7 must not spill
        // over to the other groups.
        QCOMPARE(countText(view, 1), "0");
        QCOMPARE(countText(view, 2), "0");
        // The web-site menus read the same counter record.
        const Record shared =
            Record::from(ModelLocator::getInstance()->HALVERN()->dashboardInfoCount());
        QCOMPARE(shared.value("NewMessagesCount").toInt(), 3);
        const QList<GatewayCall> calls =
            AmfGateway::of(m_standin->server()).callsOf("GetDashboardInfoStats");
        QCOMPARE(calls.size(), 1);
        // With no argument sent, value(0) is an invalid variant and reads as 0, so the comparison
        // fails cleanly.
        QCOMPARE(calls.first().arguments.value(0).toInt(), 54);
        app.screenshot("AppToolsView");
    }

    void aMemberSeesOnlyTheGroupsOfItsKeys() {
        // The check is called with a row's permission key, and only the key of the tasks group
        // passes.
        MenuRows::setPermissionCheck(
            [](const QString& key) { return key == "zrpa.Appointment_tools_tasks"; });
        FrameTestApp app;
        auto* view = app.push<AppToolsView>();
        QCOMPARE(FrameTestApp::rowTexts(view->list()), QStringList{"Tasks"});

        MenuRows::setPermissionCheck([](const QString&) { return false; });
        // A new view is pushed after the check has changed, since the list of the first one was
        // filled under the old check.
        auto* none = app.push<AppToolsView>(1);
        QCOMPARE(none->listMenu()->length(), 0);
    }

    void aFailedOrEmptyCounterAnswerLeavesTheCountsAtZero() {
        AmfGateway::of(m_standin->server())
            .addOperation(CountsSource, "GetDashboardInfoStats", [](const GatewayCall&) {
                return QVariant::fromValue(Fault{"Server.Error", "down", {}, {}, {}});
            });
        FrameTestApp app;
        auto* view = app.push<AppToolsView>();
        // First wait until the request has arrived, then give the answer a moment to be handled.
        // The expected outcome is that nothing changes, so there is no later state to wait for.
        QTRY_VERIFY(AmfGateway::of(m_standin->server()).callsOf("GetDashboardInfoStats").size() ==
                    1);
        QTest::qWait(50);
        QCOMPARE(countText(view, 0), "0");
        // A failed count is not worth interrupting the user: the menu still works, so no alert may
        // appear.
        QVERIFY(!Alert::alert);

        AmfGateway::of(m_standin->server())
            .addResult(CountsSource, "GetDashboardInfoStats", countsAnswer(QVariant()));
        // Each push sends one more request to the same gateway, and the recorded calls add up to
        // 1, 2 and 3 over this test.
        auto* again = app.push<AppToolsView>(1);
        QTRY_VERIFY(AmfGateway::of(m_standin->server()).callsOf("GetDashboardInfoStats").size() ==
                    2);
        QTest::qWait(50);
        QCOMPARE(countText(again, 0), "0");
        // The model must not keep a record either, as the web-site menus read the same property.
        QVERIFY(!ModelLocator::getInstance()->HALVERN()->dashboardInfoCount().isValid() ||
                ModelLocator::getInstance()->HALVERN()->dashboardInfoCount().isNull());

        // A refused answer carrying a counter record counts nothing either.
        Record refused = Record::from(countsAnswer(confirmedCount(9)));
        // The record with a count of 9 stays inside the answer, so a view that reads Result
        // without looking at IsSuccess would show 9.
        refused.set("IsSuccess", false);
        AmfGateway::of(m_standin->server())
            .addResult(CountsSource, "GetDashboardInfoStats", QVariant::fromValue(refused));
        auto* third = app.push<AppToolsView>(1);
        QTRY_VERIFY(AmfGateway::of(m_standin->server()).callsOf("GetDashboardInfoStats").size() ==
                    3);
        QTest::qWait(50);
        QCOMPARE(countText(third, 0), "0");
        QVERIFY(!ModelLocator::getInstance()->HALVERN()->dashboardInfoCount().isValid() ||
                ModelLocator::getInstance()->HALVERN()->dashboardInfoCount().isNull());
    }

    void aGroupTapOpensItsCategoryList() {
        ModelLocator::getInstance()->CONFIGURATION_DESKTOP()->setfollowupAppointmentTools(
            ReceptionistCategoryDescirptorFactory::defaultFollowUp());
        // The tap finds its screen by name in the registry, so the real screens must be registered
        // before it.
        ScreenCatalog::registerAll();
        FrameTestApp app;
        auto* view = app.push<AppToolsView>();
        FrameTestApp::tapRow(view->list(), 1);
        auto* followUp = qobject_cast<FollowUpView*>(app.navigator()->activeView());
        QVERIFY(followUp);
        QCOMPARE(followUp->title(), "Follow Up");
        QVERIFY(!followUp->hasNavigationContent()); // the navigator's back button
        QCOMPARE(FrameTestApp::rowTexts(followUp->list()),
                 QStringList({"Send a Survey", "Send a Review"}));
        app.screenshot("FollowUpView");
    }

    void categoryListsKeepStoredOrderAndLeaveHiddenOnesOut() {
        QVariantList descriptors =
            ReceptionistCategoryDescirptorFactory::defaultConfirmationTools();
        // Record copies share their data, so setting a field through this temporary changes the
        // descriptor inside the list. The second entry thereby drops out of the rows expected
        // below.
        Record(Record::from(descriptors.at(1))).set("visible", false);
        // Stored order wins over the index field.
        Record(Record::from(descriptors.at(0))).set("index", 3);
        ConfigurationDesktopModel* desktop = ModelLocator::getInstance()->CONFIGURATION_DESKTOP();
        desktop->setconfirmationAppointmentTools(descriptors);
        FrameTestApp app;
        auto* view = app.push<ConfirmationsView>();
        QCOMPARE(view->title(), "Confirmation");
        QCOMPARE(FrameTestApp::rowTexts(view->list()),
                 QStringList(
                     {"Confirmed Appointments", "Confirm by Phone", "Confirm by Email Message"}));
        // Each row gets a Count of 0 of its own, although the descriptor was not asked for one.
        QCOMPARE(Record::from(view->listMenu()->getItemAt(0)).value("Count"), QVariant(0));
        // The descriptors are not written back.
        QVERIFY(!Record::from(descriptors.at(0)).contains("label"));
        app.screenshot("ConfirmationsView");

        // A change of the settings shows at the next activation.
        desktop->setconfirmationAppointmentTools({});
        // Covering the screen and coming back makes it active again, which is when it reads the
        // settings anew.
        app.navigator()->pushView<toolkit::View>();
        app.navigator()->popView();
        QCoreApplication::processEvents();
        // Looked up again instead of reusing view, because the navigator may have built a new
        // object for the screen on the way back.
        auto* shownAgain = qobject_cast<ConfirmationsView*>(app.navigator()->activeView());
        QVERIFY(shownAgain);
        QCOMPARE(shownAgain->listMenu()->length(), 0);
    }

    void aCategoryTapOpensTheListOfItsTypeOnly() {
        registerTargets({"ApptConfirmByCall", "ApptWithoutEmailView"});
        // The follow-up descriptor goes last, so the row to tap can be found from the length of
        // the list.
        QVariantList tasks = ReceptionistCategoryDescirptorFactory::defaultTask();
        // A descriptor of another group does nothing here.
        tasks.append(ReceptionistCategoryDescirptorFactory::defaultFollowUp().first());
        ConfigurationDesktopModel* desktop = ModelLocator::getInstance()->CONFIGURATION_DESKTOP();
        desktop->settaskAppointmentTools(tasks);
        desktop->setconfirmationAppointmentTools(
            ReceptionistCategoryDescirptorFactory::defaultConfirmationTools());
        FrameTestApp app;
        auto* list = app.push<TasksView>();
        // The foreign row must neither open a screen nor raise an alert, unlike a row of the right
        // type whose screen is not registered.
        FrameTestApp::tapRow(list->list(), list->listMenu()->length() - 1);
        QCOMPARE(app.navigator()->activeView(), list);
        QVERIFY(!Alert::alert);
        FrameTestApp::tapRow(list->list(), 0);
        QCOMPARE(opened, QStringList{"ApptWithoutEmailView"});

        auto* confirmations = app.push<ConfirmationsView>(1);
        // All descriptors are visible in this test, so row 1 is the text message list and row 2
        // the phone list.
        FrameTestApp::tapRow(confirmations->list(), 2);
        QCOMPARE(opened.last(), "ApptConfirmByCall");
        // A list screen not in this build yet says so.
        app.frame.setSelectedIndex(2);
        auto* again = app.push<ConfirmationsView>(2);
        // The registry is static and earlier tests may have filled it through registerAll().
        // Removing the name makes the lookup fail whatever ran before.
        toolkit::ViewRegistry::remove("ApptConfirmBySms");
        FrameTestApp::tapRow(again->list(), 1);
        QVERIFY(Alert::alert);
        FrameTestApp::answerAlert();
    }

    // The sample members' desktop settings list the new-client and unassociated-lab rows;
    // the test member's hold none, so the default rows stay.
    void theServedTasksListOpensItsScreens_data() {
        QTest::addColumn<QString>("member");
        QTest::addColumn<QStringList>("rows");
        const QStringList defaults{"Appointments Without Email", "Appointments With Bounced Email",
                                   "Overdue Pets Not Scheduled", "Appointments Without Photos"};
        QTest::newRow("sample member")
            << "demo"
            << defaults + QStringList{"New Clients With Appointments", "Unassociated Labwork"};
        // This member gets four rows, the sample member six. The four defaults come first in both,
        // so one list of screens serves both cases.
        QTest::newRow("test member") << "jdoe" << defaults;
    }
    void theServedTasksListOpensItsScreens() {
        QFETCH(QString, member);
        QFETCH(QStringList, rows);
        registerTargets({"ApptWithoutEmailView", "ApptWithBounceEmail",
                         "ApptNonSchedulePetOverdueView", "ApptWithoutPotosView", "NewClientView",
                         "UnassociatedLabworkView"});
        // The user name decides whose settings the server sends, so it has to be set before the
        // configuration is loaded.
        ModelLocator::getInstance()->USER_DATA()->setUsername(member);
        bool loaded = false;
        ConfigurationWrapper::loadConfiguration([&loaded] { loaded = true; });
        QTRY_VERIFY(loaded);
        ScreenCatalog::registerAll();
        // Keeps the real factories before the recorders are registered under the same names. A tap
        // then reaches a recorder, while the real screen can still be built to read its title.
        QHash<QString, toolkit::ViewRegistry::Factory> realScreens;
        for (const char* screen :
             {"ApptWithoutEmailView", "ApptWithBounceEmail", "ApptNonSchedulePetOverdueView",
              "ApptWithoutPotosView", "NewClientView", "UnassociatedLabworkView"})
            realScreens.insert(screen, toolkit::ViewRegistry::factory(screen));
        registerTargets(realScreens.keys());
        FrameTestApp app;
        auto* tasks = app.push<TasksView>();
        QCOMPARE(FrameTestApp::rowTexts(tasks->list()), rows);
        const QStringList screens{
            "ApptWithoutEmailView", "ApptWithBounceEmail", "ApptNonSchedulePetOverdueView",
            "ApptWithoutPotosView", "NewClientView",       "UnassociatedLabworkView"};
        for (int row = 0; row < rows.size(); ++row) {
            // Fetched anew in each round, since popping the opened screen may leave a different
            // TasksView object on top.
            tasks = qobject_cast<TasksView*>(app.navigator()->activeView());
            QVERIFY(tasks);
            FrameTestApp::tapRow(tasks->list(), row);
            // value() returns an empty string when the tap opened nothing, so the comparison fails
            // instead of reading past the end.
            QCOMPARE(opened.value(row), screens.at(row));
            // The screen is titled as the entry that opened it.
            std::unique_ptr<toolkit::View> real(realScreens.value(screens.at(row))());
            QCOMPARE(real->title(), rows.at(row));
            app.navigator()->popView();
            QCoreApplication::processEvents();
        }
        // One opening per row, six or four in all. The real screens built above come from the
        // saved factories and add nothing to the list.
        QCOMPARE(opened.size(), rows.size());
    }

private:
    std::unique_ptr<StandinSession> m_standin;
};

QTEST_MAIN(TestAppToolsView)
#include "tst_AppToolsView.moc"
