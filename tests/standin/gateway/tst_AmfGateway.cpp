#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include "StandinServer.h"
#include "gateway/AmfGateway.h"
#include "gateway/StandinJson.h"
#include "platform/amf/AmfArrayCollection.h"
#include "platform/amf/Record.h"
#include "platform/net/HttpRequest.h"
#include "platform/remoting/AmfChannel.h"
#include "platform/remoting/RemoteObject.h"

namespace {
// Wraps the text in an array because a JSON document is parsed here from an object or an array at
// the top level: "90" is read as [90] and its first element is returned.
QJsonValue json(const char* text) {
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray("[") + text + "]");
    return document.array().first();
}

// Sends one call and waits for its end.
struct Call {
    // Returns once the result or the fault has arrived, running the event loop meanwhile. The
    // responders write through this, so the object has to stay in place until then. On a timeout
    // the macro marks the test as failed but leaves only this constructor; the calling test goes
    // on with done and failed both false.
    Call(RemoteObject& service, const QString& operation, const QVariantList& arguments = {}) {
        AsyncToken* token = service.send(operation, arguments);
        token->addResponder(
            [this](const QVariant& value) {
                result = value;
                done = true;
            },
            [this](const Fault& value) {
                fault = value;
                // A fault ends the wait too; result then stays an invalid QVariant.
                failed = done = true;
            });
        QTRY_VERIFY_WITH_TIMEOUT(done, 5000);
    }
    bool done = false;
    bool failed = false;
    QVariant result;
    Fault fault;
};
} // namespace

class tst_AmfGateway : public QObject {
    Q_OBJECT

    std::unique_ptr<StandinServer> m_server;

    // Looked up on each use, since the server behind it is replaced for every test.
    AmfGateway& gateway() { return AmfGateway::of(*m_server); }
    QString endpoint(const QString& base) const {
        return m_server->url(base + QStringLiteral("/gateway.aspx")).toString();
    }

private Q_SLOTS:
    // Runs before each test. Channels are reset first so that none is carried over from a test
    // whose server is gone.
    void init() {
        AmfChannel::resetAll();
        m_server = std::make_unique<StandinServer>();
        m_server->installDefaultModules();
        QVERIFY(m_server->start(0));
    }
    void cleanup() { m_server.reset(); }

    void oneGatewayModuleServesBothPaths() {
        QCOMPARE(&AmfGateway::of(*m_server), m_server->findModule<AmfGateway>());
        // Registered once, yet answered under both base paths in the loop; the recorded call tells
        // which path it came by.
        gateway().addResult(QStringLiteral("Site.Tools"), QStringLiteral("Ping"), 7);
        for (const QString& base :
             {QStringLiteral("/telumapractice"), QStringLiteral("/halverns")}) {
            RemoteObject service(endpoint(base), QStringLiteral("site"),
                                 QStringLiteral("Site.Tools"));
            Call call(service, QStringLiteral("Ping"));
            QCOMPARE(call.result, QVariant(7));
            QCOMPARE(gateway().calls().last().gatewayPath, base + QStringLiteral("/gateway.aspx"));
        }
        gateway().clearCalls();
        QVERIFY(gateway().calls().isEmpty());
    }

    // An exact source wins over "*": A gets its own answer, while B, which has none, gets the
    // wildcard's. With the wildcard removed, B's call becomes an unknown operation although A
    // still has a Get.
    void routesBySourceThenWildcard() {
        gateway().addResult(QStringLiteral("A"), QStringLiteral("Get"), QStringLiteral("from A"));
        gateway().addResult(QStringLiteral("*"), QStringLiteral("Get"), QStringLiteral("any"));
        RemoteObject a(endpoint(QStringLiteral("/telumapractice")), "d", QStringLiteral("A"));
        RemoteObject b(endpoint(QStringLiteral("/telumapractice")), "d", QStringLiteral("B"));
        QCOMPARE(Call(a, QStringLiteral("Get")).result, QVariant(QStringLiteral("from A")));
        QCOMPARE(Call(b, QStringLiteral("Get")).result, QVariant(QStringLiteral("any")));
        gateway().removeOperation(QStringLiteral("*"), QStringLiteral("Get"));
        const Call unknown(b, QStringLiteral("Get"));
        QVERIFY(unknown.failed);
        QCOMPARE(unknown.fault.faultCode, AmfGateway::UnknownOperation);
    }

