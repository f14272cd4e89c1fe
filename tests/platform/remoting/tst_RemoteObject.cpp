#include <QNetworkReply>
#include <QPointer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

#include "StandinServer.h"
#include "gateway/AmfGateway.h"
#include "platform/amf/AmfPacket.h"
#include "platform/amf/Record.h"
#include "platform/net/NetworkAccess.h"
#include "platform/remoting/AmfChannel.h"
#include "platform/remoting/FlexMessage.h"
#include "platform/remoting/RemoteObject.h"

namespace {
// Used to build the endpoint, to inject faults and to count requests, and it must equal the
// gatewayPath that the gateway records for a call.
const QString kPath = QStringLiteral("/telumapractice/gateway.aspx");

// The class name travels with the record, and resultRoundTrip checks that it is still vo.Row after
// encoding and decoding.
Record row(int id, const QString& name) {
    Record r(QStringLiteral("vo.Row"));
    r.set(QStringLiteral("Id"), id);
    r.set(QStringLiteral("Name"), name);
    return r;
}

// Collects what a token reports.
struct Outcome {
    // The callbacks hold this, so an Outcome has to stay where it was built for as long as its
    // token may report. It may be attached after send() because answers arrive only once the event
    // loop runs.
    explicit Outcome(AsyncToken* token) {
        token->addResponder([this](const QVariant& value) { results.append(value); },
                            [this](const Fault& fault) { faults.append(fault); });
        // Connected without a context object, so the connection lasts as long as the token does.
        QObject::connect(token, &AsyncToken::cancelled, [this] { ++cancels; });
    }
    // True after any kind of end, so a wait does not hang until its timeout when a call fails
    // instead of answering. The test of dropped calls relies on the opposite: it stays false when
    // nothing at all was reported.
    bool ended() const { return results.size() + faults.size() + cancels > 0; }
    QVariantList results;
    QList<Fault> faults;
    int cancels = 0;
};
} // namespace

// Qt Test runs each private slot as a test, with init() before and cleanup() after it, and repeats
// that for each row of a _data() function.
class tst_RemoteObject : public QObject {
    Q_OBJECT

    std::unique_ptr<StandinServer> m_server;
    // Belongs to the current server's lifetime, so it is set again in init() and cleared before
    // the server is destroyed.
    AmfGateway* m_gateway = nullptr;

    // Read from the running server each time, because the port is different from test to test.
    QString endpoint() const { return m_server->url(kPath).toString(); }

private Q_SLOTS:
    // The order matters: channels are reset before the new server exists, and the gateway is
    // looked up only once the server has its modules and is listening.
    void init() {
        // The signal spies record Fault arguments, which the meta-object system must know as a
        // type.
        qRegisterMetaType<Fault>();
        // Restores the long timeout, since transportFailures lowers this process-wide setting to
        // 300 ms.
        NetworkAccess::setRequestTimeoutMs(5000);
        // Channels outlive a RemoteObject, so one left connected by an earlier test would upset
        // the ping counts, which assume an unconnected start.
        AmfChannel::resetAll();
        m_server = std::make_unique<StandinServer>();
        m_server->installDefaultModules();
        // Port 0 lets the system choose a free port, so parallel test runs do not collide.
        QVERIFY(m_server->start(0));
        m_gateway = &AmfGateway::of(*m_server);
        // GetRows answers the same two rows whatever it is given, which lets the other tests pass
        // no arguments or a number that merely tells calls apart.
        m_gateway->addOperation(QStringLiteral("Orv.Rows"), QStringLiteral("GetRows"),
                                [](const GatewayCall& call) {
                                    Record result;
                                    result.set(QStringLiteral("IsSuccess"), true);
                                    result.set(QStringLiteral("Result"),
                                               QVariantList{QVariant::fromValue(row(1, "Rex")),
                                                            QVariant::fromValue(row(2, "Tom"))});
                                    result.set(QStringLiteral("Echo"), call.arguments);
                                    return QVariant::fromValue(result);
                                });
    }

    // The pointer is cleared first so that it does not dangle while the server is torn down.
    void cleanup() {
        m_gateway = nullptr;
        m_server.reset();
    }

