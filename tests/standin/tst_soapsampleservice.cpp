#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include "MemberSignIn.h"
#include "SoapSampleFile.h"
#include "StandinFixtureTest.h"
#include "platform/amf/Record.h"
#include "platform/net/NetworkAccess.h"
#include "platform/soap/WebService.h"
#include "soap/SoapSampleService.h"

class TestSoapSampleService : public StandinFixtureTest {
    Q_OBJECT
    std::unique_ptr<WebService> service;

    // Needs installSample first, since service is null until then. Faults come back in the outcome
    // like results do, so a test checks faulted before it trusts result.
    CallOutcome call(const QString& operation, const QVariantList& arguments = {}) {
        return awaitToken(service->send(operation, arguments));
    }

    void installSample(bool session) {
        QJsonObject file = QJsonDocument::fromJson(kSample).object();
        // Replaces any session flag in the sample, so one sample serves both the open and the
        // signed-in tests.
        file.insert(QStringLiteral("session"), session);
        fixture->server().setData(QStringLiteral("soap/sample"), file);
        QVERIFY(SoapSampleService::install(fixture->server(), QStringLiteral("soap/sample")));
        service = std::make_unique<WebService>();
        service->loadWsdl(fixture->server().url(QStringLiteral("/test/Sample.asmx?WSDL")));
    }

private Q_SLOTS:
    // The client goes before the base class cleans up the fixture, so no WebService is left
    // pointing at a server that is being taken down.
    void cleanup() {
        service.reset();
        StandinFixtureTest::cleanup();
    }

    // An empty answer stands for an expected fault. All arguments must match for a case to win: 7
    // with "Rex" gets its own greeting, while 7 with "Bo" falls back to the default "hello".
    void answersByCaseElseByDefault_data() {
        QTest::addColumn<QVariantList>("arguments");
        QTest::addColumn<QString>("answer");
        QTest::newRow("matching case")
            << QVariantList{7, QStringLiteral("Rex")} << QStringLiteral("hello Rex");
        QTest::newRow("partly matching")
            << QVariantList{7, QStringLiteral("Bo")} << QStringLiteral("hello");
        QTest::newRow("fault case") << QVariantList{8} << QString();
    }
    void answersByCaseElseByDefault() {
        QFETCH(QVariantList, arguments);
        QFETCH(QString, answer);
        installSample(false);
        const CallOutcome outcome = call(QStringLiteral("Greet"), arguments);
        QCOMPARE(outcome.faulted, answer.isEmpty());
        if (outcome.faulted)
            QCOMPARE(outcome.fault.message(), QStringLiteral("Member 8 is away."));
        else
            QCOMPARE(outcome.result.toString(), answer);
    }

    void writesTypedAndDataSetAnswers() {
        installSample(false);
        QCOMPARE(call(QStringLiteral("Tags")).result.toList(),
                 (QVariantList{QStringLiteral("a"), QStringLiteral("b")}));
        // The answer nests as Tables, then Table1, then Rows, and each level is unwrapped into a
        // Record before the next is read.
        const Record tables = Record::from(Record::from(call(QStringLiteral("Folders"), {1}).result)
                                               .value(QStringLiteral("Tables")));
        const QVariantList rows = Record::from(tables.value(QStringLiteral("Table1")))
                                      .value(QStringLiteral("Rows"))
                                      .toList();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(Record::from(rows.first()).value(QStringLiteral("FolderName")).toString(),
                 QStringLiteral("Main"));
    }

    void answersFollowTheDataAtEachCall() {
        installSample(false);
        // The JSON objects are copies, so the change has to be put back level by level: Tags into
        // operations, operations into file, file into the server. Nothing is reinstalled and the
        // client keeps its WSDL, so "z" can only come from data read at the call.
        QJsonObject file = fixture->server().data(QStringLiteral("soap/sample")).toObject();
        QJsonObject operations = file.value(QStringLiteral("operations")).toObject();
        operations.insert(
            QStringLiteral("Tags"),
            QJsonObject{{QStringLiteral("resultType"), QStringLiteral("tns:ArrayOfString")},
                        {QStringLiteral("result"), QJsonArray{QStringLiteral("z")}}});
        file.insert(QStringLiteral("operations"), operations);
        fixture->server().setData(QStringLiteral("soap/sample"), file);
        QCOMPARE(call(QStringLiteral("Tags")).result.toList(), QVariantList{QStringLiteral("z")});
    }

    void aSessionServiceWantsASignedInMember() {
        installSample(true);
        // The same call is made before and after sign-in, so the session is the one thing that
        // differs.
        QVERIFY(call(QStringLiteral("Tags")).faulted);
        QVERIFY(MemberSignIn::openSession(QStringLiteral("demo"), QStringLiteral("demo1234")));
        QVERIFY(!call(QStringLiteral("Tags")).faulted);
    }

    // The gateways' AMF fault is a SOAP server fault here; the WSDL still loads, and
    // IsSuccess false, which SOAP answers do not carry, leaves them as they are.
    void answerFaultsOnSoapCalls() {
        installSample(false);
        fixture->server().injectFault(QStringLiteral("*"), StandinFault::amfFault());
        const CallOutcome faulted = call(QStringLiteral("Tags"));
        QVERIFY(faulted.faulted);
        QCOMPARE(faulted.fault.message(), StandinFault::InjectedFaultText);
        // A fault given no count stays until cleared, so the first one is removed before the
        // second goes in on the same "*" pattern.
        fixture->server().clearFaults();
        fixture->server().injectFault(QStringLiteral("*"), StandinFault::notSuccess());
        QCOMPARE(call(QStringLiteral("Tags")).result.toList(),
                 (QVariantList{QStringLiteral("a"), QStringLiteral("b")}));
    }

    // install reports false when the data has a path but no operations.
    void aFileWithoutOperationsInstallsNothing() {
        fixture->server().setData(QStringLiteral("soap/empty"),
                                  QJsonObject{{QStringLiteral("path"), QStringLiteral("/x.asmx")}});
        QVERIFY(!SoapSampleService::install(fixture->server(), QStringLiteral("soap/empty")));
    }
};

QTEST_MAIN(TestSoapSampleService)
#include "tst_soapsampleservice.moc"
