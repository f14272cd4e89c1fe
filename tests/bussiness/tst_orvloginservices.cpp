#include <QRegularExpression>
#include <QTest>

#include "../platform/soap/AwaitToken.h"
#include "../standin/MemberSignIn.h"
#include "StandinFixtureTest.h"
#include "StandinPaths.h"
#include "bussiness/OrvLoginServices.h"
#include "platform/net/NetworkAccess.h"
#include "platform/soap/SoapNamespaces.h"

class TestOrvLoginServices : public StandinFixtureTest {
    Q_OBJECT

private Q_SLOTS:
    // Each row pairs the address given with the one both ports must show. The whole address is put
    // in lower case, and one "?wsdl" is removed whatever its case.
    void fillsBothPortsWithTheAddress_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("port");
        QTest::newRow("capitals in the path")
            << QStringLiteral("https://Members.Example.TEST/Members/Login/OrvSecRLS.asmx?WSDL")
            << QStringLiteral("https://members.example.test/members/login/orvsecrls.asmx");
        // Only the first occurrence goes: "x.asmx?WSDL?wsdl" becomes "x.asmx?wsdl", with the
        // second one kept.
        QTest::newRow("?wsdl twice, first removed")
            << QStringLiteral("https://a.test/x.asmx?WSDL?wsdl")
            << QStringLiteral("https://a.test/x.asmx?wsdl");
        QTest::newRow("no ?wsdl") << QStringLiteral("https://A.test/Login/Service.ASMX")
                                  << QStringLiteral("https://a.test/login/service.asmx");
        // "&" and the quotes have a meaning in XML, so they must be escaped when put into the
        // document for the parser to give them back unchanged.
        QTest::newRow("markup characters stay text")
            << QStringLiteral("https://a.test/x.asmx?site=1&b=\"2\"?WSDL")
            << QStringLiteral("https://a.test/x.asmx?site=1&b=\"2\"");
    }
    void fillsBothPortsWithTheAddress() {
        QFETCH(QString, url);
        QFETCH(QString, port);
        OrvLoginServices login;
        login.loadWSDL(url);
        // Checked straight after loadWSDL() with no waiting, since the document is already at
        // hand.
        QVERIFY2(login.isReady(), qPrintable(login.loadError()));
        const auto ports = login.description().ports();
        QCOMPARE(ports.size(), 2);
        QCOMPARE(ports.at(0).address, port);
        QCOMPARE(ports.at(1).address, port);
        // Searches the whole text, so a placeholder left outside the two ports is found too.
        QVERIFY(!login.document().contains(OrvLoginServices::AddressPlaceholder));
    }

    void withoutAnAddressThePlaceholderStays() {
        OrvLoginServices login;
        // The description can be read before loadWSDL() is ever called; only the address is still
        // open.
        QVERIFY(login.isReady());
        const auto ports = login.description().ports();
        QCOMPARE(ports.size(), 2);
        // Spelled out instead of using the constant, so a change to the constant's text shows up
        // here.
        QCOMPARE(ports.at(0).address, QStringLiteral("{WS_LOGIN_URL}"));
        QCOMPARE(ports.at(1).address, QStringLiteral("{WS_LOGIN_URL}"));
        // One placeholder for each of the two ports and none elsewhere.
        QCOMPARE(login.document().count(OrvLoginServices::AddressPlaceholder), 2);
        // Nothing can be sent to a placeholder; the call says so.
        const CallOutcome outcome =
            awaitToken(login.send(QStringLiteral("RLSInitiate"), {QStringLiteral("demo")}));
        // The failure arrives as a fault on the token, so callers handle it like that of any other
        // call.
        QVERIFY(outcome.faulted);
    }

    void aMissingNamespaceSettingStillGivesAWellFormedDocument() {
        // Cleared before the service object is made, so that its document is built without a
        // namespace setting.
        DeploymentSettings::instance().setText(DeploymentSettings::LoginServiceNamespace,
                                               QString());
        OrvLoginServices login;
        login.loadWSDL(MemberSignIn::loginWsdlAddress());
        QVERIFY2(login.isReady(), qPrintable(login.loadError()));
        // A substitute namespace takes the place of the missing one, so the document still parses
        // and the mistake shows only when a call is made.
        QCOMPARE(login.description().targetNamespace(), OrvLoginServices::UnsetNamespace);
        // The stand-in, like the network's server, refuses a call in another namespace.
        const CallOutcome outcome = awaitToken(login.send(
            QStringLiteral("RLSInitiate"), {QStringLiteral("demo"), QStringLiteral("demo1234")}));
        QVERIFY(outcome.faulted);
    }

    void theConstructorPassesTheDestination() {
        OrvLoginServices login(QStringLiteral("DefaultHTTPS"));
        QCOMPARE(login.destination(), QStringLiteral("DefaultHTTPS"));
    }

    void theEmbeddedDocumentDescribesTheLoginService() {
        // No address is loaded: names, operations and types do not depend on it.
        OrvLoginServices login(QString(), nullptr);
        const WsdlDocument& wsdl = login.description();
        const QString ns = StandinPaths::LoginServiceNamespace;
        QCOMPARE(wsdl.targetNamespace(), ns);
        QCOMPARE(wsdl.operationNames(),
                 (QStringList{QStringLiteral("RLSInitiate"), QStringLiteral("RLSInitiateProxy")}));
        QCOMPARE(wsdl.services().size(), 1);
        // An XML name cannot contain a blank, and "_x0020_" is the escaped form of one.
        QCOMPARE(wsdl.services().first().name, QStringLiteral("Orv_x0020_RLS_x0020_Service"));
        const auto ports = wsdl.ports();
        QCOMPARE(ports.at(0).name, QStringLiteral("Orv_x0020_RLS_x0020_ServiceSoap"));
        // The SOAP 1.1 port comes first and the 1.2 port second; the checks go by position.
        QCOMPARE(ports.at(0).soapVersion, 11);
        QCOMPARE(ports.at(1).name, QStringLiteral("Orv_x0020_RLS_x0020_ServiceSoap12"));
        QCOMPARE(ports.at(1).soapVersion, 12);

        // Each pair holds an operation and its input names in the order the schema must list them.
        for (const auto& [operation, inputs] :
             {std::pair{QStringLiteral("RLSInitiate"),
                        QStringList{QStringLiteral("userName"), QStringLiteral("password")}},
              std::pair{QStringLiteral("RLSInitiateProxy"),
                        QStringList{QStringLiteral("referrer"), QStringLiteral("password"),
                                    QStringLiteral("proxiedUser")}}}) {
            WsdlDocument::Operation found;
            QString error;
            QVERIFY2(wsdl.findOperation(operation, &found, &error), qPrintable(error));
            // The action is the namespace and the operation name with nothing put between them, so
            // any separator has to be part of the namespace.
            QCOMPARE(found.soapAction, ns + operation);
            QCOMPARE(found.style, QStringLiteral("document"));
            // The operation has one wrapper element as input. Its type is looked up first, and the
            // children of that type are the actual arguments.
            const auto children = wsdl.childrenOf(wsdl.typeOf(found.inputs.first()));
            QStringList names;
            for (const auto& child : children) {
                names.append(child.name.name);
                QCOMPARE(child.name.ns, ns); // qualified
                // From 0 to 1 occurrences means that an argument may be left out but not repeated.
                QCOMPARE(child.minOccurs, 0);
                QCOMPARE(child.maxOccurs, 1);
                QCOMPARE(child.typeName.name, QStringLiteral("string"));
            }
            // The order counts as well as the names, because send() is given its values as a plain
            // list without names.
            QCOMPARE(names, inputs);
            const auto outputs = wsdl.childrenOf(wsdl.typeOf(found.output));
            QCOMPARE(outputs.size(), 1);
            // The answer is wrapped the same way, with a single child such as RLSInitiateResult.
            QCOMPARE(outputs.first().name.name, operation + QStringLiteral("Result"));
        }
    }

    void theRootDeclaresItsPrefixesInOrder() {
        const QString document = OrvLoginServices::embeddedDocument();
        QVERIFY(document.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>")));
        // The XML declaration ends at the first ">", so piece 1 is the root's start tag without
        // its closing ">". This works only while the root follows the declaration directly.
        const QString root = document.section(QLatin1Char('>'), 1, 1);
        QStringList prefixes;
        // Requires a colon after xmlns, so a default namespace declaration would not be counted.
        const QRegularExpression declaration(QStringLiteral("xmlns:(\\w+)=\"([^\"]*)\""));
        // Matches come in the order of the text, which is what makes the comparison below a check
        // of the order too.
        for (const auto& match : declaration.globalMatch(root))
            prefixes.append(match.captured(1));
        QCOMPARE(prefixes, (QStringList{"soap", "tm", "soapenc", "mime", "tns", "s", "soap12",
                                        "http", "wsdl"}));
        QVERIFY(root.contains(QStringLiteral("xmlns:wsdl=\"") + SoapNamespaces::Wsdl));
    }

    void rlsInitiateAnswersATokenForTheSamplePassword() {
        const CallOutcome outcome =
            MemberSignIn::requestToken(QStringLiteral("demo"), QStringLiteral("demo1234"));
        QVERIFY2(!outcome.faulted, qPrintable(outcome.fault.message()));
        QVERIFY(!outcome.result.toString().isEmpty());
        // Sent to the port address: the login address in lower case without "?wsdl".
        const auto requests = fixture->server().requestsTo(StandinPaths::MemberLoginService);
        // last() is used because the server's record may hold earlier requests to the same path.
        QCOMPARE(requests.last().method, QStringLiteral("POST"));
        QCOMPARE(requests.last().path, StandinPaths::MemberLoginService.toLower());
        QVERIFY(requests.last().body.contains("<tns:userName>demo</tns:userName>"));
    }

    // Refused credentials get no token (a fault is the server's failure, not the password's).
    void rlsInitiateGivesNoTokenForAWrongPassword_data() {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::newRow("wrong password") << QStringLiteral("demo") << QStringLiteral("demo");
        QTest::newRow("unknown member") << QStringLiteral("nobody") << QStringLiteral("demo1234");
        QTest::newRow("empty password") << QStringLiteral("demo") << QString();
    }
    void rlsInitiateGivesNoTokenForAWrongPassword() {
        QFETCH(QString, user);
        QFETCH(QString, password);
        const CallOutcome outcome = MemberSignIn::requestToken(user, password);
        // An empty token alone could also come from a call that failed or was never answered, so
        // both of those are ruled out first.
        QVERIFY(outcome.done);
        QVERIFY(!outcome.faulted);
        QVERIFY(outcome.result.toString().isEmpty());
    }
};

QTEST_MAIN(TestOrvLoginServices)
#include "tst_orvloginservices.moc"