    void resultRoundTrip() {
        RemoteObject service(endpoint(), QStringLiteral("practice"), QStringLiteral("Orv.Rows"));
        Record paging(QStringLiteral("vo.PaginationParam"));
        paging.set(QStringLiteral("PageIndex"), 1);
        paging.set(QStringLiteral("PageSize"), 10);
        // Mixes a number, a text and a typed record, so that the comparison further down covers
        // nested values as well as plain ones.
        const QVariantList arguments{54, QStringLiteral("2026-01-01"), QVariant::fromValue(paging)};
        Outcome first(service.send(QStringLiteral("GetRows"), arguments));
        QTRY_VERIFY(first.ended());
        QCOMPARE(first.faults.size(), 0);
        // value(0) gives an invalid QVariant when there is no result, so a missing answer fails
        // the comparisons below instead of reading past the list's end.
        const Record result = first.results.value(0).value<Record>();
        QCOMPARE(result.value("IsSuccess"), QVariant(true));
        const QVariantList rows = result.value("Result").toList();
        QCOMPARE(rows.size(), 2);
        // Looks at the second row, so a decoder that lost its place after the first record would
        // be noticed.
        QCOMPARE(rows[1].value<Record>().className(), QStringLiteral("vo.Row"));
        QCOMPARE(rows[1].value<Record>().value("Name"), QVariant(QStringLiteral("Tom")));

        // The gateway got the call by name with the decoded arguments, after one ping.
        QCOMPARE(m_gateway->pingCount(), 1);
        const QList<GatewayCall> calls = m_gateway->calls();
        QCOMPARE(calls.size(), 1);
        QCOMPARE(calls[0].gatewayPath, kPath);
        QCOMPARE(calls[0].destination, QStringLiteral("practice"));
        QCOMPARE(calls[0].source, QStringLiteral("Orv.Rows"));
        QCOMPARE(calls[0].operation, QStringLiteral("GetRows"));
        QVERIFY(variantDeepEquals(calls[0].arguments, arguments));
        // The call carries the gateway's own id, not one made up by the client.
        QCOMPARE(calls[0].dsId, m_gateway->dsId());

        // Later calls, from any service on the same gateway, do not ping again.
        RemoteObject other(endpoint(), QStringLiteral("practice"), QStringLiteral("Orv.Rows"));
        Outcome second(other.send(QStringLiteral("GetRows"), {}));
        QTRY_VERIFY(second.ended());
        QCOMPARE(second.results.size(), 1);
        // Still one ping although a second RemoteObject made the call: the connection belongs to
        // the endpoint, not to the service object.
        QCOMPARE(m_gateway->pingCount(), 1);
    }

    // Fixes the order in which a fault is delivered: the token's responders hear it before the
    // service's faultOccurred signal is emitted. Code that handles a fault in a responder can
    // therefore rely on running before a general listener.
    void serverFaultReachesRespondersThenListener() {
        m_gateway->addOperation(
            QStringLiteral("Orv.Rows"), QStringLiteral("Broken"), [](const GatewayCall&) {
                return QVariant::fromValue(Fault::make(QStringLiteral("Server.Error"),
                                                       QStringLiteral("Hospital not found"),
                                                       QStringLiteral("54")));
            });
        RemoteObject service(endpoint(), QStringLiteral("practice"), QStringLiteral("Orv.Rows"));
        QStringList order;
        AsyncToken* token = service.send(QStringLiteral("Broken"), {54});
        // Only a fault callback is given; the empty first argument stands for no interest in
        // results.
        token->addResponder({}, [&](const Fault&) { order << QStringLiteral("responder"); });
        connect(&service, &RemoteObject::faultOccurred, this,
                [&](const Fault& fault, AsyncToken* faulted) {
                    // A failed QCOMPARE returns from this lambda only, so "listener" is then not
                    // appended and the order check at the end fails as well.
                    QCOMPARE(faulted, token);
                    QCOMPARE(fault.faultCode, QStringLiteral("Server.Error"));
                    order << QStringLiteral("listener");
                });
        Outcome outcome(token);
        QTRY_VERIFY(outcome.ended());
        QCOMPARE(outcome.results.size(), 0);
        QCOMPARE(outcome.faults.value(0).faultString, QStringLiteral("Hospital not found"));
        QCOMPARE(outcome.faults.value(0).faultDetail, QStringLiteral("54"));
        // Also shows that each of the two was called exactly once, since a repeat would lengthen
        // the list.
        QCOMPARE(order, QStringList({"responder", "listener"}));
    }

