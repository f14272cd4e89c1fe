#include <QSignalSpy>
#include <QTest>

#include "SignalWaiter.h"
#include "StandinServer.h"
#include "TaskProbe.h"
#include "gateway/AmfGateway.h"
#include "platform/amf/Record.h"
#include "platform/net/NetworkAccess.h"
#include "platform/remoting/AmfChannel.h"
#include "platform/remoting/RemoteObject.h"
#include "strandkit/task/DelegateInvoker.h"
#include "strandkit/task/SequenceTask.h"
#include "strandkit/task/cache/GlobalTaskCache.h"

using strandkit::DelegateInvoker;
using strandkit::GlobalTaskCache;
using strandkit::Task;

namespace {
const QString kPath = QStringLiteral("/telumapractice/gateway.aspx");
const QString kSource = QStringLiteral("Orv.Clients");
} // namespace

// Invokers bound to a real remote-object client, against the stand-in's gateway.
class TestInvokerOverRemoting : public QObject {
    Q_OBJECT
    std::unique_ptr<StandinServer> server;
    std::unique_ptr<RemoteObject> service;
    // Not owned: it is obtained from the server, so cleanup() clears it before the server goes.
    AmfGateway* gateway = nullptr;

    // Captures the client that exists now, so it must be called after init() has made one, and the
    // operation must not be run once cleanup() has destroyed it.
    DelegateInvoker::Operation bound(const QString& operation) {
        RemoteObject* client = service.get();
        return [client, operation](const QVariantList& arguments) {
            return client->send(operation, arguments);
        };
    }

private Q_SLOTS:
    // Channels and cache entries are static state that would carry over from the previous test and
    // its server, so both are reset first. The client comes last because it needs the address of
    // the running server.
    void init() {
        NetworkAccess::setRequestTimeoutMs(5000);
        AmfChannel::resetAll();
        GlobalTaskCache::clearAll();
        server = std::make_unique<StandinServer>();
        server->installDefaultModules();
        QVERIFY(server->start(0));
        gateway = &AmfGateway::of(*server);
        // Gives the same single row whatever page is asked for, so the tests tell runs apart by
        // the number of calls and not by the rows.
        gateway->addOperation(
            kSource, QStringLiteral("GetClientsByPage"), [](const GatewayCall& call) {
                Record row(QStringLiteral("ClientVo"));
                row.set(QStringLiteral("Name"), QStringLiteral("Ann"));
                Record answer;
                answer.set(QStringLiteral("IsSuccess"), true);
                answer.set(QStringLiteral("Result"), QVariantList{QVariant::fromValue(row)});
                answer.set(QStringLiteral("Echo"), call.arguments);
                return QVariant::fromValue(answer);
            });
        // The handler returns the fault as its value; it reaches the invoker as a fault and not as
        // a result.
        gateway->addOperation(kSource, QStringLiteral("Broken"), [](const GatewayCall&) {
            return QVariant::fromValue(
                Fault::make(QStringLiteral("Server.Error"), QStringLiteral("Hospital not found")));
        });
        service = std::make_unique<RemoteObject>(server->url(kPath).toString(),
                                                 QStringLiteral("practice"), kSource);
    }
    // Also runs when a check in init() failed; resetting pointers that are still empty does
    // nothing.
    void cleanup() {
        service.reset();
        gateway = nullptr;
        server.reset();
    }

    void completesWithTheDecodedAnswer() {
        DelegateInvoker invoker(bound(QStringLiteral("GetClientsByPage")));
        Record paging(QStringLiteral("PagingVo"));
        paging.set(QStringLiteral("PageNo"), 1);
        invoker.setArguments(QVariantList{54, QVariant::fromValue(paging)});
        // Takes the rows out of the answer record, so resultObject() is the plain list and the
        // caller does not see the wrapper.
        invoker.setResultConverter(
            [](const QVariant& raw) { return Record::from(raw).value(QStringLiteral("Result")); });
        QSignalSpy completed(&invoker, &Task::completed);
        invoker.execute();
        QVERIFY(waitForCount(completed));
        const QVariantList rows = invoker.resultObject().toList();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(Record::from(rows.first()).value(QStringLiteral("Name")).toString(),
                 QStringLiteral("Ann"));
        QCOMPARE(gateway->callsOf(QStringLiteral("GetClientsByPage")).size(), 1);
    }

    void serverFaultBecomesTheInvokersFault() {
        EventLog log;
        DelegateInvoker invoker(bound(QStringLiteral("Broken")));
        log.watch(&invoker, QStringLiteral("di"));
        invoker.setArguments(QVariantList{54});
        invoker.execute();
        QVERIFY(log.waitForEnds());
        QCOMPARE(log.entries, (QStringList{"di.connect", "di.fault=Hospital not found"}));
        // Code and text both survive the way through the gateway, so callers can tell faults apart
        // by code.
        QCOMPARE(invoker.fault().faultCode, QStringLiteral("Server.Error"));
    }

    // The children share one id but differ in the second argument, 1 and 2, so the first run makes
    // two entries and two gateway calls. The second run finds both and leaves the count at 2.
    void cachedSequenceRunsWithoutTheGateway() {
        DelegateInvoker first(bound(QStringLiteral("GetClientsByPage")));
        DelegateInvoker second(bound(QStringLiteral("GetClientsByPage")));
        first.setCacheId(QStringLiteral("clientService.GetClientsByPage"));
        second.setCacheId(QStringLiteral("clientService.GetClientsByPage"));
        first.setArguments(QVariantList{54, 1});
        second.setArguments(QVariantList{54, 2});
        strandkit::SequenceTask sequence;
        sequence.addTask(&first)->addTask(&second);
        QSignalSpy completed(&sequence, &Task::completed);
        sequence.execute();
        QVERIFY(waitForCount(completed));
        sequence.execute();
        QCOMPARE(completed.count(), 2); // inside execute
        QCOMPARE(gateway->callsOf(QStringLiteral("GetClientsByPage")).size(), 2);
    }

    void cancelledOperationEndsTheRun() {
        // Holds the answer back for half a second, so the cancel is sure to find the call pending.
        server->injectFault(kPath, StandinFault::delay(500));
        EventLog log;
        DelegateInvoker invoker(bound(QStringLiteral("GetClientsByPage")));
        log.watch(&invoker, QStringLiteral("di"));
        invoker.execute();
        service->cancel(QStringLiteral("GetClientsByPage"));
        QVERIFY(log.waitForEnds());
        QCOMPARE(log.entries, (QStringList{"di.connect", "di.cancel"}));
        // Waits past the 500 ms delay, so an answer that came in spite of the cancel would have
        // had time to add a third entry.
        QTest::qWait(800);
        QCOMPARE(log.entries.size(), 2);
    }
};

QTEST_GUILESS_MAIN(TestInvokerOverRemoting)
#include "tst_InvokerOverRemoting.moc"