    void operationsFromSampleData() {
        const int count = gateway().addOperationsFromJson(json(R"({
            "source": "Orv.Services.Hospital",
            "operations": {
                "GetHospitalInformation": {"result": {"$class": "vo.HospitalVo",
                    "$order": ["HospitalId", "HospitalName"],
                    "HospitalName": "Pine Vets", "HospitalId": 54}},
                "Broken": {"fault": {"faultCode": "Server.Error", "faultString": "No such hospital"}}
            }})"));
        // The operation that answers with a fault counts as well as the one with a result.
        QCOMPARE(count, 2);
        RemoteObject service(endpoint(QStringLiteral("/telumapractice")), "d",
                             QStringLiteral("Orv.Services.Hospital"));
        const Call info(service, QStringLiteral("GetHospitalInformation"), {54});
        const Record hospital = info.result.value<Record>();
        QCOMPARE(hospital.className(), QStringLiteral("vo.HospitalVo"));
        // The sample writes HospitalName first, but the keys come as "$order" gives them. The
        // "$class" and "$order" markers do not appear among the keys.
        QCOMPARE(hospital.keys(), QStringList({"HospitalId", "HospitalName"}));
        QCOMPARE(hospital.value("HospitalId"), QVariant(54));
        const Call broken(service, QStringLiteral("Broken"));
        QCOMPARE(broken.fault.faultString, QStringLiteral("No such hospital"));
    }

    void sampleJsonMarkers() {
        QCOMPARE(standinJsonToVariant(json(R"({"$date": "2026-01-01T10:00:00Z"})")),
                 QVariant(QDateTime(QDate(2026, 1, 1), QTime(10, 0), Qt::UTC)));
        QCOMPARE(standinJsonToVariant(json(R"({"$date": 1000})")),
                 QVariant(QDateTime::fromMSecsSinceEpoch(1000, Qt::UTC)));
        // The value of "$bytes" is base64: four characters give three bytes. The length is passed
        // explicitly to the expected array.
        QCOMPARE(standinJsonToVariant(json(R"({"$bytes": "AQL/"})")),
                 QVariant(QByteArray("\x01\x02\xff", 3)));
        // A bare 90 becomes an int, as the next check shows, so the marker is the way to get a
        // double with a whole value from parsed JSON.
        QCOMPARE(standinJsonToVariant(json(R"({"$double": 90})")).metaType().id(),
                 QMetaType::Double);
        QCOMPARE(standinJsonToVariant(json("90")).metaType().id(), QMetaType::Int);
        QCOMPARE(standinJsonToVariant(json("1.5")), QVariant(1.5));
        // Too large for a 32-bit int, whose maximum is 2147483647, so the value widens to qint64
        // instead of becoming a double.
        QCOMPARE(standinJsonToVariant(json("5000000000")), QVariant(qint64(5000000000LL)));
        QCOMPARE(standinJsonToVariant(json("null")), QVariant());
        QCOMPARE(standinJsonToVariant(json(R"({"$collection": [1]})")).value<AmfArrayCollection>(),
                 AmfArrayCollection{{1}});
        const Record plain =
            standinJsonToVariant(json(R"({"b": [true, "x"], "a": {}})")).value<Record>();
        QVERIFY(plain.className().isEmpty());
        // Without "$order" the keys come out sorted: b stands first in the text but second here.
        QCOMPARE(plain.keys(), QStringList({"a", "b"}));
        QCOMPARE(plain.value("b"), QVariant(QVariantList{true, QStringLiteral("x")}));
        // An empty object is still a record, not a null value.
        QVERIFY(Record::isRecord(plain.value("a")));
    }

    void handlerSeesDecodedArgumentsAndFaultsInjectable() {
        QVariantList seen;
        // The handler keeps a reference to seen, so seen is declared before it and outlives the
        // calls. Call blocks until the answer is in, which means seen is filled by the time it is
        // read.
        gateway().addOperation(QStringLiteral("S"), QStringLiteral("Save"),
                               [&seen](const GatewayCall& call) {
                                   seen = call.arguments;
                                   return QVariant(true);
                               });
        RemoteObject service(endpoint(QStringLiteral("/halverns")), "d", QStringLiteral("S"));
        Record note(QStringLiteral("vo.notes.AddHalvernNoteVo"));
        note.set(QStringLiteral("note"), QStringLiteral("text"));
        QCOMPARE(Call(service, QStringLiteral("Save"), {QVariant::fromValue(note), -1}).result,
                 QVariant(true));
        QCOMPARE(seen.size(), 2);
        QCOMPARE(seen[0].value<Record>().className(), QStringLiteral("vo.notes.AddHalvernNoteVo"));
        QCOMPARE(seen[1], QVariant(-1));

        // The second number limits how often the fault strikes: the first call after this fails
        // and the next one succeeds.
        m_server->injectFault(QStringLiteral("/halverns/gateway.aspx"),
                              StandinFault::httpStatus(503, 1));
        QVERIFY(Call(service, QStringLiteral("Save")).failed);
        QVERIFY(!Call(service, QStringLiteral("Save")).failed);
    }

