/*
 * Checks both directions of the SOAP client on fixed texts: choosing an operation from a service
 * description, writing its request, and turning answers, faults and data sets into values.
 * initTestCase() parses the description once, and the tests share that document, each looking up
 * Register in it before writing or reading. Expected values come from the sample texts, so the two
 * have to be changed together. Two tests also set the process-wide deployment settings and clear
 * them again, because what they leave behind would reach the tests after them.
 */
#include <QElapsedTimer>
#include <QTest>

#include "SoapCodecSamples.h"
#include "bussiness/OrvLoginServices.h"
#include "platform/amf/Record.h"
#include "platform/config/DeploymentSettings.h"
#include "platform/soap/DataSetReader.h"
#include "platform/soap/MemberSiteAddress.h"
#include "platform/soap/SoapAnswerReader.h"
#include "platform/soap/SoapRequestWriter.h"
#include "platform/soap/WebService.h"
#include "platform/soap/WsdlDocument.h"
#include "platform/soap/XmlElement.h"

namespace {
// A description as other servers write them: a base type extended, an element reference,
// an unqualified schema and a second, RPC-style binding the client must not pick.
const QByteArray kDescription = kSample0;

// Flattens one level of children into namespace|name=text, so a single list comparison covers
// order, namespace and content. An element without a namespace starts with the bar, as in
// |Name=Rex.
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
    // Filled and checked by the port test alone. The other tests look up a copy of their own,
    // because some of them alter the version or the output flag.
    WsdlDocument::Operation operation;

private Q_SLOTS:
    // Runs once before all the tests; if it fails, Qt Test skips them, so none has to check that
    // the document was parsed.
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
        // Points the second port at the RPC binding too, so that no document/literal port is left.
        // The search text includes the start of the address element so that it matches the port
        // and not the binding's own definition.
        text.replace("binding=\"c:ClinicSoap\"><soap:address",
                     "binding=\"c:ClinicRpc\"><soap:address");
        WsdlDocument rpcOnly;
        QString error;
        // The description is still valid XML and parses; the refusal comes only when the operation
        // is looked up.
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
        // Tags is set before Name, against the order of the schema, to show that the writer
        // follows the type and not the record.
        dog.set(QStringLiteral("Tags"), QVariantList{QStringLiteral("a"), QStringLiteral("b")});
        dog.set(QStringLiteral("Name"), QStringLiteral("Rex"));
        // Not declared in Dog or its base, so it must be missing from the request.
        dog.set(QStringLiteral("Unknown"), 1);
        dog.set(QStringLiteral("Born"), QDateTime(QDate(2020, 5, 1), QTime(8, 0), Qt::UTC));
        // Arguments are matched by position with the elements of Register: dog, weight, note and
        // owner. The optional visits and rank are not given, which leaves four children.
        const QByteArray body = SoapRequestWriter(document).write(
            register_, {QVariant::fromValue(dog), 12.5, QVariant(), QStringLiteral("Ann")});
        XmlElement envelope;
        QVERIFY(XmlElement::parse(body, &envelope, &error));
        // The body is the envelope's first child, and the call is the first child of the body.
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
        // The weight type is a restriction of xs:decimal, and its value is written as plain text.
        QCOMPARE(childNames(call).at(1), QStringLiteral("|weight=12.5"));
        // A required nillable element without a value goes as nil.
        QCOMPARE(
            call.children().at(2).attributeNs(
                QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"), QStringLiteral("nil")),
            QStringLiteral("true"));
        QCOMPARE(childNames(call).at(3), QStringLiteral("urn:clinic|owner=Ann"));
    }

