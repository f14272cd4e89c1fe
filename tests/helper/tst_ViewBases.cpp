/*
 * Drives the screen base classes through a real frame and navigator, while the screens they open
 * and the remote calls they make are replaced by recording substitutes. Before each test a new
 * model, call hooks and frame are set up, and they are torn down afterwards. A typical test fills
 * the model, pushes a screen and triggers a menu item by its object name. It then looks at
 * openedScreens() for what was opened and with which data, at calls.tokens for requests, and at
 * receiver.types for events that reached the application. A hooked request stays open until the
 * test answers its token; one test uses the real wrapper against a local server instead.
 */
#include "OpenedScreens.h"
#include "Screenshot.h"
#include "StandinFixture.h"
#include "StandinPaths.h"
#include "bussiness/ServiceLocator.h"
#include "helper/alert/Alert.h"
#include "helper/viewerbase/ScreenNames.h"
#include "helper/viewerbase/ViewBase.h"
#include "helper/viewerbase/ViewDashbord.h"
#include "helper/viewerbase/ViewRecord.h"
#include "helper/viewerbase/ViewServiceHooks.h"
#include "model/ModelLocator.h"
#include "platform/amf/Record.h"
#include "platform/remoting/AsyncToken.h"
#include "toolkit/ActionBar.h"
#include "toolkit/ApplicationEventReceiver.h"
#include "toolkit/ApplicationFrame.h"
#include "toolkit/Event.h"
#include "toolkit/ViewNavigator.h"
#include "toolkit/ViewRegistry.h"
#include "view/skin/SkinAssets.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace toolkit;

namespace {

// Stands in for the screens the menus open; each remembers what it was opened with.
void registerTargets(const QStringList& names) {
    for (const QString& name : names)
        ScreenStandIn::registerAs(name);
}

// The plain ViewBase case. It asks for the More button in activate(), so the button is there once
// the navigator has brought the screen up, without the test calling generateMoreMenu itself.
class DashboardScreen : public ViewBase {
public:
    DashboardScreen() {
        setTitle("Dashboard");
        auto* label = new QLabel("Today at the hospital", this);
        label->move(20, 20);
    }

protected:
    void activate() override { generateMoreMenu(); }
};

// Empty subclasses are enough for these two: pushView takes the screen class as its template
// argument, and the behaviour under test lives in the bases.
class PatientScreen : public ViewRecord {};
class FollowUpScreen : public ViewDashbord {};

Record record(const QVariantMap& fields) {
    return Record::fromMap(fields);
}

// Keeps event types in order of arrival. The object outlives the frames, so init clears the list;
// otherwise a test would see the events of the one before it.
class Receiver : public ApplicationEventReceiver {
public:
    void applicationEvent(Event& event) override { types << event.type(); }
    QStringList types;
};

// A remote call that the test answers.
struct PendingCalls {
    // The tokens stay here after they are answered, in the order in which the calls were made,
    // whichever hook made them. They are deleted in cleanup.
    QList<AsyncToken*> tokens;
    // The returned function keeps a pointer to this object and its own copy of the name, so
    // PendingCalls has to live as long as the hook can be called. It hands back a token that is
    // still unanswered, which lets a test change the model while a request is out.
    ViewServiceHooks::Operation operation(const QString& name) {
        return [this, name](const QVariantList& arguments) {
            auto* token = new AsyncToken(name, arguments);
            tokens.append(token);
            return token;
        };
    }
};

// Keeps the menu order, so comparing the result with a list checks the sequence as well as the
// contents.
QStringList visibleItemNames(View* view) {
    QStringList names;
    for (QAction* action : view->viewMenuItems()) {
        if (action->isVisible())
            names << action->objectName();
    }
    return names;
}

// Looks through hidden items too, and returns null when no item has the name.
// itemHiddenAtCreationNeverShows relies on the null to prove that an item is gone and not merely
// invisible.
QAction* item(View* view, const QString& name) {
    for (QAction* action : view->viewMenuItems()) {
        if (action->objectName() == name)
            return action;
    }
    return nullptr;
}

} // namespace

class TestViewBases : public QObject {
    Q_OBJECT

