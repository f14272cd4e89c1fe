/*
 * Checks what a single task offers its listeners and how its state changes between runs. Probe
 * tasks are made to complete, fault or cancel on demand, and the handlers record their calls for
 * comparison. A subscription is identified by its event, its receiver and either a member function
 * or a key, and subscribing the same combination again is refused. Handlers are called directly,
 * in the order they were attached, so results can be compared right after the call that raised the
 * event.
 */
#include <QSignalSpy>
#include <QTest>

#include "TaskProbe.h"

using strandkit::Task;

// A screen-like receiver with member handlers.
class Listener : public QObject {
    Q_OBJECT
public:
    QStringList calls;
    // Uses the object name, so a test with this handler has to set one on the task.
    void onComplete(Task* source) {
        calls.append(QStringLiteral("complete:") + source->objectName());
    }
    void onFault(Task*, const Fault& fault) {
        calls.append(QStringLiteral("fault:") + fault.faultString);
    }
    // Takes no arguments although the events carry some, as Qt allows a slot to accept fewer than
    // the signal sends.
    void onAnything() { calls.append(QStringLiteral("any")); }
};

class TestTask : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The second subscribe of each pair returns false and adds nothing, so each handler is called
    // once. The probe can complete and then fault without having been executed.
    void memberHandlerSubscribedTwiceRunsOnce() {
        ProbeTask task(QStringLiteral("A"), nullptr);
        task.setObjectName(QStringLiteral("A"));
        Listener listener;
        QVERIFY(task.subscribe(&Task::completed, &listener, &Listener::onComplete));
        QVERIFY(!task.subscribe(&Task::completed, &listener, &Listener::onComplete));
        QVERIFY(task.subscribe(&Task::faulted, &listener, &Listener::onFault));
        QVERIFY(!task.subscribe(&Task::faulted, &listener, &Listener::onFault));
        task.finish();
        task.fail();
        QCOMPARE(listener.calls, (QStringList{"complete:A", "fault:fA"}));
    }

    void keyedHandlerSubscribedTwiceRunsOnce() {
        ProbeTask task(QStringLiteral("A"), nullptr);
        QObject receiver;
        int calls = 0;
        QVERIFY(task.subscribe(&Task::completed, &receiver, "fill", [&](Task*) { ++calls; }));
        // The different increment shows which handler survives: 1 means the first was kept, 10
        // that it was replaced, 11 that both ran.
        QVERIFY(!task.subscribe(&Task::completed, &receiver, "fill", [&](Task*) { calls += 10; }));
        task.finish();
        QCOMPARE(calls, 1);
    }

    // The key "h" is used three times without a clash, because either the receiver or the event
    // differs. The connect entry comes first since execute raises it before the task is finished.
    void sameKeyOnAnotherEventOrReceiverIsAnotherSubscription() {
        ProbeTask task(QStringLiteral("A"), nullptr);
        QObject first;
        QObject second;
        QStringList calls;
        task.subscribe(&Task::completed, &first, "h", [&](Task*) { calls.append("first"); });
        task.subscribe(&Task::completed, &second, "h", [&](Task*) { calls.append("second"); });
        task.subscribe(&Task::connected, &first, "h", [&](Task*) { calls.append("connect"); });
        task.execute();
        task.finish();
        QCOMPARE(calls, (QStringList{"connect", "first", "second"}));
    }

    void handlersRunInSubscriptionOrder() {
        ProbeTask task(QStringLiteral("A"), nullptr);
        Listener listener;
        QObject receiver;
        QStringList order;
        task.subscribe(&Task::completed, &receiver, "one", [&](Task*) { order.append("one"); });
        task.subscribe(&Task::completed, &listener, &Listener::onAnything);
        task.subscribe(&Task::completed, &receiver, "two", [&](Task*) { order.append("two"); });
        // onAnything writes to the listener's own list, which this handler copies into order.
        // Being connected last it finds "any" there; had it run earlier, it would have added an
        // empty string.
        QObject::connect(&task, &Task::completed, &receiver,
                         [&] { order.append(listener.calls.join(QString())); });
        task.finish();
        QCOMPARE(order, (QStringList{"one", "two", "any"}));
    }

    void eventRaisedInsideAHandlerIsDeliveredAtOnce() {
        ProbeTask first(QStringLiteral("first"), nullptr);
        ProbeTask second(QStringLiteral("second"), nullptr);
        QObject receiver;
        QStringList order;
        first.subscribe(&Task::completed, &receiver, "relay", [&](Task*) {
            order.append("first.before");
            // The completion of the second task is delivered during this call and not queued, so
            // its entry lands between the two entries of this handler.
            second.finish();
            order.append("first.after");
        });
        second.subscribe(&Task::completed, &receiver, "log",
                         [&](Task*) { order.append("second"); });
        first.finish();
        QCOMPARE(order, (QStringList{"first.before", "second", "first.after"}));
    }

    void unsubscribeEndsAKeyedSubscription() {
        ProbeTask task(QStringLiteral("A"), nullptr);
        QObject receiver;
        int calls = 0;
        task.subscribe(&Task::completed, &receiver, "fill", [&](Task*) { ++calls; });
        // The key matches by its text, whether given as a literal or as a QString. The first call
        // removes the subscription and returns true, the next finds nothing and returns false, and
        // the key is then free to be used again.
        QVERIFY(task.unsubscribe(&Task::completed, &receiver, QStringLiteral("fill")));
        QVERIFY(!task.unsubscribe(&Task::completed, &receiver, QStringLiteral("fill")));
        task.finish();
        QCOMPARE(calls, 0);
        QVERIFY(task.subscribe(&Task::completed, &receiver, "fill", [&](Task*) { ++calls; }));
        task.finish();
        QCOMPARE(calls, 1);
    }

    void subscriptionEndsWithItsReceiver() {
        ProbeTask task(QStringLiteral("A"), nullptr);
        int calls = 0;
        auto receiver = std::make_unique<QObject>();
        task.subscribe(&Task::completed, receiver.get(), "fill", [&](Task*) { ++calls; });
        // The task must drop its record of the subscription too, not just the connection. A record
        // left behind could make the next receiver look like a duplicate if it gets the same
        // address.
        receiver.reset();
        task.finish();
        QCOMPARE(calls, 0);
        // A new receiver (possibly at the same address) subscribes afresh.
        receiver = std::make_unique<QObject>();
        QVERIFY(task.subscribe(&Task::completed, receiver.get(), "fill", [&](Task*) { ++calls; }));
        task.finish();
        QCOMPARE(calls, 1);
    }

    // Without a receiver the key still guards against duplicates: the second subscribe is refused
    // and the count stays at one.
    void keyedSubscriptionWithoutReceiverLivesWithTheTask() {
        ProbeTask task(QStringLiteral("A"), nullptr);
        int calls = 0;
        QVERIFY(task.subscribe(&Task::completed, nullptr, "count", [&](Task*) { ++calls; }));
        QVERIFY(!task.subscribe(&Task::completed, nullptr, "count", [&](Task*) { ++calls; }));
        task.finish();
        QCOMPARE(calls, 1);
    }

    void executeStartsAFreshRun() {
        ProbeTask task(QStringLiteral("A"), nullptr);
        // Sets the result, the fault and both flags first, so that the checks below show execute
        // clearing them. The spies are created afterwards and see only what execute raises.
        task.finish();
        task.fail();
        task.cancelItself();
        QSignalSpy connected(&task, &Task::connected);
        QSignalSpy resultChanged(&task, &Task::resultObjectChanged);
        task.execute();
        QCOMPARE(connected.count(), 1);
        QCOMPARE(connected.at(0).at(0).value<Task*>(), &task);
        QVERIFY(resultChanged.count() >= 1);
        QVERIFY(task.resultObject().isNull());
        QVERIFY(task.faultObject().isNull());
        QVERIFY(!task.isComplete());
        QVERIFY(!task.isCanceled());
    }

    void fieldsAreObservableByName() {
        ProbeTask task(QStringLiteral("A"), nullptr);
        ProbeTask next(QStringLiteral("B"), nullptr);
        QSignalSpy chainChanged(&task, &Task::chainChanged);
        // setProperty returns true only for a declared property, so a misspelt name, which would
        // just add a dynamic one, fails here.
        QVERIFY(task.setProperty("chain", QVariant::fromValue<Task*>(&next)));
        QCOMPARE(task.chain(), &next);
        QCOMPARE(chainChanged.count(), 1);
        task.finish(42);
        QCOMPARE(task.property("resultObject").toInt(), 42);
        QCOMPARE(task.property("isComplete").toBool(), true);
        QCOMPARE(task.property("parent").value<Task*>(), nullptr);
    }

    // A task held by no group runs its chain on completion, even when it was never executed
    // itself.
    void chainRunsAfterAHolderlessTask() {
        ProbeTask task(QStringLiteral("A"), nullptr);
        ProbeTask next(QStringLiteral("B"), nullptr);
        task.setChain(&next);
        task.finish();
        QCOMPARE(next.executeCount, 1);
    }
};

QTEST_GUILESS_MAIN(TestTask)
#include "tst_Task.moc"
