/*
 * Checks that a failed server call made by a screen ends its busy state and is told in a single
 * alert. PendingCalls takes the place of the transport: each executed call leaves a token there,
 * and endLast() ends the newest with a result or a fault. CallFailure is set to watch screen calls
 * once for the whole run, and most tests then see its effect without calling it. Alerts, the
 * loader strip and tokens outlive a single test, so cleanup() has to clear them.
 */
#include "helper/alert/Alert.h"
#include "helper/alert/LoaderMessage.h"
#include "helper/viewerbase/CallFailure.h"
#include "platform/amf/Record.h"
#include "platform/remoting/AsyncToken.h"
#include "platform/remoting/Fault.h"
#include "strandkit/task/DelegateInvoker.h"
#include "toolkit/ApplicationFrame.h"
#include "toolkit/PopUpManager.h"
#include "toolkit/View.h"
#include "toolkit/ViewNavigator.h"
#include "view/skin/SkinAssets.h"

#include <QPointer>
#include <QTest>

using strandkit::DelegateInvoker;

namespace {

// Every call gives a pending token that the test ends as the transport would.
struct PendingCalls {
    // Guarded pointers turn null if a token is deleted elsewhere, which endLast() checks before
    // using one.
    QList<QPointer<AsyncToken>> tokens;
    // The returned function keeps a pointer to this struct, so the struct must outlive the
    // invokers that use it. The test class holds it as a member for that reason.
    DelegateInvoker::Operation operation() {
        return [this](const QVariantList& arguments) {
            auto* token = new AsyncToken(QStringLiteral("Load"), arguments);
            tokens.append(token);
            return token;
        };
    }
};

// A call can arrive as a proper result and still be refused: IsSuccess is false and Message gives
// the reason. The tests treat that as a failure just like a fault.
QVariant envelope(bool success) {
    Record answer;
    answer.set(QStringLiteral("IsSuccess"), success);
    answer.set(QStringLiteral("Result"), QVariantList{});
    answer.set(QStringLiteral("Message"), success ? QString() : QStringLiteral("Over quota"));
    return QVariant::fromValue(answer);
}

// A screen that loads with two calls of its own and one of a helper it holds; its handlers
// read the answer and may say something themselves.
class LoadingScreen : public toolkit::View {
public:
    // The parent is what tells the calls apart: first and second belong to the screen, while
    // helperCall belongs to an object held by the screen.
    explicit LoadingScreen(PendingCalls& calls)
        : first(new DelegateInvoker(calls.operation(), this))
        , second(new DelegateInvoker(calls.operation(), this))
        , helper(new QObject(this))
        , helperCall(new DelegateInvoker(calls.operation(), helper)) {
        setTitle(QStringLiteral("Lab Results"));
        for (const char* state : {"default", "loading"})
            states()->addState(QString::fromLatin1(state));
        setCurrentState(QStringLiteral("default"));
        // This handler also runs for a refused answer. When the screen speaks for itself it
        // doesn't reset the state, so in that case the return to "default" has to come from the
        // watcher.
        for (DelegateInvoker* call : {first, second, helperCall})
            call->subscribe(&strandkit::Task::completed, this, "done", [this](strandkit::Task*) {
                if (alertsItself)
                    Alert::show(QStringLiteral("The screen's own words"), QStringLiteral("Error"));
                else
                    setCurrentState(QStringLiteral("default"));
            });
        // Only the first call has a fault handler of its own, and it never touches the state;
        // leaving "loading" after a fault isn't the screen's doing.
        first->subscribe(
            &strandkit::Task::faulted, this, "own", [this](strandkit::Task*, const Fault&) {
                if (alertsItself)
                    Alert::show(QStringLiteral("The screen's own words"), QStringLiteral("Error"));
            });
    }
    // The busy state and the loader are shown before the call starts, so they are in place
    // whenever it ends.
    void load(DelegateInvoker* call) {
        setCurrentState(QStringLiteral("loading"));
        LoaderMessage::show(this);
        call->execute();
    }

    DelegateInvoker* first;
    DelegateInvoker* second;
    QObject* helper;
    DelegateInvoker* helperCall;
    // Read when a call ends, not when it starts; a test may set it at any time before endLast().
    bool alertsItself = false;
};

// Other kinds of pop-up are skipped, so the counts in the tests are of alerts alone.
QList<Alert*> openAlerts() {
    QList<Alert*> alerts;
    for (toolkit::PopUp* open : toolkit::PopUpManager::openPopUps())
        if (auto* alert = qobject_cast<Alert*>(open))
            alerts << alert;
    return alerts;
}

} // namespace

class TestCallFailure : public QObject {
    Q_OBJECT

    std::unique_ptr<toolkit::ApplicationFrame> frame;
    PendingCalls calls;
    LoadingScreen* screen = nullptr;