    // The fault comes from the gateway and not from the client: the call is recorded there once,
    // and the text names the missing operation.
    void unknownOperationFaults() {
        RemoteObject service(endpoint(), QStringLiteral("practice"), QStringLiteral("Orv.Rows"));
        Outcome outcome(service.send(QStringLiteral("NoSuchThing"), {}));
        QTRY_VERIFY(outcome.ended());
        QCOMPARE(outcome.faults.value(0).faultCode, AmfGateway::UnknownOperation);
        QVERIFY(outcome.faults.value(0).faultString.contains(QStringLiteral("NoSuchThing")));
        QCOMPARE(m_gateway->callsOf(QStringLiteral("NoSuchThing")).size(), 1);
    }

    // Each row pairs a server misbehaviour with the fault code and wording the caller must get. An
    // empty text means that the wording is not checked, only that the message is not empty.
    void transportFailures_data() {
        QTest::addColumn<StandinFault>("fault");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("HTTP error") << StandinFault::httpStatus(500) << AmfChannel::TransportFailed
                                    << "The server answered with HTTP status 500.";
        // The only row with InvalidAnswer: a response did arrive but could not be decoded, whereas
        // the others failed in transport.
        QTest::newRow("garbage") << StandinFault::garbageBody() << AmfChannel::InvalidAnswer
                                 << "The server's answer could not be read.";
        QTest::newRow("dropped") << StandinFault::drop() << AmfChannel::TransportFailed << "";
        // The server waits 3000 ms while the test allows 300 ms, so the client gives up first by a
        // wide margin.
        QTest::newRow("timeout") << StandinFault::delay(3000) << AmfChannel::TransportFailed
                                 << "The server did not answer in time.";
    }

    void transportFailures() {
        QFETCH(StandinFault, fault);
        QFETCH(QString, code);
        QFETCH(QString, text);
        // Short enough that the timeout row ends quickly; init() puts the longer value back for
        // the next row.
        NetworkAccess::setRequestTimeoutMs(300);
        // Past the ping, so the call itself meets the fault.
        RemoteObject service(endpoint(), QStringLiteral("practice"), QStringLiteral("Orv.Rows"));
        Outcome warmUp(service.send(QStringLiteral("GetRows"), {}));
        QTRY_VERIFY(warmUp.ended());
        // Injected only after the warm-up has ended, since otherwise the ping would meet the fault
        // and the call would not be sent.
        m_server->injectFault(kPath, fault);
        Outcome outcome(service.send(QStringLiteral("GetRows"), {}));
        QTRY_VERIFY_WITH_TIMEOUT(outcome.ended(), 10000);
        QCOMPARE(outcome.results.size(), 0);
        // Exactly one fault: a call must not report twice, for example once for the timeout and
        // again for the aborted reply.
        QCOMPARE(outcome.faults.size(), 1);
        QCOMPARE(outcome.faults[0].faultCode, code);
        QVERIFY(!outcome.faults[0].message().isEmpty());
        if (!text.isEmpty())
            QCOMPARE(outcome.faults[0].faultString, text);
    }

    // Opens a listener only to learn a port that was free a moment ago, then closes it so that
    // connecting there is refused.
    void refusedConnection() {
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
        // Has to be read before close(), because a QTcpServer that is not listening reports port
        // 0.
        const quint16 port = closed.serverPort();
        closed.close();
        // No warm-up is possible here, so it is the ping that is refused and the waiting call that
        // reports it.
        RemoteObject service(QStringLiteral("http://127.0.0.1:%1/gateway.aspx").arg(port),
                             QStringLiteral("practice"), QStringLiteral("Orv.Rows"));
        Outcome outcome(service.send(QStringLiteral("GetRows"), {}));
        QTRY_VERIFY(outcome.ended());
        QCOMPARE(outcome.faults.value(0).faultCode, AmfChannel::TransportFailed);
        QCOMPARE(outcome.faults.value(0).faultString,
                 QStringLiteral("The server refused the connection."));
    }

    void gatewayOffThisMachineIsReachedOverHttpsOnly() {
        // A deployment that names a plain http gateway on another host still gets https.
        RemoteObject service(
            QStringLiteral("http://gateway.example.invalid/telumapractice/gateway.aspx"),
            QStringLiteral("practice"), QStringLiteral("Orv.Rows"));
        QStringList schemes;
        // Watches the shared network manager, as the service does not expose its requests. The
        // lambda refers to the local list, so it is disconnected before the function ends.
        const QMetaObject::Connection watch = connect(
            NetworkAccess::manager(), &QNetworkAccessManager::finished, this,
            [&schemes](QNetworkReply* reply) { schemes << reply->request().url().scheme(); });
        Outcome outcome(service.send(QStringLiteral("GetRows"), {}));
        QTRY_VERIFY(outcome.ended());
        disconnect(watch);
        QVERIFY(!schemes.isEmpty());
        // Holds only if every request used https: one http and one https request would give 1
        // against 2. The check before it keeps an empty list from passing.
        QCOMPARE(schemes.filter(QStringLiteral("https")).size(), schemes.size());
    }