    ApplicationFrame* frame = nullptr;
    // Belongs to the frame of the current test and is obtained afresh in init; cleanup deletes the
    // frame alone.
    ViewNavigator* navigator = nullptr;
    Receiver receiver;
    PendingCalls calls;

    // Asks for the instance on each use because init, and one test in mid-course, reset the
    // singleton. A stored pointer would go on referring to the old model.
    ModelLocator* model() { return ModelLocator::getInstance(); }

    // Fills in what the composer needs: hospital, client and pet. Hospital key 54, client 7 and
    // pet 9 turn up again in the expected request arguments and composer data. Call it after any
    // reset of the model, which starts over with a new instance.
    void setCurrentClientAndPatient() {
        model()->setHOSPITAL(QVariant::fromValue(record({{"HospitalName", "Oak Vets"}})));
        model()->setHOSPITAL_KEY(54);
        model()->setclientInfo(QVariant::fromValue(record(
            {{"ClientId", 7}, {"FullName", "Ann Lee"}, {"ClientEmail", "ann@example.org"}})));
        model()->setpetInfo(QVariant::fromValue(record({{"AnimalId", 9}, {"Name", "Rex"}})));
    }

private slots:
    void initTestCase() { SkinAssets::install(qApp); }

    void init() {
        // Qt Test calls init before each test function and each data row. The model is reset first
        // so that the frame and the screens pushed later work with the new instance.
        ModelLocator::resetInstance();
        openedScreens().clear();
        calls.tokens.clear();
        registerTargets({ScreenNames::SendSurveyGlobal, ScreenNames::AddNote,
                         ScreenNames::SearchFormConfig, ScreenNames::AddTaskView,
                         ScreenNames::AboutHelpView, ScreenNames::EditStatusView,
                         ScreenNames::More});
        // The hooks are set through static functions and last beyond a single test. Setting them
        // again here also restores the template hook that the cancellation test empties.
        ViewServiceHooks::setMessageTemplatesByType(calls.operation("GetMessageTemplatesByType"));
        ViewServiceHooks::setAddWatchlist(calls.operation("AddWatchlist"));
        ViewServiceHooks::setGetPetById(calls.operation("GetPetById"));
        frame = new ApplicationFrame;
        frame->setEventReceiver(&receiver);
        receiver.types.clear();
        navigator = frame->addNavigator("Dashboard");
        frame->show();
    }
    void cleanup() {
        // The frame and its screens go first, while the tokens they may be waiting on still exist.
        delete frame;
        // Objects handed to deleteLater are normally freed by the event loop, so the pending
        // deletions are carried out here, before the tokens are deleted and the next test begins.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (AsyncToken* token : std::as_const(calls.tokens))
            delete token;
        // Emptying the registry means the next init starts from its own list, whatever names a
        // test has removed or added.
        for (const QString& name : ViewRegistry::names())
            ViewRegistry::remove(name);
    }

    void viewMenuHasEightItemsAndTopScreensShowMore() {
        auto* view = navigator->pushView<DashboardScreen>();
        QCOMPARE(visibleItemNames(view),
                 (QStringList{"selectHospitalItem", "searchItem", "addTaskItem", "addNoteItem",
                              "sendSurveyItem", "sendReviewItem", "aboutItem", "logoutItem"}));
        view->generateMoreMenu(); // a second call: still one More button
        QCOMPARE(view->navigationContent(), QList<QWidget*>{view->btnMore()});
        QVERIFY(view->btnMore()->isVisible());
        QCOMPARE(navigator->actionBar()->title(), QString("Dashboard"));
        Screenshot::save(frame, "viewbase_action_bar");

        QTest::mouseClick(view->menuButton(), Qt::LeftButton);
        QVERIFY(navigator->isViewMenuOpen());
        Screenshot::save(frame, "viewbase_view_menu_open");
        // The button in the open menu carries the object name of its action, so the same string
        // finds either one.
        QTest::mouseClick(frame->findChild<QPushButton*>("searchItem"), Qt::LeftButton);
        // The search screen is opened without data. That it was reached from the menu is passed
        // through the flag on the model instead.
        QVERIFY(model()->searchFromMenu());
        QCOMPARE(openedScreens().last().name, ScreenNames::SearchFormConfig);
        QVERIFY(!openedScreens().last().data.isValid());
    }