    // Ends the newest call first, so after two loads the second one ends before the first. A
    // failed QVERIFY here leaves only this helper, and the calling test carries on. The answer is
    // ignored when a fault is asked for.
    void endLast(const QVariant& answer, bool fault) {
        QVERIFY(!calls.tokens.isEmpty() && calls.tokens.last());
        AsyncToken* token = calls.tokens.last();
        // Taken off the list before it is ended, because the handlers run during that step and a
        // call started by one would append a new token.
        calls.tokens.removeLast();
        if (fault)
            token->applyFault(
                Fault::make(QStringLiteral("Server.Error"), QStringLiteral("Timed out")));
        else
            token->applyResult(answer);
        token->deleteLater();
    }

private slots:
    // Runs once before the first test, so the watcher is installed a single time and not again for
    // each test.
    void initTestCase() {
        SkinAssets::install(qApp);
        CallFailure::watchScreenCalls();
    }
    void init() {
        frame = std::make_unique<toolkit::ApplicationFrame>();
        toolkit::ViewNavigator* navigator = frame->addNavigator(QStringLiteral("Tab"));
        frame->show();
        // The cast holds because the function passed in creates nothing but a LoadingScreen.
        screen = static_cast<LoadingScreen*>(
            navigator->pushView([this] { return new LoadingScreen(calls); }));
        QVERIFY(screen);
    }
    void cleanup() {
        for (Alert* alert : openAlerts())
            alert->close();
        LoaderMessage::hide();
        frame.reset();
        // Carries out the pending deleteLater() calls at once. No event loop is sure to run
        // between tests, so tokens and widgets could otherwise linger into the next one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        calls.tokens.clear();
    }

    // Crosses the two ways to fail with a screen that stays silent or speaks. The reason is "Timed
    // out" from the fault or "Over quota" from the answer's Message; when the screen shows its own
    // words, no second alert may join them.
    void aFailedCallEndsTheBusyStateAndSaysSoOnce_data() {
        QTest::addColumn<bool>("fault");
        QTest::addColumn<bool>("alertsItself");
        QTest::addColumn<QString>("shown");
        QTest::newRow("fault, screen silent") << true << false
                                              << "Lab Results\n"
                                                 "The server call failed: Timed out. Please "
                                                 "try again.";
        QTest::newRow("refused, screen silent") << false << false
                                                << "Lab Results\n"
                                                   "The server call failed: Over quota. "
                                                   "Please try again.";
        QTest::newRow("fault, screen says it") << true << true << "The screen's own words";
        QTest::newRow("refused, screen says it") << false << true << "The screen's own words";
    }
    void aFailedCallEndsTheBusyStateAndSaysSoOnce() {
        QFETCH(bool, fault);
        QFETCH(bool, alertsItself);
        QFETCH(QString, shown);
        screen->alertsItself = alertsItself;
        screen->load(screen->first);
        QCOMPARE(screen->currentState(), QStringLiteral("loading"));
        endLast(envelope(false), fault);
        // Checked straight after the token ends, with no event loop run in between, so the
        // clearing up has to be done by then.
        QCOMPARE(screen->currentState(), QStringLiteral("default"));
        QVERIFY(!LoaderMessage::strip());
        const QList<Alert*> alerts = openAlerts();
        QCOMPARE(alerts.size(), 1);
        QCOMPARE(alerts.first()->text(), shown);
        QCOMPARE(alerts.first()->title(), QStringLiteral("Error"));
    }

    // Both calls fail with the same reason on the same screen, so the second failure must not add
    // another alert.
    void callsFailingTogetherSayItOnce() {
        screen->load(screen->first);
        screen->load(screen->second);
        endLast(QVariant(), true);
        endLast(QVariant(), true);
        QCOMPARE(openAlerts().size(), 1);
        QCOMPARE(screen->currentState(), QStringLiteral("default"));
    }

    // The second call does fail, but its invoker belongs to the helper, so nothing is said on the
    // screen's behalf.
    void goodAnswersAndHelpersCallsSayNothing() {
        screen->load(screen->first);
        endLast(envelope(true), false);
        screen->load(screen->helperCall);
        endLast(QVariant(), true);
        QVERIFY(openAlerts().isEmpty());
    }

    void oneFailureIsToldOnce() {
        // Two parts of one load report the same failure: one alert says it.
        Alert* first = CallFailure::report(
            screen, QStringLiteral("The record could not be loaded."), QStringLiteral("Timed out"));
        Alert* again = CallFailure::report(
            screen, QStringLiteral("The record could not be loaded."), QStringLiteral("Timed out"));
        // A repeated report returns the alert that is already open, so a caller gets a usable
        // pointer either way.
        QCOMPARE(again, first);
        QCOMPARE(openAlerts().size(), 1);
        // Another failure has its own alert, and once the first is read the same one shows.
        CallFailure::report(screen, QStringLiteral("The owner could not be loaded."), {});
        QCOMPARE(openAlerts().size(), 2);
        // Closing it leaves one alert. The same report then opens a new one, which makes two
        // again: a repeat is held back only while its alert is open.
        first->close();
        CallFailure::report(screen, QStringLiteral("The record could not be loaded."),
                            QStringLiteral("Timed out"));
        QCOMPARE(openAlerts().size(), 2);
    }
};

// Starts a full QApplication, which the frame, screens and alerts need as widgets.
QTEST_MAIN(TestCallFailure)
#include "tst_CallFailure.moc"