    // A required element that may not be nil has no form a server accepts: the call is
    // refused before it is sent, naming the element.
    void requiredValuesThatCannotBeNilAreRefused_data() {
        // A Dog without a Name, which its base type Animal requires.
        Record nameless;
        nameless.set(QStringLiteral("Breed"), QStringLiteral("Pug"));
        Record named;
        named.set(QStringLiteral("Name"), QStringLiteral("Rex"));
        QTest::addColumn<QVariantList>("arguments");
        QTest::addColumn<QString>("refused"); // the element named, or empty when sent
        // The null in third place is note, which is nillable, so the request is sent.
        QTest::newRow("all given")
            << QVariantList{QVariant::fromValue(named), 2.5, QVariant()} << QString();
        // Null for weight, which is required and not nillable, so there is no way to write it.
        QTest::newRow("nil argument")
            << QVariantList{QVariant::fromValue(named), QVariant(), QStringLiteral("n")}
            << "weight";
        // Leaving arguments out is not the same as passing null: weight is required here too, but
        // the shorter list is sent without complaint.
        QTest::newRow("arguments past the end left out")
            << QVariantList{QVariant::fromValue(named)} << QString();
        // The check goes down into records, and the error names the inner field and not the dog
        // argument that holds it.
        QTest::newRow("nested field missing")
            << QVariantList{QVariant::fromValue(nameless), 2.5, QStringLiteral("n")} << "Name";
    }
    void requiredValuesThatCannotBeNilAreRefused() {
        QFETCH(QVariantList, arguments);
        QFETCH(QString, refused);
        WsdlDocument::Operation register_;
        QString error;
        QVERIFY(document.findOperation(QStringLiteral("Register"), &register_, &error));
        const QByteArray body = SoapRequestWriter(document).write(register_, arguments, &error);
        if (refused.isEmpty()) {
            QVERIFY2(error.isEmpty(), qPrintable(error));
            // Only the nillable note goes as nil, when given as null.
            QCOMPARE(body.contains("nil=\"true\""), arguments.size() > 2);
            return;
        }
        // A refused call leaves no partial body that could be sent by mistake.
        QVERIFY(body.isEmpty());
        // The element's name is expected in quotes, so that a short name cannot match by chance
        // inside another word.
        QVERIFY2(error.contains(QLatin1Char('"') + refused + QLatin1Char('"')), qPrintable(error));
        QVERIFY2(error.contains(QStringLiteral("Register")), qPrintable(error));
    }

    // Integer values out of their type's range are refused before they are sent, as a missing
    // value is.
    void integersOutOfTheirRangeAreRefused_data() {
        QTest::addColumn<QVariant>("visits"); // xs:unsignedInt
        QTest::addColumn<QVariant>("rank");   // xs:int
        QTest::addColumn<QString>("refused");
        // The largest unsigned and the smallest signed 32-bit value, both still allowed. The first
        // is given as a double because it does not fit an int, and the second is written as a
        // subtraction because 2147483648 is no int literal.
        QTest::newRow("in range") << QVariant(4294967295.0) << QVariant(-2147483647 - 1)
                                  << QString();
        QTest::newRow("negative unsigned") << QVariant(-1) << QVariant(0) << "visits";
        QTest::newRow("unsigned past 2^32") << QVariant(4294967296.0) << QVariant(0) << "visits";
        // One above the largest xs:int, 2147483647.
        QTest::newRow("int at 2^31") << QVariant(0) << QVariant(2147483648.0) << "rank";
        QTest::newRow("int below -2^31")
            << QVariant(0) << QVariant(qint64(-2147483649LL)) << "rank";
        // Within the range but not whole; it is refused rather than rounded.
        QTest::newRow("fraction") << QVariant(1.5) << QVariant(0) << "visits";
        // A text that is no number is refused like a value out of range.
        QTest::newRow("text") << QVariant(QStringLiteral("seven")) << QVariant(0) << "visits";
    }
    void integersOutOfTheirRangeAreRefused() {
        QFETCH(QVariant, visits);
        QFETCH(QVariant, rank);
        QFETCH(QString, refused);
        Record named;
        named.set(QStringLiteral("Name"), QStringLiteral("Rex"));
        WsdlDocument::Operation register_;
        QString error;
        QVERIFY(document.findOperation(QStringLiteral("Register"), &register_, &error));
        // All six arguments are given, because visits and rank are the fifth and sixth elements
        // and can only be reached by position.
        const QByteArray body =
            SoapRequestWriter(document).write(register_,
                                              {QVariant::fromValue(named), 2.5, QStringLiteral("n"),
                                               QStringLiteral("Ann"), visits, rank},
                                              &error);
        if (refused.isEmpty()) {
            QVERIFY2(error.isEmpty(), qPrintable(error));
            // Also shows that a large double is written with all its digits and not with an
            // exponent.
            QVERIFY(body.contains("4294967295"));
            QVERIFY(body.contains("-2147483648"));
            return;
        }
        QVERIFY(body.isEmpty());
        QVERIFY2(error.contains(QLatin1Char('"') + refused + QLatin1Char('"')), qPrintable(error));
    }