    void moreButtonOpensTheMoreScreen() {
        auto* view = navigator->pushView<DashboardScreen>();
        QTest::mouseClick(view->btnMore(), Qt::LeftButton);
        QCOMPARE(openedScreens().last().name, ScreenNames::More);
    }

    void bubblingItemsReachTheApplication() {
        auto* view = navigator->pushView<DashboardScreen>();
        item(view, "selectHospitalItem")->trigger();
        item(view, "logoutItem")->trigger();
        QCOMPARE(receiver.types, (QStringList{"selectHospital", "logout"}));
    }

    void screensNotBuiltYetSayNothingHappens() {
        // Taking the name out of the registry after init has added it imitates a screen that does
        // not exist. The item must then show the alert and leave the dashboard as the sole screen
        // on the stack.
        ViewRegistry::remove(ScreenNames::AboutHelpView);
        auto* view = navigator->pushView<DashboardScreen>();
        item(view, "aboutItem")->trigger();
        QVERIFY(Alert::alert);
        QCOMPARE(Alert::alert->text(), ViewBase::notAvailableText());
        QCOMPARE(navigator->length(), 1);
    }

    void surveyWithoutAPatientOpensAnEmptyComposer_data() {
        QTest::addColumn<QString>("itemName");
        QTest::addColumn<bool>("isSendSurvey");
        QTest::newRow("survey") << "sendSurveyItem" << true;
        QTest::newRow("review") << "sendReviewItem" << false;
    }
    void surveyWithoutAPatientOpensAnEmptyComposer() {
        QFETCH(QString, itemName);
        QFETCH(bool, isSendSurvey);
        // Hospital and client are set but no pet. The item then skips the template request and
        // opens the composer at once with an empty message. OwnerId is missing even though client
        // 7 is known.
        model()->setHOSPITAL(QVariant::fromValue(record({{"HospitalName", "Oak Vets"}})));
        model()->setclientInfo(QVariant::fromValue(record({{"ClientId", 7}})));
        auto* view = navigator->pushView<DashboardScreen>();
        item(view, itemName)->trigger();
        QVERIFY(calls.tokens.isEmpty());
        QCOMPARE(openedScreens().last().name, ScreenNames::SendSurveyGlobal);
        const Record daily = Record::from(openedScreens().last().data);
        QCOMPARE(daily.value("isSendSurvey").toBool(), isSendSurvey);
        QVERIFY(!daily.contains("OwnerId"));
        QCOMPARE(daily.value("Message").toString(), QString(""));
    }

    void withoutHospitalTheComposerItemsDoNothing() {
        auto* view = navigator->pushView<DashboardScreen>();
        item(view, "sendSurveyItem")->trigger();
        // Without a hospital the item stops before either step: no request goes out and no
        // composer opens.
        QVERIFY(openedScreens().isEmpty() && calls.tokens.isEmpty());
    }

    void templateIsFilledWithTheModelAtCompletion() {
        setCurrentClientAndPatient();
        auto* view = navigator->pushView<DashboardScreen>();
        item(view, "sendReviewItem")->trigger();
        QCOMPARE(calls.tokens.size(), 1);
        // The request carries the hospital key and the kind of template. The kind is also kept in
        // temp() while the answer is awaited, and the composer stays closed until then.
        QCOMPARE(calls.tokens.first()->arguments(), (QVariantList{54.0, "Review"}));
        QCOMPARE(view->temp(), QString("Review"));
        QVERIFY(openedScreens().isEmpty());
        // The patient changes while the request is out: the answer uses the new one.
        model()->setpetInfo(QVariant::fromValue(record({{"AnimalId", 10}, {"Name", "Bo"}})));
        // The placeholders arrive with escaped angle brackets, as they would in HTML text. The pet
        // name occurs three times to prove that repeated placeholders are all filled, while the
        // review links placeholder has to come through unchanged.
        Record reply;
        reply.set("IsSuccess", true);
        reply.set("Result",
                  QVariantList{QVariant::fromValue(record(
                      {{"Template",
                        "Dear &lt;client name&gt;, &lt;pet name&gt; &lt;pet name&gt; "
                        "&lt;pet name&gt; at &lt;hospital name&gt; &lt;review site links&gt;"}}))});
        // The answer is handled inside this call, so the composer's data can be read on the next
        // line without waiting.
        calls.tokens.first()->applyResult(QVariant::fromValue(reply));
        QCOMPARE(openedScreens().last().name, ScreenNames::SendSurveyGlobal);
        const Record daily = Record::from(openedScreens().last().data);
        QCOMPARE(daily.value("Message").toString(),
                 QString("Dear Ann Lee, Bo Bo Bo at Oak Vets &lt;review site links&gt;"));
        QCOMPARE(daily.value("subject").toString(), QString("Your recent visit to Oak Vets"));
        QCOMPARE(daily.value("OwnerId").toInt(), 7);
        // Number 10 is the pet chosen after the request went out, not the 9 that was current when
        // the item was triggered.
        QCOMPARE(daily.value("PatientId").toInt(), 10);
        QCOMPARE(daily.value("Email").toString(), QString("ann@example.org"));
        QCOMPARE(daily.value("OwnerName").toString(), QString("Ann Lee"));
        QCOMPARE(daily.value("PatientName").toString(), QString("Bo"));
        QCOMPARE(daily.value("isSendSurvey").toBool(), false);
    }