    // Two calls wait for the same ping, so its failure ends both, and the failure is not
    // remembered: the third call pings again and succeeds.
    void failedPingFailsWaitingCallsAndIsRetried() {
        // The second argument limits the fault to one request, so only the first ping meets it.
        m_server->injectFault(kPath, StandinFault::httpStatus(503, 1));
        RemoteObject service(endpoint(), QStringLiteral("practice"), QStringLiteral("Orv.Rows"));
        Outcome a(service.send(QStringLiteral("GetRows"), {}));
        Outcome b(service.send(QStringLiteral("GetRows"), {}));
        QTRY_VERIFY(a.ended() && b.ended());
        QCOMPARE(a.faults.size() + b.faults.size(), 2);
        // Neither call was sent once the ping had failed.
        QCOMPARE(m_gateway->calls().size(), 0);
        Outcome c(service.send(QStringLiteral("GetRows"), {}));
        QTRY_VERIFY(c.ended());
        QCOMPARE(c.results.size(), 1);
        // The gateway saw the first ping too; only its answer was lost.
        QCOMPARE(m_gateway->pingCount(), 2);
    }

    // connectAhead() may be called at any time and any number of times: twice before the
    // connection exists gives one ping, and once afterwards gives none.
    void connectingAheadPingsOnceAndTheCallGoesStraightOut() {
        RemoteObject service(endpoint(), QStringLiteral("practice"), QStringLiteral("Orv.Rows"));
        service.connectAhead();
        service.connectAhead();
        QTRY_VERIFY(AmfChannel::forEndpoint(endpoint())->isConnected());
        QCOMPARE(m_gateway->pingCount(), 1);
        // Taken after the ping has ended, so the later comparison counts just the call: one more
        // request, with no second ping hidden in it.
        const qsizetype requestsBefore = m_server->requestsTo(kPath).size();
        Outcome call(service.send(QStringLiteral("GetRows"), {}));
        QTRY_VERIFY(call.ended());
        QCOMPARE(call.results.size(), 1);
        QCOMPARE(m_gateway->calls().value(0).dsId, m_gateway->dsId());
        QCOMPARE(m_server->requestsTo(kPath).size(), requestsBefore + 1);
        service.connectAhead();
        // A ping that must not happen can only be observed by giving it time to happen.
        QTest::qWait(50);
        QCOMPARE(m_gateway->pingCount(), 1);
    }

    void callDuringAnEarlyPingWaitsForIt_data() {
        QTest::addColumn<bool>("pingFails");
        QTest::newRow("ping answered") << false;
        QTest::newRow("ping failed") << true;
    }
    void callDuringAnEarlyPingWaitsForIt() {
        QFETCH(bool, pingFails);
        // Both faults apply to one request, so the ping uses them up and the call after it is
        // answered normally. The delay keeps the ping under way while the call is made.
        m_server->injectFault(kPath, pingFails ? StandinFault::httpStatus(503, 1)
                                               : StandinFault::delay(150, 1));
        RemoteObject service(endpoint(), QStringLiteral("practice"), QStringLiteral("Orv.Rows"));
        service.connectAhead();
        Outcome call(service.send(QStringLiteral("GetRows"), {}));
        QTRY_VERIFY(call.ended());
        // A failed early ping fails the call that waited for it, like its own ping would.
        QCOMPARE(call.results.size(), pingFails ? 0 : 1);
        QCOMPARE(call.faults.size(), pingFails ? 1 : 0);
        // The call joined the ping already under way instead of starting its own.
        QCOMPARE(m_gateway->pingCount(), 1);
        Outcome next(service.send(QStringLiteral("GetRows"), {}));
        QTRY_VERIFY(next.ended());
        QCOMPARE(next.results.size(), 1);
        // After a good ping the connection is kept, so the count stays at 1. After a failed one
        // this call needed a ping of its own, which makes 2.
        QCOMPARE(m_gateway->pingCount(), pingFails ? 2 : 1);
    }

