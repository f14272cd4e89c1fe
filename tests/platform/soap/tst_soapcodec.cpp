#include <QTest>

#include "SoapCodecSamples.h"
#include "bussiness/OrvLoginServices.h"
#include "platform/amf/Record.h"
#include "platform/config/DeploymentSettings.h"
#include "platform/soap/DataSetReader.h"
#include "platform/soap/MemberSiteAddress.h"
#include "platform/soap/SoapAnswerReader.h"
#include "platform/soap/SoapRequestWriter.h"
#include "platform/soap/WsdlDocument.h"
#include "platform/soap/XmlElement.h"

namespace {
// A description as other servers write them: a base type extended, an element reference,
// an unqualified schema and a second, RPC-style binding the client must not pick.
const QByteArray kDescription = kSample0;

QStringList childNames(const XmlElement& element) {
    QStringList names;
    for (const XmlElement& child : element.children())
        names.append(child.ns() + QLatin1Char('|') + child.name() + QLatin1Char('=') +
                     child.text());
    return names;
}
} // namespace

class TestSoapCodec : public QObject {
    Q_OBJECT
    WsdlDocument document;
    WsdlDocument::Operation operation;

private Q_SLOTS:
    void initTestCase() {
        QString error;
        QVERIFY2(document.parse(kDescription, &error), qPrintable(error));
    }

    void picksThePortThatOffersTheOperationAsDocumentLiteral() {
        QString error;
        QVERIFY2(document.findOperation(QStringLiteral("Register"), &operation, &error),
                 qPrintable(error));
        QCOMPARE(operation.endpoint, QStringLiteral("http://doc.test/clinic"));
        QCOMPARE(operation.soapAction, QStringLiteral("urn:clinic#Register"));
    }

    void rpcOnlyOperationsAreRefused() {
        QByteArray text = kDescription;
        text.replace("binding=\"c:ClinicSoap\"><soap:address",
                     "binding=\"c:ClinicRpc\"><soap:address");
        WsdlDocument rpcOnly;
        QString error;
        QVERIFY2(rpcOnly.parse(text, &error), qPrintable(error));
        WsdlDocument::Operation found;
        QVERIFY(!rpcOnly.findOperation(QStringLiteral("Register"), &found, &error));
        QVERIFY(error.contains(QStringLiteral("document/literal")));
    }