    void namesGoIntoTheTemplateAsText() {
        setCurrentClientAndPatient();
        // The name contains markup characters. They must be escaped when inserted, so "<b>"
        // becomes "&lt;b&gt;" and "&" becomes "&amp;", while the template's own <p> tags stay as
        // markup. Escaping the finished message instead would spoil the template.
        model()->setpetInfo(
            QVariant::fromValue(record({{"AnimalId", 10}, {"Name", "<b>Bo</b> & Co"}})));
        auto* view = navigator->pushView<DashboardScreen>();
        item(view, "sendSurveyItem")->trigger();
        Record reply;
        reply.set("IsSuccess", true);
        reply.set("Result", QVariantList{QVariant::fromValue(
                                record({{"Template", "<p>Hi &lt;pet name&gt;</p>"}}))});
        calls.tokens.first()->applyResult(QVariant::fromValue(reply));
        QCOMPARE(Record::from(openedScreens().last().data).value("Message").toString(),
                 QString("<p>Hi &lt;b&gt;Bo&lt;/b&gt; &amp; Co</p>"));
    }

    void failedTemplateRequestPushesNothing() {
        setCurrentClientAndPatient();
        auto* view = navigator->pushView<DashboardScreen>();
        item(view, "sendSurveyItem")->trigger();
        // A fault ends the request without a composer, and the dashboard remains the one screen on
        // the stack.
        calls.tokens.first()->applyFault(Fault::make("Server.Error", "refused"));
        QVERIFY(openedScreens().isEmpty());
        QCOMPARE(navigator->length(), 1);
    }

    void addNoteMarksTheCurrentPatient() {
        auto* view = navigator->pushView<DashboardScreen>();
        item(view, "addNoteItem")->trigger();
        QCOMPARE(openedScreens().last().name, ScreenNames::AddNote);
        QVERIFY(!openedScreens().last().data.isValid());
        navigator->popView();

        const Record pet = record({{"AnimalId", 9}});
        model()->setpetInfo(QVariant::fromValue(pet));
        // The navigator is asked for its active screen again after the pop, so the test does not
        // depend on the first instance having survived while another screen covered it.
        item(navigator->activeView(), "addNoteItem")->trigger();
        // The note screen receives the model's own pet record and not a copy. This is why the
        // noteType written by the menu item can be read through the local pet handle.
        QVERIFY(Record::from(openedScreens().last().data).isSameObject(pet));
        QCOMPARE(pet.value("noteType").toString(), QString("Patient"));
    }

    void addTaskFlagIsSetByRecordAndDashboardMenusOnly() {
        auto* view = navigator->pushView<DashboardScreen>();
        item(view, "addTaskItem")->trigger();
        // The false case is checked first, because the second half of the test leaves the flag
        // set. A plain ViewBase menu keeps it false, and the ViewDashbord menu turns it on.
        QVERIFY(!model()->taskFromRecord());
        navigator->popView();
        auto* detail = navigator->pushView<FollowUpScreen>();
        item(detail, "addTaskItem")->trigger();
        QVERIFY(model()->taskFromRecord());
        QCOMPARE(openedScreens().last().name, ScreenNames::AddTaskView);
    }

