#include <QJsonArray>
#include <QTest>

#include "../platform/soap/AwaitToken.h"
#include "../standin/MemberSignIn.h"
#include "StandinFixtureTest.h"
#include "StandinPaths.h"
#include "bussiness/MemberServices.h"
#include "bussiness/PermissionServices.h"
#include "member/MemberDirectory.h"
#include "model/ModelLocator.h"
#include "platform/amf/Record.h"
#include "platform/net/NetworkAccess.h"
#include "platform/soap/XmlElement.h"

namespace {
// The texts of the argument elements of the last request to a path.
QStringList sentArguments(const StandinServer& server, const QString& path) {
    XmlElement envelope;
    // The emptiness test comes first in the condition below, so last() is not reached on an empty
    // list. A body that cannot be parsed gives an empty list as well.
    const auto requests = server.requestsTo(path);
    if (requests.isEmpty() || !XmlElement::parse(requests.last().body, &envelope, nullptr))
        return {};
    QStringList texts;
    // Takes the envelope's first child as the body and the body's first child as the operation,
    // whose children are the arguments. This holds as long as no header element comes before the
    // body.
    for (const XmlElement& argument : envelope.firstChild()->firstChild()->children())
        texts.append(argument.text());
    return texts;
}
} // namespace

class TestMemberServices : public StandinFixtureTest {
    Q_OBJECT
    std::unique_ptr<MemberServices> member;
    std::unique_ptr<PermissionServices> permissions;

private Q_SLOTS:
    // Opens no session and loads no description. The tests that expect a fault rely on the missing
    // session, so a sign-in must not be moved here.
    void init() {
        StandinFixtureTest::init();
        ModelLocator::resetInstance();
        ModelLocator::getInstance()->applyDeploymentSettings();
        // Built after the deployment settings are applied, since the services take their
        // description addresses from the model.
        member = std::make_unique<MemberServices>();
        permissions = std::make_unique<PermissionServices>();
    }
    void cleanup() {
        // Both services are destroyed before the model and the fixture, the reverse of the order
        // in init().
        member.reset();
        permissions.reset();
        ModelLocator::resetInstance();
        StandinFixtureTest::cleanup();
    }

    // Looks only at how the services are set up and makes no call, so no session is needed.
    void loadWsdlUsesTheSecureDestinationWithoutProxy() {
        member->loadWSDL();
        QCOMPARE(member->wsMember->destination(), QStringLiteral("DefaultHTTPS"));
        QVERIFY(!member->wsMember->useProxy());
        QCOMPARE(member->wsMember->wsdlAddress().toString(),
                 ModelLocator::getInstance()->WSDL_WS_USER());
        permissions->loadWSDL();
        QCOMPARE(permissions->ws->destination(), QStringLiteral("DefaultHTTPS"));
        QCOMPARE(permissions->ws->wsdlAddress().toString(),
                 ModelLocator::getInstance()->WSDL_WS_PERMISSION());
    }

    void whoAmIAnswersTheMemberAndHospitalsOfTheSession() {
        QVERIFY(MemberSignIn::openSession(QStringLiteral("multi"), QStringLiteral("multi1234")));
        member->loadWSDL();
        const CallOutcome outcome = awaitToken(member->WhoAmI());
        QVERIFY2(!outcome.faulted, qPrintable(outcome.fault.message()));
        const Record info = Record::from(outcome.result);
        const Record who = Record::from(info.value(QStringLiteral("Member")));
        QCOMPARE(who.value(QStringLiteral("FirstName")).toString(), QStringLiteral("Morgan"));
        QCOMPARE(who.value(QStringLiteral("MemberId")).toLongLong(), 100345);
        QCOMPARE(who.value(QStringLiteral("Username")).toString(), QStringLiteral("Multi"));
        QCOMPARE(who.value(QStringLiteral("UserNumber")).toInt(), 5522);
        const QVariantList hospitals = info.value(QStringLiteral("OrganizationList")).toList();
        QCOMPARE(hospitals.size(), 3);
        // The hospitals are checked by position: 103 has to come first in the list.
        const Record first = Record::from(hospitals.first());
        QCOMPARE(first.value(QStringLiteral("HospitalId")).toInt(), 103);
        // The blanks around the name are expected, so the text must pass through untrimmed.
        QCOMPARE(first.value(QStringLiteral("HospitalName")).toString(),
                 QStringLiteral(" Lakeside Pet Care "));
        // WhoAmI() goes out under the operation name WhoAmIExt. The quotes are part of the
        // header's value.
        QCOMPARE(server().requestsTo(StandinPaths::MemberService).last().header("SOAPAction"),
                 QByteArray("\"http://standin.teluma.test/webservices/membership/WhoAmIExt\""));
    }

    void aMemberWithOneOrNoHospitalsGetsAList_data() {
        QTest::addColumn<QString>("user");
        QTest::addColumn<int>("count");
        QTest::newRow("one") << QStringLiteral("demo") << 1;
        QTest::newRow("none") << QStringLiteral("nohosp") << 0;
    }
    void aMemberWithOneOrNoHospitalsGetsAList() {
        QFETCH(QString, user);
        QFETCH(int, count);
        // The sample passwords are the user name followed by 1234, so "demo" signs in with
        // "demo1234".
        QVERIFY(MemberSignIn::openSession(user, user + QStringLiteral("1234")));
        member->loadWSDL();
        const CallOutcome outcome = awaitToken(member->WhoAmI());
        QVERIFY(!outcome.faulted);
        const QVariant list =
            Record::from(outcome.result).value(QStringLiteral("OrganizationList"));
        // toList() gives an empty list for a value that is no list, so the "none" row would pass
        // on its count alone. The type check also catches a single hospital that arrives as a bare
        // value.
        QCOMPARE(list.metaType().id(), QMetaType::QVariantList);
        QCOMPARE(list.toList().size(), count);
    }