    void writesUnqualifiedChildrenRecordsAndRepeatedElements() {
        QString error;
        WsdlDocument::Operation register_;
        QVERIFY(document.findOperation(QStringLiteral("Register"), &register_, &error));
        Record dog;
        dog.set(QStringLiteral("Tags"), QVariantList{QStringLiteral("a"), QStringLiteral("b")});
        dog.set(QStringLiteral("Name"), QStringLiteral("Rex"));
        dog.set(QStringLiteral("Unknown"), 1);
        dog.set(QStringLiteral("Born"), QDateTime(QDate(2020, 5, 1), QTime(8, 0), Qt::UTC));
        const QByteArray body = SoapRequestWriter(document).write(
            register_, {QVariant::fromValue(dog), 12.5, QVariant(), QStringLiteral("Ann")});
        XmlElement envelope;
        QVERIFY(XmlElement::parse(body, &envelope, &error));
        const XmlElement& call = *envelope.firstChild()->firstChild();
        QCOMPARE(call.ns(), QStringLiteral("urn:clinic"));
        // Local elements of an unqualified schema carry no namespace; the reference does.
        QCOMPARE(call.children().size(), size_t(4));
        QCOMPARE(call.children().at(0).name(), QStringLiteral("dog"));
        QCOMPARE(call.children().at(0).ns(), QString());
        // Declared fields in the type's order (the base's first), undeclared ones left out.
        QCOMPARE(
            childNames(call.children().at(0)),
            (QStringList{"|Name=Rex", "|Tags=a", "|Tags=b", "|Born=2020-05-01T08:00:00.000Z"}));
        QCOMPARE(childNames(call).at(1), QStringLiteral("|weight=12.5"));
        // A required element without a value goes as nil.
        QCOMPARE(
            call.children().at(2).attributeNs(
                QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"), QStringLiteral("nil")),
            QStringLiteral("true"));
        QCOMPARE(childNames(call).at(3), QStringLiteral("urn:clinic|owner=Ann"));
    }

    void simpleTexts_data() {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole real") << QVariant(101.0) << QStringLiteral("101");
        QTest::newRow("fraction") << QVariant(0.1) << QStringLiteral("0.10000000000000001");
        QTest::newRow("nan") << QVariant(qQNaN()) << QStringLiteral("NaN");
        QTest::newRow("negative infinity") << QVariant(-qInf()) << QStringLiteral("-INF");
        QTest::newRow("false") << QVariant(false) << QStringLiteral("false");
        QTest::newRow("bytes") << QVariant(QByteArray("hi")) << QStringLiteral("aGk=");
        QTest::newRow("integer") << QVariant(-7) << QStringLiteral("-7");
    }
    void simpleTexts() {
        QFETCH(QVariant, value);
        QFETCH(QString, text);
        QCOMPARE(SoapRequestWriter::simpleText(value), text);
    }

    void readsAnswersWithSeveralChildrenIntoARecord() {
        const QByteArray body = kSample1;
        QVariant result;
        Fault fault;
        QString error;
        WsdlDocument::Operation register_;
        QVERIFY(document.findOperation(QStringLiteral("Register"), &register_, &error));
        QVERIFY2(SoapAnswerReader(document).read(body, register_, &result, &fault),
                 qPrintable(fault.message()));
        const Record answer = Record::from(result);
        QCOMPARE(answer.value(QStringLiteral("id")).toLongLong(), 9000000000LL);
        const Record dog = Record::from(answer.value(QStringLiteral("dog")));
        QCOMPARE(dog.value(QStringLiteral("Tags")).toList(), QVariantList{QStringLiteral("only")});
        // Undeclared content decodes by its shape: a repeated name becomes a list.
        const Record extra = Record::from(dog.value(QStringLiteral("Extra")));
        QCOMPARE(extra.value(QStringLiteral("A")).toList(),
                 (QVariantList{QStringLiteral("1"), QStringLiteral("2")}));
    }

    void anEmptyResultIsAnEmptyTextAndAMissingOneIsNone_data() {
        QTest::addColumn<QByteArray>("inner");
        QTest::addColumn<bool>("valid");
        QTest::newRow("empty element") << QByteArray("<RLSInitiateResult/>") << true;
        QTest::newRow("no element") << QByteArray() << false;
        QTest::newRow("nil") << QByteArray("<RLSInitiateResult xsi:nil=\"true\"/>") << false;
    }
    void anEmptyResultIsAnEmptyTextAndAMissingOneIsNone() {
        QFETCH(QByteArray, inner);
        QFETCH(bool, valid);
        DeploymentSettings::instance().setText(DeploymentSettings::LoginServiceNamespace,
                                               QStringLiteral("http://members.test/ws/"));
        OrvLoginServices login;
        DeploymentSettings::instance().clear();
        login.loadWSDL(QStringLiteral("https://members.test/x.asmx?WSDL"));
        WsdlDocument::Operation rls;
        QString error;
        QVERIFY(login.description().findOperation(QStringLiteral("RLSInitiate"), &rls, &error));
        const QByteArray body =
            "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\" "
            "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"><s:Body><RLSInitiateResponse "
            "xmlns=\"" +
            login.description().targetNamespace().toUtf8() + "\">" + inner +
            "</RLSInitiateResponse></s:Body></s:Envelope>";
        QVariant result;
        Fault fault;
        QVERIFY(SoapAnswerReader(login.description()).read(body, rls, &result, &fault));
        QCOMPARE(result.isValid(), valid);
        if (valid) {
            QCOMPARE(result.metaType().id(), QMetaType::QString);
            QVERIFY(!result.isNull());
            QVERIFY(result.toString().isEmpty());
        }
    }

    void readsSoap12Faults() {
        const QByteArray body = kSample2;
        Fault fault;
        QVERIFY(SoapAnswerReader::readFault(body, &fault));
        QCOMPARE(fault.faultCode, QStringLiteral("e:Sender"));
        QCOMPARE(fault.faultString, QStringLiteral("Bad input"));
        QCOMPARE(fault.faultDetail, QStringLiteral("no"));
    }

    void readsADataSetAsTheServersSendIt() {
        // Typed columns, a nil cell, a row of a table the schema lacks, and the diffgram's
        // "before" section, which holds old values and no rows of the set.
        const QByteArray body = kSample3;
        XmlElement element;
        QString error;
        QVERIFY2(XmlElement::parse(body, &element, &error), qPrintable(error));
        QVERIFY(DataSetReader::isDataSet(element));
        const Record tables = Record::from(
            Record::from(DataSetReader::read(element)).value(QStringLiteral("Tables")));
        const Record table1 = Record::from(tables.value(QStringLiteral("Table1")));
        QCOMPARE(table1.value(QStringLiteral("Columns")).toList().size(), 5);
        const QVariantList rows = table1.value(QStringLiteral("Rows")).toList();
        QCOMPARE(rows.size(), 2);
        const Record first = Record::from(rows.at(0));
        QCOMPARE(first.value(QStringLiteral("Id")), QVariant(1));
        QCOMPARE(first.value(QStringLiteral("Price")).toDouble(), 2.5);
        QCOMPARE(first.value(QStringLiteral("Seen")).toDateTime(),
                 QDateTime(QDate(2026, 1, 5), QTime(14, 30), Qt::UTC));
        QCOMPARE(first.value(QStringLiteral("Open")), QVariant(true));
        QCOMPARE(first.value(QStringLiteral("Note")).toString(), QStringLiteral("a & b"));
        const Record second = Record::from(rows.at(1));
        QVERIFY(second.contains(QStringLiteral("Note")));
        QVERIFY(!second.value(QStringLiteral("Note")).isValid());
        QCOMPARE(second.value(QStringLiteral("Id")), QVariant(2));
        const Record extra = Record::from(tables.value(QStringLiteral("Extra")));
        QCOMPARE(Record::from(extra.value(QStringLiteral("Rows")).toList().first())
                     .value(QStringLiteral("Id"))
                     .toString(),
                 QStringLiteral("5"));
    }

    void memberSiteAddressesTakeTheirSecureForm_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("secure");
        QTest::newRow("page") << QStringLiteral("http://members.test/Members/SuccessfulLogin.htm?T")
                              << QStringLiteral(
                                     "https://members.test/Members/SuccessfulLogin.htm?T");
        QTest::newRow("any letter case")
            << QStringLiteral("HTTP://Members.test/x") << QStringLiteral("https://members.test/x");
        QTest::newRow("base alone")
            << QStringLiteral("http://members.test") << QStringLiteral("https://members.test");
        QTest::newRow("another host") << QStringLiteral("http://members.test.evil/x")
                                      << QStringLiteral("http://members.test.evil/x");
        QTest::newRow("elsewhere")
            << QStringLiteral("http://other.test/x") << QStringLiteral("http://other.test/x");
        QTest::newRow("already secure")
            << QStringLiteral("https://members.test/x") << QStringLiteral("https://members.test/x");
    }
    void memberSiteAddressesTakeTheirSecureForm() {
        QFETCH(QString, address);
        QFETCH(QString, secure);
        DeploymentSettings& settings = DeploymentSettings::instance();
        settings.clear();
        settings.setText(DeploymentSettings::WebAddress, QStringLiteral("http://members.test"));
        QCOMPARE(MemberSiteAddress::secureForm(address), secure);
        settings.clear();
    }
};

QTEST_MAIN(TestSoapCodec)
#include "tst_soapcodec.moc"