    void stopServiceCancelsThroughTheServices() {
        int stops = 0;
        // The hook captures a local counter by reference, so it has to be emptied before the
        // function returns; a later call would otherwise write to a variable that is gone.
        ViewServiceHooks::setStopServices([&] { ++stops; });
        auto* view = navigator->pushView<DashboardScreen>();
        view->stopService();
        QCOMPARE(stops, 1);
        ViewServiceHooks::setStopServices({});
    }

    void stopServiceEndsAPendingCallWithCancel() {
        StandinFixture standin;
        QVERIFY(standin.isRunning());
        // Holding the answer back for 300 ms leaves time to cancel while the request is still
        // pending.
        standin->injectFault(StandinPaths::Website + "/gateway.aspx", StandinFault::delay(300));
        // The order matters here. The new model takes its deployment settings first, then the
        // service locator is cleared so that services are created from those settings. The client
        // and pet are filled in last, because the reset would have discarded them.
        ModelLocator::resetInstance();
        model()->applyDeploymentSettings();
        ServiceLocator::clearInstance();
        ViewServiceHooks::setMessageTemplatesByType({}); // the real wrapper
        setCurrentClientAndPatient();
        auto* view = navigator->pushView<DashboardScreen>();
        // Both spies are attached before the item is triggered, so a signal sent early would still
        // be counted.
        QSignalSpy cancelled(view->diGetEmail(), &strandkit::Task::canceled);
        QSignalSpy completed(view->diGetEmail(), &strandkit::Task::completed);
        item(view, "sendSurveyItem")->trigger();
        QVERIFY(!view->diGetEmail()->isComplete());
        view->stopService();
        QCOMPARE(cancelled.size(), 1); // the screen is not left waiting
        QTest::qWait(500);             // past the late answer, which the cancelled call ignores
        QCOMPARE(completed.size(), 0);
        QVERIFY(openedScreens().isEmpty());
        view->stopService(); // nothing pending: nothing changes
        QCOMPARE(cancelled.size(), 1);
        // Drops the services that were set up for this test's local server before the fixture goes
        // out of scope, so the next test does not inherit them.
        ServiceLocator::clearInstance();
    }

    void recordStatusItemFollowsThePatientsWatchlist() {
        QVariantMap data{{"hospitalId", 54}, {"petId", 9}};
        // A patient whose WatchlistStatus holds a record already has a status. The item therefore
        // reads as "edit" and opens the editor straight away, with no remote call.
        data["petInfo"] = QVariant::fromValue(
            record({{"AnimalId", 9},
                    {"WatchlistStatus", QVariant::fromValue(record({{"WatchlistId", 3}}))}}));
        auto* view = navigator->pushView<PatientScreen>(QVariant::fromValue(Record::fromMap(data)));
        QTest::mouseClick(view->menuButton(), Qt::LeftButton);
        QCOMPARE(view->statusItem()->text(), ViewRecord::EDIT_STATUS);
        QTest::mouseClick(frame->findChild<QPushButton*>("statusItem"), Qt::LeftButton);
        QVERIFY(calls.tokens.isEmpty());
        QCOMPARE(openedScreens().last().name, ScreenNames::EditStatusView);
    }