    void withoutASessionTheMemberServicesFault() {
        member->loadWSDL();
        QVERIFY(awaitToken(member->WhoAmI()).faulted);
        permissions->loadWSDL();
        QVERIFY(
            awaitToken(permissions->CheckPermission(100234, 5315924, QStringLiteral("Documents")))
                .faulted);
    }

    // Leaving the hospital out and passing -1 must both send 54, the key set in the test. 0 is a
    // value of its own and is sent as it is. In the "omitted" row the hospital column is not used.
    void assetListSendsTheSessionHospitalForMinusOne_data() {
        QTest::addColumn<bool>("omit");
        QTest::addColumn<double>("hospital");
        QTest::addColumn<QString>("sent");
        QTest::newRow("omitted") << true << -1.0 << QStringLiteral("54");
        QTest::newRow("-1") << false << -1.0 << QStringLiteral("54");
        QTest::newRow("0") << false << 0.0 << QStringLiteral("0");
        QTest::newRow("102") << false << 102.0 << QStringLiteral("102");
    }
    void assetListSendsTheSessionHospitalForMinusOne() {
        QFETCH(bool, omit);
        QFETCH(double, hospital);
        QFETCH(QString, sent);
        // The expected assets are looked up under the id that should be sent, not the one passed
        // in: for -1 that is the entry "54". An id without an entry gives an empty array, so an
        // empty list is expected then.
        const QJsonArray expected = MemberDirectory::of(server())
                                        .entry(QStringLiteral("multi"))
                                        .value(QStringLiteral("Assets"))
                                        .toObject()
                                        .value(sent)
                                        .toArray();
        // Has to be set before the call, which reads the key to replace -1.
        ModelLocator::getInstance()->setHOSPITAL_KEY(54);
        QVERIFY(MemberSignIn::openSession(QStringLiteral("multi"), QStringLiteral("multi1234")));
        member->loadWSDL();
        const CallOutcome outcome =
            awaitToken(omit ? member->AssetListForMemberAtHospital()
                            : member->AssetListForMemberAtHospital(hospital));
        QVERIFY2(!outcome.faulted, qPrintable(outcome.fault.message()));
        // Exactly one argument is sent, and the double 102.0 is written as "102" without decimals.
        QCOMPARE(sentArguments(server(), StandinPaths::MemberService), QStringList{sent});
        // Checked apart from the content, because a result that is no list would also turn into an
        // empty one.
        QCOMPARE(outcome.result.metaType().id(), QMetaType::QVariantList);
        QCOMPARE(outcome.result.toList(), expected.toVariantList());
    }

    void hasAccessByNameAnswersATruthValue() {
        QVERIFY(MemberSignIn::openSession(QStringLiteral("demo"), QStringLiteral("demo1234")));
        member->loadWSDL();
        const CallOutcome granted = awaitToken(member->HasAccessByName(QStringLiteral("VeDuzov")));
        // The text "true" would also convert to true, so the type is checked before the value.
        QCOMPARE(granted.result.metaType().id(), QMetaType::Bool);
        QVERIFY(granted.result.toBool());
        QVERIFY(!awaitToken(member->HasAccessByName(QStringLiteral("Nothing"))).result.toBool());
    }

    // The caller gives three values and the request carries four, the last one empty.
    void checkPermissionSendsTheEmptyTextAsTheFourth() {
        QVERIFY(MemberSignIn::openSession(QStringLiteral("demo"), QStringLiteral("demo1234")));
        permissions->loadWSDL();
        const CallOutcome allowed =
            awaitToken(permissions->CheckPermission(100234, 5315924, QStringLiteral("Documents")));
        QVERIFY2(!allowed.faulted, qPrintable(allowed.fault.message()));
        QCOMPARE(allowed.result.metaType().id(), QMetaType::Bool);
        QVERIFY(allowed.result.toBool());
        QCOMPARE(sentArguments(server(), StandinPaths::PermissionService),
                 (QStringList{"100234", "5315924", "Documents", ""}));
        // The raw body shows that the fourth element is present under the name "extra". Both
        // spellings of an empty element mean the same in XML, so either is accepted.
        const auto body = server().requestsTo(StandinPaths::PermissionService).last().body;
        QVERIFY(body.contains("<tns:extra></tns:extra>") || body.contains("<tns:extra/>"));
        // Emergency drugs are not among the sample member's documents.
        QVERIFY(
            !awaitToken(permissions->CheckPermission(100234, 5315962, QStringLiteral("Documents")))
                 .result.toBool());
    }

    void faultsReachTheClassLevelListenerToo() {
        member->loadWSDL();
        // A spy records only signals emitted after it is made, so it has to exist before the call.
        QSignalSpy faults(member->wsMember, &WebService::faultOccurred);
        QVERIFY(awaitToken(member->WhoAmI()).faulted);
        // One failed call must be announced once, in addition to the fault on its own token.
        QCOMPARE(faults.count(), 1);
    }
};

QTEST_MAIN(TestMemberServices)
#include "tst_memberservices.moc"