    void soap12NamesTheActionOnlyWhenThereIsOne_data() {
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("soapActionHeader"); // empty: none
        // SOAP 1.2 has no SOAPAction header; the action is a parameter of the content type.
        QTest::newRow("1.2 with an action")
            << 12 << "urn:a#Go"
            << QByteArray("application/soap+xml; charset=utf-8; action=\"urn:a#Go\"")
            << QByteArray();
        // Without an action the whole parameter is left out, not written with an empty value.
        QTest::newRow("1.2 without one")
            << 12 << "" << QByteArray("application/soap+xml; charset=utf-8") << QByteArray();
        QTest::newRow("1.1 without one") // SOAP 1.1 requires the header, empty or not
            << 11 << "" << QByteArray("text/xml; charset=utf-8") << QByteArray("\"\"");
    }
    void soap12NamesTheActionOnlyWhenThereIsOne() {
        QFETCH(int, version);
        QFETCH(QString, action);
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, soapActionHeader);
        // Built by hand, since the content type and headers depend only on the version and the
        // action and need no description.
        WsdlDocument::Operation call;
        call.soapVersion = version;
        call.soapAction = action;
        QCOMPARE(SoapRequestWriter::contentType(call), contentType);
        const auto headers = SoapRequestWriter::headers(call);
        // No header at all is compared as empty bytes. The header for an empty action holds two
        // quote characters, so the two cases stay distinct.
        QCOMPARE(headers.isEmpty() ? QByteArray() : headers.first().second, soapActionHeader);
    }

    void simpleTexts_data() {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("text");
        // A whole number held as a double is written without a decimal point, so it also suits
        // integer elements.
        QTest::newRow("whole real") << QVariant(101.0) << QStringLiteral("101");
        // Seventeen significant digits, enough for a reader to get exactly the same double back,
        // even though 0.1 then looks longer than it was typed.
        QTest::newRow("fraction") << QVariant(0.1) << QStringLiteral("0.10000000000000001");
        // XML Schema spells the special values NaN, INF and -INF, which differs from the usual
        // output of number formatting.
        QTest::newRow("nan") << QVariant(qQNaN()) << QStringLiteral("NaN");
        QTest::newRow("negative infinity") << QVariant(-qInf()) << QStringLiteral("-INF");
        QTest::newRow("false") << QVariant(false) << QStringLiteral("false");
        // Binary data goes as Base64.
        QTest::newRow("bytes") << QVariant(QByteArray("hi")) << QStringLiteral("aGk=");
        QTest::newRow("integer") << QVariant(-7) << QStringLiteral("-7");
    }
    void simpleTexts() {
        QFETCH(QVariant, value);
        QFETCH(QString, text);
        QCOMPARE(SoapRequestWriter::simpleText(value), text);
    }

    // A response with more than one child becomes a record keyed by element name; with a single
    // result element the value itself is returned, as the RLSInitiate test shows.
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
        // Larger than 32 bits can hold, so a reader that went through int would change it.
        QCOMPARE(answer.value(QStringLiteral("id")).toLongLong(), 9000000000LL);
        const Record dog = Record::from(answer.value(QStringLiteral("dog")));
        // One element still gives a list, because the schema declares Tags as repeating. Callers
        // need not treat a single value separately.
        QCOMPARE(dog.value(QStringLiteral("Tags")).toList(), QVariantList{QStringLiteral("only")});
        // Undeclared content decodes by its shape: a repeated name becomes a list.
        const Record extra = Record::from(dog.value(QStringLiteral("Extra")));
        QCOMPARE(extra.value(QStringLiteral("A")).toList(),
                 (QVariantList{QStringLiteral("1"), QStringLiteral("2")}));
    }

    void anEmptyResultIsAnEmptyTextAndAMissingOneIsNone_data() {
        QTest::addColumn<QByteArray>("inner");
        QTest::addColumn<bool>("valid");
        // The three rows tell an empty answer from none: an empty element is a valid empty text,
        // while a missing or nil one is an invalid QVariant.
        QTest::newRow("empty element") << QByteArray("<RLSInitiateResult/>") << true;
        QTest::newRow("no element") << QByteArray() << false;
        QTest::newRow("nil") << QByteArray("<RLSInitiateResult xsi:nil=\"true\"/>") << false;
    }
    void anEmptyResultIsAnEmptyTextAndAMissingOneIsNone() {
        QFETCH(QByteArray, inner);
        QFETCH(bool, valid);
        // Set before the service object is constructed and cleared straight after, so that later
        // tests do not see it.
        DeploymentSettings::instance().setText(DeploymentSettings::LoginServiceNamespace,
                                               QStringLiteral("http://members.test/ws/"));
        OrvLoginServices login;
        DeploymentSettings::instance().clear();
        // The description is used on the next lines without running the event loop, so it has to
        // be available as soon as this returns.
        login.loadWSDL(QStringLiteral("https://members.test/x.asmx?WSDL"));
        WsdlDocument::Operation rls;
        QString error;
        QVERIFY(login.description().findOperation(QStringLiteral("RLSInitiate"), &rls, &error));
        // The namespace is taken from the description that was loaded, so the answer fits whatever
        // namespace the service ended up with.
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
            // Type, nullness and content are checked one by one, since a null QString would also
            // count as empty.
            QCOMPARE(result.metaType().id(), QMetaType::QString);
            QVERIFY(!result.isNull());
            QVERIFY(result.toString().isEmpty());
        }
    }

    void readsSoap12Faults() {
        const QByteArray body = kSample2;
        Fault fault;
        QVERIFY(SoapAnswerReader::readFault(body, &fault));
        // The prefix e in the sample is replaced by soap, so the code does not depend on the
        // prefix a server happens to choose.
        QCOMPARE(fault.faultCode, QStringLiteral("soap:Sender"));
        QCOMPARE(fault.faultString, QStringLiteral("Bad input"));
        QCOMPARE(fault.faultDetail, QStringLiteral("no"));
    }

    // A server's code is a qualified name resolved against the answer's namespaces, so that
    // none reads like the client's own unprefixed codes; SOAP 1.2 keeps its subcodes and picks
    // the English reason.
    void faultCodesAndReasons_data() {
        // The opening and closing parts are shared by the rows. Each row adds only what goes
        // inside the fault element.
        const QByteArray env11 =
            R"(<s:Envelope xmlns:s="http://schemas.xmlsoap.org/soap/envelope/"><s:Body><s:Fault>)";
        const QByteArray end11 = "</s:Fault></s:Body></s:Envelope>";
        const QByteArray env12 =
            R"(<e:Envelope xmlns:e="http://www.w3.org/2003/05/soap-envelope" xmlns:app="urn:app"><e:Body><e:Fault>)";
        const QByteArray end12 = "</e:Fault></e:Body></e:Envelope>";
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("reason");
        QTest::newRow("1.1 prefixed")
            << env11 + "<faultcode>s:Client</faultcode><faultstring>No</faultstring>" + end11
            << "soap:Client"
            << "No";
        // Here x is bound to the envelope namespace, so the code gets the soap: form although the
        // prefix is another one.
        QTest::newRow("1.1 prefix bound to the envelope namespace")
            << env11 +
                   "<faultcode xmlns:x=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                   "x:MustUnderstand</faultcode><faultstring>No</faultstring>" +
                   end11
            << "soap:MustUnderstand"
            << "No";
        // The same prefix and name as above but bound to urn:app, so the namespace is written out
        // in braces.
        QTest::newRow("1.1 prefix of another namespace")
            << env11 +
                   "<faultcode xmlns:x=\"urn:app\">x:MustUnderstand</faultcode>"
                   "<faultstring>No</faultstring>" +
                   end11
            << "{urn:app}MustUnderstand"
            << "No";
        // A code without a prefix still gets soap: in front. Kept as it came, Client.Decoding
        // would be taken for a fault raised by the client itself.
        QTest::newRow("1.1 unprefixed, like a local code")
            << env11 + "<faultcode>Client.Decoding</faultcode><faultstring>No</faultstring>" + end11
            << "soap:Client.Decoding"
            << "No";
        // The spaces around the code are trimmed before it is prefixed.
        QTest::newRow("1.1 unprefixed transport-like")
            << env11 +
                   "<faultcode> Server.Error.Request </faultcode><faultstring>No</faultstring>" +
                   end11
            << "soap:Server.Error.Request"
            << "No";
        // Nested subcodes are joined to the main code with dots, from the outermost to the
        // innermost, each with its own namespace.
        QTest::newRow("1.2 with subcodes")
            << env12 +
                   "<e:Code><e:Value>e:Sender</e:Value><e:Subcode><e:Value>app:Expired</e:Value>"
                   "<e:Subcode><e:Value>app:Token</e:Value></e:Subcode></e:Subcode></e:Code>"
                   "<e:Reason><e:Text xml:lang=\"en\">Expired</e:Text></e:Reason>" +
                   end12
            << "soap:Sender.{urn:app}Expired.{urn:app}Token"
            << "Expired";
        // Unlike a main code, a subcode without a prefix gets empty braces, which say that it has
        // no namespace.
        QTest::newRow("1.2 unprefixed subcode")
            << env12 +
                   "<e:Code><e:Value>e:Receiver</e:Value><e:Subcode><e:Value>Closed</e:Value>"
                   "</e:Subcode></e:Code><e:Reason><e:Text>Closed</e:Text></e:Reason>" +
                   end12
            << "soap:Receiver.{}Closed"
            << "Closed";
        // The English text is chosen although it comes second, and en-US counts as English.
        QTest::newRow("1.2 reasons in two languages")
            << env12 +
                   "<e:Code><e:Value>e:Receiver</e:Value></e:Code><e:Reason>"
                   "<e:Text xml:lang=\"de\">Geschlossen</e:Text>"
                   "<e:Text xml:lang=\"en-US\">Closed</e:Text></e:Reason>" +
                   end12
            << "soap:Receiver"
            << "Closed";
        // With no English text the first one given is used. The main code has no prefix here and
        // still becomes soap:Receiver.
        QTest::newRow("1.2 no English reason")
            << env12 +
                   "<e:Code><e:Value>Receiver</e:Value></e:Code><e:Reason>"
                   "<e:Text xml:lang=\"fr\">Ferme</e:Text><e:Text xml:lang=\"de\">Zu</e:Text>"
                   "</e:Reason>" +
                   end12
            << "soap:Receiver"
            << "Ferme";
    }
    void faultCodesAndReasons() {
        QFETCH(QByteArray, body);
        QFETCH(QString, code);
        QFETCH(QString, reason);
        Fault fault;
        QVERIFY(SoapAnswerReader::readFault(body, &fault));
        QCOMPARE(fault.faultCode, code);
        QCOMPARE(fault.faultString, reason);
        // The property that all the rows share: whatever code a server sends, it is not mistaken
        // for a local one.
        QVERIFY(!WebService::isLocalFault(fault));
        // The same words without the soap: prefix are local, so the prefix alone makes the
        // difference.
        QVERIFY(WebService::isLocalFault(Fault::make(QStringLiteral("Client.Decoding"), reason)));
        QVERIFY(
            WebService::isLocalFault(Fault::make(QStringLiteral("Server.Error.Request"), reason)));
    }

    // An answer in the other SOAP version than the call is a version mismatch, whatever it
    // holds; the server's own words go into the detail.
    void anAnswerInTheOtherVersionIsAMismatch_data() {
        QTest::addColumn<int>("callVersion");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("detail");
        // The server's reason is not lost: it moves to the detail, while the fault text states the
        // mismatch.
        QTest::newRow("1.2 fault to a 1.1 call")
            << 11 << kSample2 << "The server answered in SOAP 1.2 to a SOAP 1.1 call."
            << "Bad input";
        QTest::newRow("1.1 fault to a 1.2 call")
            << 12
            << QByteArray(
                   R"(<s:Envelope xmlns:s="http://schemas.xmlsoap.org/soap/envelope/"><s:Body><s:Fault>)"
                   "<faultcode>s:VersionMismatch</faultcode><faultstring>Only 1.1</faultstring>"
                   "</s:Fault></s:Body></s:Envelope>")
            << "The server answered in SOAP 1.1 to a SOAP 1.2 call."
            << "Only 1.1";
        // Even a result that could be decoded is refused, and as there is no fault text to pass
        // on, the detail is empty.
        QTest::newRow("1.2 result to a 1.1 call")
            << 11
            << QByteArray(
                   R"(<e:Envelope xmlns:e="http://www.w3.org/2003/05/soap-envelope"><e:Body>)"
                   R"(<RegisterResponse xmlns="urn:clinic"><id>1</id></RegisterResponse>)"
                   "</e:Body></e:Envelope>")
            << "The server answered in SOAP 1.2 to a SOAP 1.1 call."
            << "";
    }
    void anAnswerInTheOtherVersionIsAMismatch() {
        QFETCH(int, callVersion);
        QFETCH(QByteArray, body);
        QFETCH(QString, text);
        QFETCH(QString, detail);
        WsdlDocument::Operation register_;
        QString error;
        QVERIFY(document.findOperation(QStringLiteral("Register"), &register_, &error));
        // Changes this test's own copy, so the shared document keeps its version.
        register_.soapVersion = callVersion;
        QVariant result;
        Fault fault;
        QVERIFY(!SoapAnswerReader(document).read(body, register_, &result, &fault));
        QCOMPARE(fault.faultCode, QStringLiteral("Client.VersionMismatch"));
        QCOMPARE(fault.faultString, text);
        QCOMPARE(fault.faultDetail, detail);
        Fault read;
        // The overload that takes the call's version must come to the same code as the full
        // reader, so both ways of reading a fault agree.
        QVERIFY(SoapAnswerReader::readFault(body, callVersion, &read));
        QCOMPARE(read.faultCode, fault.faultCode);
    }

    // Repeated elements are gathered in one pass, whether the schema declares them or the
    // answer's shape alone shows them.
    void manyRepeatedElementsReadInLinearTime_data() {
        QTest::addColumn<bool>("declared");
        QTest::newRow("declared in the schema") << true;
        QTest::newRow("by shape") << false;
    }
    void manyRepeatedElementsReadInLinearTime() {
        QFETCH(bool, declared);
        // Enough for a reader that rescans the earlier elements to show: that would take about
        // 20000 × 20000 / 2, or 200 million, steps instead of 20000.
        constexpr int kRepeats = 20000;
        QByteArray tags;
        for (int i = 0; i < kRepeats; ++i)
            tags += "<Tags>t" + QByteArray::number(i) + "</Tags>";
        const QByteArray body =
            R"(<s:Envelope xmlns:s="http://schemas.xmlsoap.org/soap/envelope/"><s:Body>)"
            R"(<c:RegisterResponse xmlns:c="urn:clinic"><id>7</id><dog><Name>Rex</Name>)" +
            tags + "</dog></c:RegisterResponse></s:Body></s:Envelope>";
        WsdlDocument::Operation register_;
        QString error;
        QVERIFY(document.findOperation(QStringLiteral("Register"), &register_, &error));
        // Without a declared output the reader has no schema for the answer and must tell from
        // repetition alone that Tags is a list.
        if (!declared)
            register_.hasOutput = false;
        // Started after the body has been built and the operation found, so only the reading is
        // timed.
        QElapsedTimer clock;
        clock.start();
        QVariant result;
        Fault fault;
        QVERIFY2(SoapAnswerReader(document).read(body, register_, &result, &fault),
                 qPrintable(fault.message()));
        // A generous limit that leaves room for slow machines and still catches growth with the
        // square of the count.
        QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
        const Record dog = Record::from(Record::from(result).value(QStringLiteral("dog")));
        const QVariantList read = dog.value(QStringLiteral("Tags")).toList();
        QCOMPARE(read.size(), kRepeats);
        // The first and last values show that the order was kept and that nothing was lost at
        // either end.
        QCOMPARE(read.first().toString(), QStringLiteral("t0"));
        QCOMPARE(read.last().toString(), QStringLiteral("t19999"));
    }

    void readsADataSetAsTheServersSendIt() {
        // Typed columns, a nil cell, a row of a table the schema lacks, and the diffgram's
        // "before" section, which holds old values and no rows of the set.
        const QByteArray body = kSample3;
        XmlElement element;
        QString error;
        QVERIFY2(XmlElement::parse(body, &element, &error), qPrintable(error));
        QVERIFY(DataSetReader::isDataSet(element));
        // The result is nested: Tables holds one record for each table name, and each of those has
        // a list of Columns and a list of Rows.
        const Record tables = Record::from(
            Record::from(DataSetReader::read(element)).value(QStringLiteral("Tables")));
        const Record table1 = Record::from(tables.value(QStringLiteral("Table1")));
        QCOMPARE(table1.value(QStringLiteral("Columns")).toList().size(), 5);
        const QVariantList rows = table1.value(QStringLiteral("Rows")).toList();
        // Two and not three, as the row under diffgr:before is left out.
        QCOMPARE(rows.size(), 2);
        const Record first = Record::from(rows.at(0));
        // A number and not a text, because the schema in the data set types the column as xs:int.
        QCOMPARE(first.value(QStringLiteral("Id")), QVariant(1));
        QCOMPARE(first.value(QStringLiteral("Price")).toDouble(), 2.5);
        // 09:30 at five hours behind UTC is the same moment as 14:30 UTC.
        QCOMPARE(first.value(QStringLiteral("Seen")).toDateTime(),
                 QDateTime(QDate(2026, 1, 5), QTime(14, 30), Qt::UTC));
        QCOMPARE(first.value(QStringLiteral("Open")), QVariant(true));
        QCOMPARE(first.value(QStringLiteral("Note")).toString(), QStringLiteral("a & b"));
        const Record second = Record::from(rows.at(1));
        // The nil cell is present in the row but holds no value, so a caller can tell it from a
        // column the row does not mention.
        QVERIFY(second.contains(QStringLiteral("Note")));
        QVERIFY(!second.value(QStringLiteral("Note")).isValid());
        QCOMPARE(second.value(QStringLiteral("Id")), QVariant(2));
        // A table unknown to the schema is still delivered, with its rows added as they appear.
        const Record extra = Record::from(tables.value(QStringLiteral("Extra")));
        QCOMPARE(Record::from(extra.value(QStringLiteral("Rows")).toList().first())
                     .value(QStringLiteral("Id"))
                     .toString(),
                 QStringLiteral("5"));
    }

    // Addresses on the configured member site change from http to https, and all others come back
    // as they were given.
    void memberSiteAddressesTakeTheirSecureForm_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("secure");
        QTest::newRow("page") << QStringLiteral("http://members.test/Members/SuccessfulLogin.htm?T")
                              << QStringLiteral(
                                     "https://members.test/Members/SuccessfulLogin.htm?T");
        // Scheme and host are compared without regard to case, and the result has them in lower
        // case.
        QTest::newRow("any letter case")
            << QStringLiteral("HTTP://Members.test/x") << QStringLiteral("https://members.test/x");
        // There is no slash or path after the host, so the end of the address must count as the
        // end of the host.
        QTest::newRow("base alone")
            << QStringLiteral("http://members.test") << QStringLiteral("https://members.test");
        // Begins with the configured address but belongs to a different host. A plain prefix
        // comparison would wrongly rewrite it.
        QTest::newRow("another host") << QStringLiteral("http://members.test.evil/x")
                                      << QStringLiteral("http://members.test.evil/x");
        QTest::newRow("elsewhere")
            << QStringLiteral("http://other.test/x") << QStringLiteral("http://other.test/x");
        // Applying the function to its own result changes nothing.
        QTest::newRow("already secure")
            << QStringLiteral("https://members.test/x") << QStringLiteral("https://members.test/x");
    }
    void memberSiteAddressesTakeTheirSecureForm() {
        QFETCH(QString, address);
        QFETCH(QString, secure);
        DeploymentSettings& settings = DeploymentSettings::instance();
        // Starts from empty settings, so that the web address set next is the only one in force.
        settings.clear();
        settings.setText(DeploymentSettings::WebAddress, QStringLiteral("http://members.test"));
        QCOMPARE(MemberSiteAddress::secureForm(address), secure);
        settings.clear();
    }
};

QTEST_MAIN(TestSoapCodec)
#include "tst_soapcodec.moc"