    void addingAStatusReloadsThePatientFirst() {
        model()->USER_DATA()->setUsername("jdoe");
        QVariantMap data{{"hospitalId", 54}, {"petId", 9}};
        // A null WatchlistStatus turns the same item into "add". That path makes two calls in
        // sequence, adding to the watchlist and then reloading the pet, and opens the editor after
        // the second answer.
        data["petInfo"] =
            QVariant::fromValue(record({{"AnimalId", 9}, {"WatchlistStatus", QVariant()}}));
        auto* view = navigator->pushView<PatientScreen>(QVariant::fromValue(Record::fromMap(data)));
        QTest::mouseClick(view->menuButton(), Qt::LeftButton);
        QCOMPARE(view->statusItem()->text(), ViewRecord::ADD_STATUS);
        QTest::mouseClick(frame->findChild<QPushButton*>("statusItem"), Qt::LeftButton);
        QCOMPARE(calls.tokens.size(), 1);
        // The two calls take the same values in a different order: pet 9, hospital 54 and user
        // here, but hospital 54, user and pet 9 in the reload.
        QCOMPARE(calls.tokens[0]->arguments(),
                 (QVariantList{ModelLocator::HALVERN_PET_SERVICE, 9, 54, "jdoe"}));
        // An empty result is enough to move on to the reload, so the content of the first answer
        // is not needed.
        calls.tokens[0]->applyResult(QVariant());
        QCOMPARE(calls.tokens.size(), 2);
        QCOMPARE(calls.tokens[1]->arguments(), (QVariantList{54, "jdoe", 9}));
        QVERIFY(openedScreens().isEmpty());
        const Record reloaded = record({{"AnimalId", 9}, {"Name", "Rex"}});
        Record reply;
        reply.set("Result", QVariant::fromValue(reloaded));
        calls.tokens[1]->applyResult(QVariant::fromValue(reply));
        // The reloaded record itself must be in the model by the time the editor is open;
        // otherwise the editor would work with the patient as it was before the status was added.
        QVERIFY(Record::from(model()->petInfo()).isSameObject(reloaded));
        QCOMPARE(openedScreens().last().name, ScreenNames::EditStatusView);
    }

    void clientRecordKeepsTheStatusLabel() {
        // This record has a client but no pet, so there is no watchlist to follow, and opening the
        // menu must leave the label as it was.
        auto* view = navigator->pushView<PatientScreen>(
            QVariant::fromValue(record({{"hospitalId", 54}, {"clientId", 7}})));
        const QString before = view->statusItem()->text();
        QTest::mouseClick(view->menuButton(), Qt::LeftButton);
        QCOMPARE(view->statusItem()->text(), before);
    }

    void recordComposerUsesTheBuiltInTemplates() {
        setCurrentClientAndPatient();
        auto* view =
            navigator->pushView<PatientScreen>(QVariant::fromValue(record({{"hospitalId", 54}})));
        item(view, "sendSurveyItem")->trigger();
        // Unlike the dashboard, a record screen makes no template request: the message is ready as
        // soon as the item is triggered.
        QVERIFY(calls.tokens.isEmpty());
        const Record daily = Record::from(openedScreens().last().data);
        const QString message = daily.value("Message").toString();
        QVERIFY(message.contains("Ann Lee") && message.contains("Rex") &&
                message.contains("Oak Vets"));
        // The pet placeholder has been replaced, but the survey links placeholder must stay in the
        // message. OwnerName is left out here, whereas the dashboard's composer data includes it.
        QVERIFY(!message.contains("&lt;pet name&gt;"));
        QVERIFY(message.contains("&lt;survey links&gt;"));
        QVERIFY(daily.value("OwnerName").isNull());
        QVERIFY(daily.value("isSendSurvey").toBool());
        item(view, "sendReviewItem")->trigger();
        QVERIFY(!Record::from(openedScreens().last().data).value("isSendSurvey").toBool());
    }

    void itemHiddenAtCreationNeverShows() {
        // The item is hidden in the constructor, before the navigator sees the screen. It is then
        // absent from the menu list altogether, so the lookup gives null and eight items remain.
        class HidingRecord : public ViewRecord {
        public:
            HidingRecord() {
                for (QAction* action : viewMenuItems()) {
                    if (action->objectName() == "sendReviewItem")
                        action->setVisible(false);
                }
            }
        };
        auto* view = navigator->pushView<HidingRecord>();
        QVERIFY(!item(view, "sendReviewItem"));
        QCOMPARE(view->viewMenuItems().size(), 8);
    }

    void dashboardDetailMenuHasSevenItems() {
        auto* view = navigator->pushView<FollowUpScreen>();
        // The list matches the dashboard's eight items without the review item, in the same order.
        QCOMPARE(visibleItemNames(view),
                 (QStringList{"selectHospitalItem", "searchItem", "addTaskItem", "addNoteItem",
                              "sendSurveyItem", "aboutItem", "logoutItem"}));
        item(view, "logoutItem")->trigger();
        QCOMPARE(receiver.types, QStringList{"logout"});
    }
};

QTEST_MAIN(TestViewBases)
#include "tst_ViewBases.moc"