    // With two calls of one operation pending, cancel() by name ends the newer one and leaves the
    // older to answer.
    void cancelEndsOnlyTheLatestCall() {
        RemoteObject service(endpoint(), QStringLiteral("practice"), QStringLiteral("Orv.Rows"));
        Outcome warmUp(service.send(QStringLiteral("GetRows"), {}));
        QTRY_VERIFY(warmUp.ended());
        // No count is given, so both calls are held long enough to overlap.
        m_server->injectFault(kPath, StandinFault::delay(200));
        Outcome older(service.send(QStringLiteral("GetRows"), {1}));
        AsyncToken* latestToken = service.send(QStringLiteral("GetRows"), {2});
        Outcome latest(latestToken);
        QSignalSpy faultSpy(&service, &RemoteObject::faultOccurred);
        service.cancel(QStringLiteral("GetRows"));
        // Checked without running the event loop: cancelling is reported before cancel() returns.
        QCOMPARE(latest.cancels, 1);
        QVERIFY(latestToken->isCancelled());
        QTRY_VERIFY(older.ended());
        QCOMPARE(older.results.size(), 1);
        // Longer than the 200 ms delay, so an answer to the cancelled call would have come in by
        // now and been counted.
        QTest::qWait(300);
        QCOMPARE(latest.results.size(), 0);
        QCOMPARE(latest.faults.size(), 0);
        QCOMPARE(faultSpy.count(), 0);
        // Nothing pending: a further cancel does nothing.
        service.cancel(QStringLiteral("GetRows"));
        service.cancel(QStringLiteral("NeverCalled"));
        // The older call had already answered, so the further cancel did not reach back to it.
        QCOMPARE(older.cancels, 0);
    }

    // Dropping differs from cancelling: the tokens end silently, with no result, no fault and no
    // cancelled signal, while calls made afterwards work as usual.
    void droppedCallsReportNothingAndLaterCallsAnswer() {
        RemoteObject service(endpoint(), QStringLiteral("practice"), QStringLiteral("Orv.Rows"));
        Outcome warmUp(service.send(QStringLiteral("GetRows"), {}));
        QTRY_VERIFY(warmUp.ended());
        m_server->injectFault(kPath, StandinFault::delay(200));
        Outcome posted(service.send(QStringLiteral("GetRows"), {1}));
        // A guarded pointer, because dropping may delete the token and the checks below must be
        // able to tell.
        QPointer<AsyncToken> postedToken = service.send(QStringLiteral("GetRows"), {2});
        Outcome alsoPosted(postedToken);
        QSignalSpy faultSpy(&service, &RemoteObject::faultOccurred);
        AsyncToken::dropPendingCalls();
        // Either state is accepted at this moment, deleted already or still there but marked; the
        // last check waits until it is gone.
        QVERIFY(!postedToken || postedToken->isDropped());
        // Takes the delay away so that the next call is not held up by it.
        m_server->clearFaults();
        Outcome after(service.send(QStringLiteral("GetRows"), {3}));
        QTRY_VERIFY(after.ended());
        QCOMPARE(after.results.size(), 1);
        // Outlasts the 200 ms delay, so late answers to the dropped calls have had their chance to
        // be reported by mistake.
        QTest::qWait(300);
        for (const Outcome* dropped : {&posted, &alsoPosted})
            QVERIFY(!dropped->ended());
        QCOMPARE(faultSpy.count(), 0);
        QTRY_VERIFY(!postedToken); // gone, and its exchange with it
    }

    // There is no warm-up, so the call is still waiting for the ping when it is cancelled. It must
    // then not be sent once the ping is answered, which the empty call list shows after the wait.
    void cancelWhileWaitingForThePing() {
        RemoteObject service(endpoint(), QStringLiteral("practice"), QStringLiteral("Orv.Rows"));
        Outcome outcome(service.send(QStringLiteral("GetRows"), {}));
        service.cancel(QStringLiteral("GetRows"));
        QCOMPARE(outcome.cancels, 1);
        QTest::qWait(200);
        QCOMPARE(outcome.results.size(), 0);
        QCOMPARE(m_gateway->calls().size(), 0);
    }

