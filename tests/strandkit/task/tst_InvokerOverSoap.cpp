/*
 * Runs DelegateInvoker over a WebService client against a two-operation SOAP service that init()
 * adds to the fixture's server. The client must have loaded the WSDL before an operation is sent,
 * so init() waits for it. A call then goes from execute() through the client's send(), and its
 * answer or SOAP fault returns through the event loop to the invoker's signals. Cancelling on the
 * client, by contrast, reaches the invoker and its group before the call returns.
 */
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include "SignalWaiter.h"
#include "StandinFixtureTest.h"
#include "TaskProbe.h"
#include "platform/net/NetworkAccess.h"
#include "platform/soap/WebService.h"
#include "soap/SoapServiceModule.h"
#include "strandkit/task/DelegateInvoker.h"
#include "strandkit/task/ParalelTask.h"
#include "strandkit/task/cache/GlobalTaskCache.h"

using strandkit::DelegateInvoker;
using strandkit::GlobalTaskCache;
using strandkit::Task;

// Invokers bound to a real web service client, against a small service of the stand-in.
class TestInvokerOverSoap : public StandinFixtureTest {
    Q_OBJECT
    std::unique_ptr<WebService> service;
    // Used for registering the service, for fetching its WSDL and for injecting the delay, so the
    // three have to agree.
    const QString path = QStringLiteral("/tests/echo.asmx");

    // Holds a plain pointer to the present client; invokers using it must be finished before
    // cleanup() resets the client.
    DelegateInvoker::Operation bound(const QString& operation) {
        WebService* client = service.get();
        return [client, operation](const QVariantList& arguments) {
            return client->send(operation, arguments);
        };
    }

private Q_SLOTS:
    // The base class goes first because it provides the fixture used below. The service has to be
    // registered before the client asks for its WSDL.
    void init() {
        StandinFixtureTest::init();
        GlobalTaskCache::clearAll();
        SoapServiceDescription echo;
        echo.path = path;
        echo.serviceName = QStringLiteral("Echo");
        echo.targetNamespace = QStringLiteral("http://example.test/echo/");
        echo.operations.append({QStringLiteral("Shout"),
                                {{QStringLiteral("text"), QStringLiteral("s:string")}},
                                QStringLiteral("s:string"),
                                [](const SoapCall& call) {
                                    // An argument is a pair whose second half is the text: "woof"
                                    // comes back as "WOOF", which shows that the answer was made
                                    // by the service and is not the argument handed back.
                                    return SoapAnswer::value(
                                        call.arguments.value(0).second.toUpper());
                                }});
        echo.operations.append(
            {QStringLiteral("Refuse"), {}, QStringLiteral("s:string"), [](const SoapCall&) {
                 return SoapAnswer::fault(QStringLiteral("Not today."));
             }});
        SoapServiceModule::addService(fixture->server(), echo);
        service = std::make_unique<WebService>();
        // Listens before loadWsdl() is called, so the signal cannot be missed however early it
        // comes.
        QSignalSpy loaded(service.get(), &WebService::wsdlLoaded);
        service->loadWsdl(fixture->server().url(path + QStringLiteral("?WSDL")));
        QVERIFY(waitForCount(loaded));
    }
    // The client goes before the fixture whose server it talks to.
    void cleanup() {
        service.reset();
        StandinFixtureTest::cleanup();
    }

    void completesWithTheServiceAnswer() {
        EventLog log;
        DelegateInvoker invoker(bound(QStringLiteral("Shout")));
        log.watch(&invoker, QStringLiteral("di"));
        invoker.setArguments(QVariantList{QStringLiteral("woof")});
        invoker.execute();
        QVERIFY(log.waitForEnds());
        QCOMPARE(log.entries, (QStringList{"di.connect", "di.complete=WOOF"}));
    }

    // Refuse declares no parameters and the invoker sets no arguments, so the empty list an
    // invoker passes by default fits it.
    void serviceFaultBecomesTheInvokersFault() {
        EventLog log;
        DelegateInvoker invoker(bound(QStringLiteral("Refuse")));
        log.watch(&invoker, QStringLiteral("di"));
        invoker.execute();
        QVERIFY(log.waitForEnds());
        QCOMPARE(log.entries, (QStringList{"di.connect", "di.fault=Not today."}));
        QCOMPARE(invoker.fault().faultString, QStringLiteral("Not today."));
    }

    void cachedAnswerSparesTheService() {
        // Each round makes a new invoker, so a hit in the second one shows that entries belong to
        // the id and outlive the invoker that filed them.
        for (int run = 0; run < 2; ++run) {
            DelegateInvoker invoker(bound(QStringLiteral("Shout")));
            invoker.setCacheId(QStringLiteral("echoService.Shout"));
            invoker.setArguments(QVariantList{QStringLiteral("woof")});
            QSignalSpy completed(&invoker, &Task::completed);
            invoker.execute();
            // Serves both rounds: the first has to wait for the service, while in the second the
            // spy already holds its signal when execute() returns.
            QVERIFY(waitForCount(completed));
            QCOMPARE(invoker.resultObject().toString(), QStringLiteral("WOOF"));
        }
        // init() fetched the WSDL from the same path, so counting all requests would include that
        // one. Each comparison adds 1 for a POST and 0 otherwise.
        int posts = 0;
        for (const StandinRequest& request : fixture->server().requestsTo(path))
            posts += request.method == QLatin1String("POST");
        QCOMPARE(posts, 1);
    }

    // The views' "stop every pending call" cancels each operation of each service.
    void cancelledOperationEndsTheRunAndItsGroup() {
        // Injected after init() has loaded the WSDL, so it holds back the call and not the
        // loading. The call is then still pending when it is cancelled.
        fixture->server().injectFault(path, StandinFault::delay(500));
        EventLog log;
        DelegateInvoker invoker(bound(QStringLiteral("Shout")));
        invoker.setArguments(QVariantList{QStringLiteral("woof")});
        log.watch(&invoker, QStringLiteral("di"));
        strandkit::ParalelTask group;
        group.addTask(&invoker);
        log.watch(&group, QStringLiteral("group"));
        group.execute();
        service->cancel(QStringLiteral("Shout"));
        // Checked without waiting, since the cancel is delivered inside cancel(). The child
        // reports first and the group follows.
        QCOMPARE(log.entries,
                 (QStringList{"group.connect", "di.connect", "di.cancel", "group.cancel"}));
        // Longer than the 500 ms delay, so a late answer would have arrived by now; the log must
        // still hold the same four entries.
        QTest::qWait(800);
        QCOMPARE(log.entries.size(), 4);
    }
};

QTEST_GUILESS_MAIN(TestInvokerOverSoap)
#include "tst_InvokerOverSoap.moc"