    void recordOfCallsIsBounded() {
        gateway().addResult(QStringLiteral("S"), QStringLiteral("Upload"), true);
        RemoteObject service(endpoint(QStringLiteral("/halverns")), "d", QStringLiteral("S"));
        QVERIFY(!Call(service, QStringLiteral("Upload"), {QByteArray(100, 'p')}).failed);
        // At most 3 calls and 4096 bytes are kept. The six small uploads that follow stay far
        // below the byte limit, so the count decides: those with i = 3, 4 and 5 remain, and the
        // last one's second argument is 5.
        gateway().setRecordLimits(3, 4 * 1024);
        for (int i = 0; i < 6; ++i)
            QVERIFY(!Call(service, QStringLiteral("Upload"), {QByteArray(100, 'p'), i}).failed);
        QList<GatewayCall> calls = gateway().callsOf(QStringLiteral("Upload"));
        QCOMPARE(calls.size(), 3);
        QCOMPARE(calls.last().arguments.value(1), QVariant(5));
        // Large uploads push the older calls out by their weight; the newest stays.
        for (int i = 0; i < 3; ++i)
            QVERIFY(!Call(service, QStringLiteral("Upload"), {QByteArray(3000, 'p'), i}).failed);
        // Two payloads of 3000 bytes make 6000, over the 4096 allowed, so each upload pushes out
        // the one before it and only i = 2 is left.
        calls = gateway().callsOf(QStringLiteral("Upload"));
        QCOMPARE(calls.size(), 1);
        QCOMPARE(calls.last().arguments.value(1), QVariant(2));
    }

    void answerFaultsOnEveryRoute_data() {
        QTest::addColumn<bool>("amfFault");
        QTest::newRow("AMF fault") << true;
        QTest::newRow("IsSuccess false") << false;
    }
    // Put on "*", both faults change every remote call of both gateways and leave other
    // routes, and answers that are no envelope (for IsSuccess), as they are.
    void answerFaultsOnEveryRoute() {
        QFETCH(bool, amfFault);
        Record envelope;
        envelope.set(QStringLiteral("IsSuccess"), true);
        envelope.set(QStringLiteral("Result"), QVariantList{1, 2});
        envelope.set(QStringLiteral("Message"), QString());
        gateway().addResult(QStringLiteral("S"), QStringLiteral("List"),
                            QVariant::fromValue(envelope));
        // A bare number with no IsSuccess field, used to show that the refusal leaves such answers
        // alone.
        gateway().addResult(QStringLiteral("S"), QStringLiteral("Count"), 3);
        m_server->injectFault(QStringLiteral("*"),
                              amfFault ? StandinFault::amfFault() : StandinFault::notSuccess());
        for (const QString& base :
             {QStringLiteral("/telumapractice"), QStringLiteral("/halverns")}) {
            RemoteObject service(endpoint(base), "d", QStringLiteral("S"));
            // Taken anew for each base path, because the server's counter keeps growing across the
            // loop.
            const int before = m_server->faultedRequests();
            const Call list(service, QStringLiteral("List"));
            QCOMPARE(m_server->faultedRequests(), before + 1);
            const Call count(service, QStringLiteral("Count"));
            if (amfFault) {
                QVERIFY(list.failed);
                QCOMPARE(list.fault.faultCode, StandinFault::InjectedFaultCode);
                QVERIFY(count.failed);
                // A faulted call carries no envelope, so the checks below apply only to the
                // refusal row.
                continue;
            }
            QVERIFY(!list.failed);
            const Record refused = list.result.value<Record>();
            QCOMPARE(refused.value("IsSuccess"), QVariant(false));
            QCOMPARE(refused.value("Message").toString(), StandinFault::InjectedRefusalText);
            // The refusal also drops the rows: the list [1, 2] registered above does not reach the
            // caller.
            QVERIFY(refused.value("Result").isNull());
            QCOMPARE(count.result, QVariant(3));
        }
        // A plain GET of a file is no remote call, so even a fault on "*" neither changes it nor
        // counts it.
        const int before = m_server->faultedRequests();
        HttpRequest plain;
        QSignalSpy finished(&plain, &HttpRequest::finished);
        plain.get(m_server->url(QStringLiteral("/telumapractice/hospitalList.xml")));
        QTRY_COMPARE(finished.count(), 1);
        QVERIFY(plain.succeeded());
        QCOMPARE(m_server->faultedRequests(), before);

        m_server->clearFaults();
        RemoteObject service(endpoint(QStringLiteral("/halverns")), "d", QStringLiteral("S"));
        // The registered envelope itself was never altered: once the faults are cleared, the same
        // operation answers with IsSuccess true again.
        QCOMPARE(Call(service, QStringLiteral("List")).result.value<Record>().value("IsSuccess"),
                 QVariant(true));
    }

    void undecodableRequestIsRefused() {
        HttpRequest request;
        QSignalSpy finished(&request, &HttpRequest::finished);
        request.post(m_server->url(QStringLiteral("/telumapractice/gateway.aspx")),
                     QByteArray("not amf"), "application/x-amf");
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(request.statusCode(), 400);
        // The request is turned away before it is recorded as a call.
        QVERIFY(gateway().calls().isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_AmfGateway)
#include "tst_AmfGateway.moc"