    void answerWithSeveralMessagesIsReadWhole() {
        // A gateway that answers a foreign message first, then ours.
        m_server->route(
            QStringLiteral("POST"), QStringLiteral("/multi/gateway.aspx"),
            [](const StandinRequest& request) {
                AmfPacket in;
                AmfPacket::decode(request.body, &in);
                // The body of an AMF message is a list whose first entry is the message record.
                // acknowledge() is given this record so that the reply refers to it.
                const Record message = in.messages.value(0).body.toList().value(0).value<Record>();
                AmfPacket out;
                // Sent with every answer, the ping's included.
                out.headers.append(
                    {QStringLiteral("AppendToGatewayUrl"), false, QStringLiteral("?session=1")});
                // Addressed to a number the client is not waiting for, so its text must not become
                // the result although it comes first.
                out.messages.append({QStringLiteral("/99/onResult"), "null",
                                     QVariant::fromValue(FlexMessage::acknowledge(
                                         message, QStringLiteral("not ours"), "x"))});
                // An answer is matched by the request's own response address with /onResult added:
                // /1 in the request becomes /1/onResult here.
                out.messages.append({in.messages.value(0).responseUri + "/onResult", "null",
                                     QVariant::fromValue(FlexMessage::acknowledge(
                                         message, QStringLiteral("ours"), "x"))});
                return StandinReply::text(out.encode(), AmfPacket::kContentType);
            });
        RemoteObject service(m_server->url(QStringLiteral("/multi/gateway.aspx")).toString(),
                             QStringLiteral("d"), QStringLiteral("s"));
        // The route answers whatever it is sent, so the operation, destination and source can be
        // arbitrary names.
        Outcome outcome(service.send(QStringLiteral("Any"), {}));
        QTRY_VERIFY(outcome.ended());
        QCOMPARE(outcome.results.value(0), QVariant(QStringLiteral("ours")));

        // The answer's AppendToGatewayUrl header goes on the address of later calls.
        Outcome later(service.send(QStringLiteral("Any"), {}));
        QTRY_VERIFY(later.ended());
        // Reads the last request because the earlier ones include the ping, which was sent before
        // any answer could name a session.
        const StandinRequest last =
            m_server->requestsTo(QStringLiteral("/multi/gateway.aspx")).last();
        QCOMPARE(last.query.queryItemValue(QStringLiteral("session")), QStringLiteral("1"));
    }

    // One server header is to be obeyed and the other is not: the client repeats a header it was
    // asked to keep, but does not follow a replacement address on another host.
    void persistentHeaderAndForeignAddress() {
        m_server->route(
            QStringLiteral("POST"), QStringLiteral("/steer/gateway.aspx"),
            [](const StandinRequest& request) {
                AmfPacket in;
                AmfPacket::decode(request.body, &in);
                const Record message = in.messages.value(0).body.toList().value(0).value<Record>();
                AmfPacket out;
                // The header to be kept is itself described by a record holding its name, flag and
                // data.
                Record persistent;
                persistent.set(QStringLiteral("name"), QStringLiteral("Credentials"));
                persistent.set(QStringLiteral("mustUnderstand"), false);
                persistent.set(QStringLiteral("data"), QStringLiteral("token"));
                out.headers.append({QStringLiteral("RequestPersistentHeader"), false,
                                    QVariant::fromValue(persistent)});
                // Names a different host; the two requests counted at the end both came to the
                // original server.
                out.headers.append({QStringLiteral("ReplaceGatewayUrl"), false,
                                    QStringLiteral("http://elsewhere.example/gw")});
                // Returns the headers of the request as the result, one name=value pair after
                // another, so the test can see what the client sent.
                QString seen;
                for (const AmfPacket::Header& header : in.headers)
                    seen += header.name + QLatin1Char('=') + header.value.toString();
                out.messages.append(
                    {in.messages.value(0).responseUri + "/onResult", "null",
                     QVariant::fromValue(FlexMessage::acknowledge(message, seen, "x"))});
                return StandinReply::text(out.encode(), AmfPacket::kContentType);
            });
        RemoteObject service(m_server->url(QStringLiteral("/steer/gateway.aspx")).toString(),
                             QStringLiteral("d"), QStringLiteral("s"));
        Outcome first(service.send(QStringLiteral("Any"), {}));
        QTRY_VERIFY(first.ended());
        // The ping got the header request; the call carries it, on the same server.
        QCOMPARE(first.results.value(0), QVariant(QStringLiteral("Credentials=token")));
        QCOMPARE(m_server->requestsTo(QStringLiteral("/steer/gateway.aspx")).size(), 2);
    }
};

// Uses a QCoreApplication, which gives the event loop that networking needs without a display.
QTEST_GUILESS_MAIN(tst_RemoteObject)
#include "tst_RemoteObject.moc"
