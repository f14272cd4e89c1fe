#include <QJsonArray>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTest>

#include "AwaitToken.h"
#include "SignalWaiter.h"
#include "StandinFixtureTest.h"
#include "platform/amf/Record.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/NetworkAccess.h"
#include "platform/soap/SoapAnswerReader.h"
#include "platform/soap/SoapNamespaces.h"
#include "platform/soap/WebService.h"
#include "platform/soap/XmlElement.h"
#include "soap/SoapServiceModule.h"

namespace {
// Both the description, fetched with a WSDL query, and the SOAP posts go to this path. Request
// counts and injected faults on it therefore cover the two kinds together.
const QString kPath = QStringLiteral("/test/Clinic.asmx");
// The same service with a SOAP 1.2 port only.
const QString kPath12 = QStringLiteral("/test/Clinic12.asmx");
// The trailing slash matters: the expected SOAPAction values are made by appending the operation
// name directly to this string.
const QString kNs = QStringLiteral("http://standin.teluma.test/clinic/");

// The argument elements of the last request to the service, in the order sent.
QStringList sentElements(const StandinServer& server, QStringList* texts = nullptr) {
    // Only the last request is read, so the call under test must be the latest traffic on the
    // path; a description fetch after it would be read instead. With no request, or a body that
    // does not parse, the result is an empty list.
    const QList<StandinRequest> requests = server.requestsTo(kPath);
    XmlElement envelope;
    if (requests.isEmpty() || !XmlElement::parse(requests.last().body, &envelope, nullptr))
        return {};
    // Goes from the envelope to its first child, the Body, then to the operation element, whose
    // children are the arguments. This relies on the client sending no Header ahead of the Body.
    const XmlElement* body = envelope.firstChild();
    QStringList names;
    for (const XmlElement& argument : body->firstChild()->children()) {
        names.append(argument.name());
        if (texts)
            texts->append(argument.text());
    }
    return names;
}
} // namespace

// Qt Test runs the private slots as tests, feeds each one from the slot of the same name ending in
// _data where there is one, and calls init and cleanup around each data row. Helpers stay outside
// the slots section so that they are not run as tests.
class TestWebService : public StandinFixtureTest {
    Q_OBJECT

    QUrl wsdlUrl() const { return fixture->server().url(kPath + QStringLiteral("?WSDL")); }

    // The service's description with its address replaced.
    QString descriptionNaming(const QString& address) {
        // Fetches the text with a plain request, apart from any WebService, so a test can edit it
        // and hand it to loadWsdlText. If the fetch does not finish in time the result is an empty
        // string, which no longer loads as a description.
        HttpRequest wsdl;
        QSignalSpy fetched(&wsdl, &HttpRequest::finished);
        wsdl.get(wsdlUrl());
        if (!waitForCount(fetched))
            return {};
        // Replaces every occurrence of the full service URL, so ports that share the address move
        // together.
        return wsdl.text().replace(server().url(kPath).toString(), address);
    }

    // Registers one service whose operations each stand for one kind of answer: echoed text, a
    // list of records, a bare boolean, nothing, a fault, a DataSet and a cookie value. The path
    // and the SOAP versions are parameters so that the same operations can also be offered through
    // a 1.2 port alone.
    void addClinicService(const QString& path = kPath, const QList<int>& versions = {11, 12}) {
        SoapServiceDescription service;
        service.path = path;
        service.soapVersions = versions;
        service.serviceName = QStringLiteral("Clinic");
        service.targetNamespace = kNs;
        // A third value of true marks a field that may repeat. It is set on Visits and on the
        // items of ArrayOfPatient, and the tests expect both to decode as lists even when a single
        // element arrives.
        service.types = {
            {QStringLiteral("Patient"),
             {{QStringLiteral("PetId"), QStringLiteral("s:int")},
              {QStringLiteral("Name"), QStringLiteral("s:string")},
              {QStringLiteral("Weight"), QStringLiteral("s:double")},
              {QStringLiteral("Deceased"), QStringLiteral("s:boolean")},
              {QStringLiteral("Visits"), QStringLiteral("s:dateTime"), true}}},
            {QStringLiteral("ArrayOfPatient"),
             {{QStringLiteral("Patient"), QStringLiteral("tns:Patient"), true}}},
        };
        // Answers with the arguments as the server read them, in order, so one string shows names,
        // order and text forms together. Sending 7 and Rex gives hospitalId=7;name=Rex, and an
        // argument that was not sent leaves no trace.
        const auto echo = [](const SoapCall& call) {
            QStringList parts;
            for (const auto& argument : call.arguments)
                parts.append(argument.first + QLatin1Char('=') + argument.second);
            return SoapAnswer::value(parts.join(QLatin1Char(';')));
        };
        service.operations = {
            {QStringLiteral("Echo"),
             {{QStringLiteral("hospitalId"), QStringLiteral("s:int")},
              {QStringLiteral("name"), QStringLiteral("s:string")},
              {QStringLiteral("flag"), QStringLiteral("s:boolean")},
              {QStringLiteral("weight"), QStringLiteral("s:double")}},
             QStringLiteral("s:string"),
             echo},
            {QStringLiteral("GetPatients"),
             {{QStringLiteral("count"), QStringLiteral("s:int")}},
             QStringLiteral("tns:ArrayOfPatient"),
             [](const SoapCall& call) {
                 // The values follow from the index, so a test can work out what to expect: index
                 // 1 gives PetId 11, weight 5.5 and Deceased true. The name holds angle brackets
                 // and an ampersand, which must survive escaping and parsing. A count of 0 skips
                 // the loop and answers with an empty array.
                 QJsonArray patients;
                 for (int i = 0; i < int(call.number(QStringLiteral("count"))); ++i)
                     patients.append(QJsonObject{
                         {QStringLiteral("PetId"), 10 + i},
                         {QStringLiteral("Name"), QStringLiteral("Pet <%1> & co").arg(i)},
                         {QStringLiteral("Weight"), 4.5 + i},
                         {QStringLiteral("Deceased"), i % 2 == 1},
                         {QStringLiteral("Visits"),
                          QJsonArray{QStringLiteral("2026-03-02T10:15:00Z")}}});
                 return SoapAnswer::value(patients);
             }},
            {QStringLiteral("IsOpen"),
             {},
             QStringLiteral("s:boolean"),
             [](const SoapCall&) { return SoapAnswer::value(true); }},
            {QStringLiteral("Nothing"),
             {},
             QStringLiteral("s:string"),
             [](const SoapCall&) { return SoapAnswer::empty(); }},
            {QStringLiteral("Refuse"),
             {},
             QStringLiteral("s:string"),
             [](const SoapCall&) {
                 // The arguments are the message, the fault code and the detail, in that order.
                 // The code is given in its SOAP 1.1 form; through a 1.2 port the client is
                 // expected to see soap:Receiver instead.
                 return SoapAnswer::fault(QStringLiteral("The clinic is closed."),
                                          QStringLiteral("soap:Server"),
                                          QStringLiteral("closed on Sundays"));
             }},
            {QStringLiteral("Folders"),
             {{QStringLiteral("memberId"), QStringLiteral("s:int")}},
             QStringLiteral("DataSet"),
             [](const SoapCall&) {
                 // The two rows of Table1 differ on purpose: only the second has Shared, so the
                 // first must decode without that field. Documents has no rows from which column
                 // names could be taken, so it names its column and type explicitly.
                 return SoapAnswer::dataSet(
                     {{QStringLiteral("Table1"),
                       QJsonArray{
                           QJsonObject{{QStringLiteral("SavedFolderID"), 7},
                                       {QStringLiteral("ParentFolderID"), 0},
                                       {QStringLiteral("FolderName"), QStringLiteral("Main")}},
                           QJsonObject{
                               {QStringLiteral("SavedFolderID"), 8},
                               {QStringLiteral("ParentFolderID"), 7},
                               {QStringLiteral("FolderName"), QStringLiteral("Cats & dogs")},
                               {QStringLiteral("Shared"), true}}}},
                      {QStringLiteral("Documents"),
                       QJsonObject{
                           {QStringLiteral("Columns"),
                            QJsonObject{{QStringLiteral("FileName"), QStringLiteral("string")}}},
                           {QStringLiteral("Rows"), QJsonArray{}}}}});
             }},
            {QStringLiteral("WhoIsThere"),
             {},
             QStringLiteral("s:string"),
             [](const SoapCall& call) {
                 // Hands back the visitor cookie that came with the SOAP request itself, which
                 // lets a test see from the answer whether the cookie was sent.
                 return SoapAnswer::value(QString::fromLatin1(call.request.cookie("visitor")));
             }},
        };
        SoapServiceModule::addService(server(), service);
    }

private Q_SLOTS:
    void init() {
        // The base class goes first, because the registrations below need its server.
        StandinFixtureTest::init();
        // Three seconds is well above the longest injected delay, 300 ms, so delayed answers still
        // arrive while a request that gets no answer ends within the test.
        NetworkAccess::setRequestTimeoutMs(3000);
        addClinicService();
        addClinicService(kPath12, {12});
    }
    void cleanup() {
        StandinFixtureTest::cleanup();
        // The timeout is set through a static call and outlives the fixture, so it is set back to
        // 0 here instead of staying at 3000.
        NetworkAccess::setRequestTimeoutMs(0);
    }

    void loadsTheDescriptionFromItsAddress() {
        WebService service;
        // The spy is in place before the load starts, so the signal cannot be missed.
        QSignalSpy loaded(&service, &WebService::wsdlLoaded);
        service.loadWsdl(wsdlUrl());
        // loadWsdl only starts the work. The service is loading when the call returns and becomes
        // ready in a later turn of the event loop.
        QVERIFY(service.isLoading());
        QVERIFY(waitForCount(loaded));
        QVERIFY(service.isReady());
        QVERIFY(service.description().operationNames().contains(QStringLiteral("Echo")));
        // The port address comes from inside the document and has no WSDL query, unlike the URL
        // the document was loaded from.
        QCOMPARE(service.description().ports().first().address, server().url(kPath).toString());
    }

    void argumentsBindToInputElementsInDescriptionOrder() {
        WebService service;
        service.loadWsdl(wsdlUrl());
        // The call is sent without waiting for the description, and the arguments carry no names:
        // they are matched to the input elements by position. The double 101.0 meets an s:int
        // element and must go out as 101, without a decimal part.
        const CallOutcome outcome = awaitToken(service.send(
            QStringLiteral("Echo"), {101.0, QStringLiteral("Rex & <Bella>"), true, 12.25}));
        QVERIFY2(!outcome.faulted, qPrintable(outcome.fault.message()));
        QCOMPARE(outcome.result.toString(),
                 QStringLiteral("hospitalId=101;name=Rex & <Bella>;flag=true;weight=12.25"));
        const StandinRequest request = server().requestsTo(kPath).last();
        // The quotation marks are part of the header value, so they are part of the expected bytes
        // too.
        QCOMPARE(request.header("SOAPAction"), QByteArray('"' + kNs.toUtf8() + "Echo\""));
        QVERIFY(request.header("Content-Type").startsWith("text/xml"));
    }

    void missingTrailingArgumentsAreLeftOut() {
        WebService service;
        service.loadWsdl(wsdlUrl());
        const CallOutcome outcome =
            awaitToken(service.send(QStringLiteral("Echo"), {5, QStringLiteral("x")}));
        // Echo declares four inputs and gets two. The remaining ones must be absent from the
        // request altogether, not sent as empty elements, which is why the element names are
        // checked and not just the answer.
        QVERIFY(!outcome.faulted);
        QCOMPARE(sentElements(server()),
                 (QStringList{QStringLiteral("hospitalId"), QStringLiteral("name")}));
    }

    void argumentsAreQualifiedByTheSchemaNamespace() {
        WebService service;
        service.loadWsdl(wsdlUrl());
        QVERIFY(!awaitToken(service.send(QStringLiteral("Echo"), {1})).faulted);
        XmlElement envelope;
        QVERIFY(XmlElement::parse(server().requestsTo(kPath).last().body, &envelope, nullptr));
        const XmlElement& operation = *envelope.firstChild()->firstChild();
        // Both levels are checked, since a request could qualify the operation element and still
        // leave its arguments without a namespace.
        QCOMPARE(operation.ns(), kNs);
        QCOMPARE(operation.firstChild()->ns(), kNs);
    }

    void answersDecodeByTheirSchemaTypes() {
        WebService service;
        service.loadWsdl(wsdlUrl());
        const CallOutcome outcome = awaitToken(service.send(QStringLiteral("GetPatients"), {2}));
        QVERIFY(!outcome.faulted);
        const QVariantList patients = outcome.result.toList();
        QCOMPARE(patients.size(), 2);
        // Index 1 is the useful record here: its Deceased is true and its weight has a fraction,
        // 4.5 + 1 = 5.5.
        const Record second = Record::from(patients.at(1));
        // The stored type is checked before the value, because toInt would also turn the text 11
        // into a number and hide a field left as a string. The same goes for Deceased, where
        // toBool accepts the text true.
        QCOMPARE(second.value(QStringLiteral("PetId")).metaType().id(), QMetaType::Int);
        QCOMPARE(second.value(QStringLiteral("PetId")).toInt(), 11);
        QCOMPARE(second.value(QStringLiteral("Name")).toString(), QStringLiteral("Pet <1> & co"));
        QCOMPARE(second.value(QStringLiteral("Weight")).toDouble(), 5.5);
        QCOMPARE(second.value(QStringLiteral("Deceased")).metaType().id(), QMetaType::Bool);
        QVERIFY(second.value(QStringLiteral("Deceased")).toBool());
        // One repeated element is still a list, and dates are UTC.
        const QVariantList visits = second.value(QStringLiteral("Visits")).toList();
        QCOMPARE(visits.size(), 1);
        QCOMPARE(visits.first().toDateTime(), QDateTime(QDate(2026, 3, 2), QTime(10, 15), Qt::UTC));
    }

    void anArrayOfOneItemIsAList() {
        WebService service;
        service.loadWsdl(wsdlUrl());
        const CallOutcome outcome = awaitToken(service.send(QStringLiteral("GetPatients"), {1}));
        // The type is tested first: a single patient must not collapse into a bare record, or
        // callers would need a special case for lists of one.
        QCOMPARE(outcome.result.metaType().id(), QMetaType::QVariantList);
        QCOMPARE(outcome.result.toList().size(), 1);
        QCOMPARE(
            awaitToken(service.send(QStringLiteral("GetPatients"), {0})).result.toList().size(), 0);
    }

    void simpleAndMissingResults() {
        WebService service;
        service.loadWsdl(wsdlUrl());
        const CallOutcome open = awaitToken(service.send(QStringLiteral("IsOpen")));
        QCOMPARE(open.result.metaType().id(), QMetaType::Bool);
        QVERIFY(open.result.toBool());
        const CallOutcome nothing = awaitToken(service.send(QStringLiteral("Nothing")));
        QVERIFY(!nothing.faulted);
        // An answer without a result element is a success whose value is an invalid QVariant,
        // which keeps it apart from an empty string and from a fault.
        QVERIFY(!nothing.result.isValid());
    }

    void dataSetAnswerDecodesIntoTablesOfRows() {
        WebService service;
        service.loadWsdl(wsdlUrl());
        const CallOutcome outcome = awaitToken(service.send(QStringLiteral("Folders"), {100234}));
        QVERIFY2(!outcome.faulted, qPrintable(outcome.fault.message()));
        // The decoded DataSet is nested: the result holds Tables, which maps a table name to a
        // record with Rows and Columns.
        const Record tables =
            Record::from(Record::from(outcome.result).value(QStringLiteral("Tables")));
        QCOMPARE(tables.size(), 2);
        const Record table1 = Record::from(tables.value(QStringLiteral("Table1")));
        const QVariantList rows = table1.value(QStringLiteral("Rows")).toList();
        QCOMPARE(rows.size(), 2);
        const Record first = Record::from(rows.at(0));
        QCOMPARE(first.value(QStringLiteral("SavedFolderID")).metaType().id(), QMetaType::Int);
        QCOMPARE(first.value(QStringLiteral("SavedFolderID")).toInt(), 7);
        // A column missing from a row must be missing from its record, not present with a null or
        // false value.
        QVERIFY(!first.contains(QStringLiteral("Shared")));
        const Record second = Record::from(rows.at(1));
        QCOMPARE(second.value(QStringLiteral("FolderName")).toString(),
                 QStringLiteral("Cats & dogs"));
        QCOMPARE(second.value(QStringLiteral("Shared")).toBool(), true);
        const Record documents = Record::from(tables.value(QStringLiteral("Documents")));
        QVERIFY(documents.value(QStringLiteral("Rows")).toList().isEmpty());
        // The columns were registered as a map from name to type, but the client gives a list of
        // names. That list is still there for a table with no rows.
        QCOMPARE(documents.value(QStringLiteral("Columns")).toList(),
                 QVariantList{QStringLiteral("FileName")});
    }

    void soapFaultBecomesAFaultWithTheServersWords() {
        WebService service;
        QSignalSpy serviceFaults(&service, &WebService::faultOccurred);
        service.loadWsdl(wsdlUrl());
        const CallOutcome outcome = awaitToken(service.send(QStringLiteral("Refuse")));
        QVERIFY(outcome.faulted);
        QCOMPARE(outcome.fault.faultCode, QStringLiteral("soap:Server"));
        QCOMPARE(outcome.fault.message(), QStringLiteral("The clinic is closed."));
        QCOMPARE(outcome.fault.faultDetail, QStringLiteral("closed on Sundays"));
        // A failed call is reported twice over, on its own token and through the service's signal,
        // and the signal must come exactly once per failure.
        QCOMPARE(serviceFaults.count(), 1);
    }

    void speaksTheSoapVersionOfThePortItPicked_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("envelopeNs");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("soapAction");
        QTest::addColumn<QString>("faultCode");
        // The quoted action is used in both rows: as the SOAPAction header for 1.1, and as a
        // parameter of the content type for 1.2.
        const QByteArray action = '"' + kNs.toUtf8() + "Echo\"";
        // Where a service offers both versions, the client is expected to pick the 1.1 port.
        QTest::newRow("1.1 and 1.2 ports: 1.1")
            << kPath << SoapNamespaces::Envelope11 << QByteArray("text/xml; charset=utf-8")
            << action << "soap:Server";
        // SOAP 1.2 has no SOAPAction header, so the empty byte array stands for its absence. It
        // also renames the fault code Server to Receiver.
        QTest::newRow("1.2 port only")
            << kPath12 << SoapNamespaces::Envelope12
            << QByteArray("application/soap+xml; charset=utf-8; action=") + action << QByteArray()
            << "soap:Receiver";
    }
    void speaksTheSoapVersionOfThePortItPicked() {
        QFETCH(QString, path);
        QFETCH(QString, envelopeNs);
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, soapAction);
        QFETCH(QString, faultCode);
        WebService service;
        service.loadWsdl(server().url(path + QStringLiteral("?WSDL")));
        const CallOutcome echoed =
            awaitToken(service.send(QStringLiteral("Echo"), {7, QStringLiteral("Rex")}));
        QVERIFY2(!echoed.faulted, qPrintable(echoed.fault.message()));
        QCOMPARE(echoed.result.toString(), QStringLiteral("hospitalId=7;name=Rex"));
        // Read before the Refuse call below, which would otherwise become the last request on this
        // path.
        const StandinRequest request = server().requestsTo(path).last();
        QCOMPARE(request.header("Content-Type"), contentType);
        QCOMPARE(request.header("SOAPAction"), soapAction);
        XmlElement envelope;
        QVERIFY(XmlElement::parse(request.body, &envelope, nullptr));
        QCOMPARE(envelope.ns(), envelopeNs);

        // The two versions lay out a fault differently, but the client must yield the same message
        // and detail from either; only the code differs.
        const CallOutcome refused = awaitToken(service.send(QStringLiteral("Refuse")));
        QVERIFY(refused.faulted);
        QCOMPARE(refused.fault.faultCode, faultCode);
        QCOMPARE(refused.fault.message(), QStringLiteral("The clinic is closed."));
        QCOMPARE(refused.fault.faultDetail, QStringLiteral("closed on Sundays"));
    }

    // These rows post handwritten envelopes, so they can state combinations of version, header and
    // content type that the client would not send. They pin down the server behaviour that the
    // other tests build on.
    void standinAnswersInTheRequestsSoapVersion_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("envelopeNs");
        QTest::addColumn<QByteArray>("operation");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("soapAction");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("replyNs"); // the reply's envelope
        QTest::addColumn<bool>("fault");
        const QByteArray action = '"' + kNs.toUtf8() + "IsOpen\"";
        const QByteArray text = "text/xml; charset=utf-8";
        const QByteArray soap12 = "application/soap+xml; charset=utf-8";
        const QString& env11 = SoapNamespaces::Envelope11;
        const QString& env12 = SoapNamespaces::Envelope12;
        QTest::newRow("1.1") << kPath << env11 << QByteArray("IsOpen") << text << action << 200
                             << env11 << false;
        QTest::newRow("1.2 with action")
            << kPath << env12 << QByteArray("IsOpen") << soap12 + "; action=" + action
            << QByteArray() << 200 << env12 << false;
        // With no action given, the operation has to be found from the element inside the Body.
        QTest::newRow("1.2 without action") << kPath12 << env12 << QByteArray("IsOpen") << soap12
                                            << QByteArray() << 200 << env12 << false;
        // Faults for a bad 1.2 request come with status 400, while the 1.1 row at the end expects
        // 500.
        QTest::newRow("1.2 unknown operation") << kPath << env12 << QByteArray("Nope") << soap12
                                               << QByteArray() << 400 << env12 << true;
        QTest::newRow("1.2 wrong action")
            << kPath << env12 << QByteArray("IsOpen") << soap12 + "; action=\"urn:other\""
            << QByteArray() << 400 << env12 << true;
        // The envelope's namespace says 1.2 and the content type says 1.1. The contradiction is
        // refused, and the fault uses the version of the envelope.
        QTest::newRow("1.2 sent as text/xml") << kPath << env12 << QByteArray("IsOpen") << text
                                              << QByteArray() << 400 << env12 << true;
        // The reply stays in 1.1 even though the service has no such port, so that the caller can
        // read the fault.
        QTest::newRow("1.1 to a 1.2 port only")
            << kPath12 << env11 << QByteArray("IsOpen") << text << action << 500 << env11 << true;
    }
    void standinAnswersInTheRequestsSoapVersion() {
        QFETCH(QString, path);
        QFETCH(QString, envelopeNs);
        QFETCH(QByteArray, operation);
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, soapAction);
        QFETCH(int, status);
        QFETCH(QString, replyNs);
        QFETCH(bool, fault);
        // The prefix is e and not soap, so the server has to recognise the envelope by its
        // namespace. The operation element is empty, as IsOpen takes no arguments.
        const QByteArray body = "<?xml version=\"1.0\"?><e:Envelope xmlns:e=\"" +
                                envelopeNs.toUtf8() + "\"><e:Body><" + operation + " xmlns=\"" +
                                kNs.toUtf8() + "\"/></e:Body></e:Envelope>";
        HttpRequest request;
        QSignalSpy finished(&request, &HttpRequest::finished);
        HttpRequest::Headers headers;
        // An empty value means that the header is left out, which is not the same as sending it
        // blank.
        if (!soapAction.isEmpty())
            headers.append({"SOAPAction", soapAction});
        request.post(server().url(path), body, contentType, headers);
        QVERIFY(waitForCount(finished));
        QCOMPARE(request.statusCode(), status);
        const bool soap12 = replyNs == SoapNamespaces::Envelope12;
        QVERIFY(request.responseHeader("Content-Type")
                    .startsWith(soap12 ? "application/soap+xml" : "text/xml"));
        XmlElement envelope;
        QVERIFY(XmlElement::parse(request.body(), &envelope, nullptr));
        QCOMPARE(envelope.ns(), replyNs);
        const XmlElement* answer = envelope.firstChild()->firstChild();
        QCOMPARE(answer->name(),
                 fault ? QStringLiteral("Fault") : QStringLiteral("IsOpenResponse"));
        // A fault belongs to the envelope's namespace, while a normal response belongs to the
        // service's own.
        QCOMPARE(answer->ns(), fault ? replyNs : kNs);
        Fault read;
        // readFault's return value tells whether the body holds a fault, so it must be false for
        // an ordinary answer as well as true for a refusal.
        QCOMPARE(SoapAnswerReader::readFault(request.body(), &read), fault);
        if (fault && soap12)
            QCOMPARE(read.faultCode, QStringLiteral("soap:Sender"));
    }

    void transportAndDecodingFailuresFault_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("code");
        // A bad status and a dropped connection share one code because neither gives a usable
        // reply. Garbage does arrive, and fails only when it is decoded.
        QTest::newRow("http 503") << int(StandinFault::Kind::HttpStatus)
                                  << QStringLiteral("Server.Error.Request");
        QTest::newRow("garbage") << int(StandinFault::Kind::Garbage)
                                 << QStringLiteral("Client.Decoding");
        QTest::newRow("dropped") << int(StandinFault::Kind::Drop)
                                 << QStringLiteral("Server.Error.Request");
    }
    void transportAndDecodingFailuresFault() {
        QFETCH(int, kind);
        QFETCH(QString, code);
        WebService service;
        service.loadWsdl(wsdlUrl());
        QSignalSpy loaded(&service, &WebService::wsdlLoaded);
        // The fault must not be injected until the description is in. Otherwise the fetch, which
        // uses the same path, would take it, and the call would fail for another reason. The spy
        // can be created after loadWsdl because the signal comes in a later turn.
        QVERIFY(waitForCount(loaded));
        StandinFault fault = StandinFault::httpStatus(503);
        if (kind == int(StandinFault::Kind::Garbage))
            fault = StandinFault::garbageBody();
        else if (kind == int(StandinFault::Kind::Drop))
            fault = StandinFault::drop();
        server().injectFault(kPath, fault);
        const CallOutcome outcome = awaitToken(service.send(QStringLiteral("IsOpen")));
        QVERIFY(outcome.done);
        QVERIFY(outcome.faulted);
        QCOMPARE(outcome.fault.faultCode, code);
        QVERIFY(!outcome.fault.message().isEmpty());
    }

    // Each body arrives over a working connection but is not a valid answer to IsOpen. All of them
    // must end as a decoding fault, not as a result, a hang or a crash.
    void hostileAnswersFault_data() {
        QTest::addColumn<QByteArray>("body");
        const QByteArray ns = kNs.toUtf8();
        const auto wrap = [](const QByteArray& inner) {
            return SoapServiceModule::envelope(inner);
        };
        QTest::newRow("wrong namespace")
            << wrap("<IsOpenResponse "
                    "xmlns=\"urn:elsewhere\"><IsOpenResult>true</IsOpenResult></IsOpenResponse>");
        QTest::newRow("other operation")
            << wrap("<EchoResponse xmlns=\"" + ns + "\"><EchoResult>x</EchoResult></EchoResponse>");
        // The inner markup is already left open, and left then keeps at most the first 180 bytes
        // of the wrapped text.
        QTest::newRow("truncated")
            << wrap("<IsOpenResponse xmlns=\"" + ns + "\"><IsOpen").left(180);
        QTest::newRow("not an envelope") << QByteArray("<html><body>Maintenance</body></html>");
        // The entity b holds eight references to a, each ten letters long, so expanding it once
        // would give 80 characters.
        QTest::newRow("entity trick")
            << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE x [<!ENTITY a \"aaaaaaaaaa\">"
                          "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">]><x>&b;</x>");
        QByteArray deep;
        // Opens 5000 elements and closes none, so a reader that descends once per level is taken
        // very deep before it meets the error.
        for (int i = 0; i < 5000; ++i)
            deep += "<d>";
        QTest::newRow("deeply nested") << wrap("<IsOpenResponse xmlns=\"" + ns + "\">" + deep);
    }
    void hostileAnswersFault() {
        QFETCH(QByteArray, body);
        // The body is captured by value, so the route does not depend on this function's local
        // variable.
        server().route(QStringLiteral("POST"), QStringLiteral("/test/Hostile.asmx"),
                       [body](const StandinRequest&) { return StandinReply::xml(body); });
        WebService service;
        service.loadWsdl(wsdlUrl());
        QSignalSpy loaded(&service, &WebService::wsdlLoaded);
        QVERIFY(waitForCount(loaded));
        // The same description, its endpoint moved to the hostile route.
        HttpRequest wsdl;
        QSignalSpy fetched(&wsdl, &HttpRequest::finished);
        wsdl.get(wsdlUrl());
        QVERIFY(waitForCount(fetched));
        const QString document = wsdl.text().replace(kPath, QStringLiteral("/test/Hostile.asmx"));
        service.loadWsdlText(document, wsdlUrl());
        const CallOutcome outcome = awaitToken(service.send(QStringLiteral("IsOpen")));
        QVERIFY(outcome.faulted);
        QCOMPARE(outcome.fault.faultCode, QStringLiteral("Client.Decoding"));
    }

    void anAnswerLargerThanTheLimitFaults() {
        WebService service;
        service.loadWsdl(wsdlUrl());
        QSignalSpy loaded(&service, &WebService::wsdlLoaded);
        QVERIFY(waitForCount(loaded));
        // Set after the load, so the limit concerns the answer alone. The visit timestamp of each
        // patient is 20 characters, so 200 patients need at least 4000, well over 2048.
        service.setMaxAnswerBytes(2048);
        const CallOutcome outcome = awaitToken(service.send(QStringLiteral("GetPatients"), {200}));
        QVERIFY(outcome.faulted);
        QVERIFY(outcome.fault.message().contains(QStringLiteral("larger")));
    }

    void aCallBeforeTheDescriptionLoadedWaitsForIt() {
        // The delay applies to one request, and the first on this path is the description fetch.
        // After 100 ms the load is still under way, so the call must be pending and unsent.
        server().injectFault(kPath, StandinFault::delay(300, 1));
        WebService service;
        service.loadWsdl(wsdlUrl());
        AsyncToken* token = service.send(QStringLiteral("IsOpen"));
        QTest::qWait(100);
        QVERIFY(token->isPending());
        QVERIFY(server().requestsTo(kPath).size() == 1); // only the description so far
        const CallOutcome outcome = awaitToken(token);
        QVERIFY(!outcome.faulted);
        QVERIFY(outcome.result.toBool());
    }

    void aCallSentBeforeTheLoadStartsInTheSameTurnStillGoes() {
        WebService service;
        // At this point the service has no description and no load in progress. The call must not
        // be faulted on the spot, since loadWsdl may still follow before control returns to the
        // event loop.
        AsyncToken* token = service.send(QStringLiteral("IsOpen"));
        service.loadWsdl(wsdlUrl());
        QVERIFY(awaitToken(token).result.toBool());
    }

    // One fetch of a description serves every service that loads it in the run, those that
    // wait for it and those that come after; a failed fetch is asked again at the next load.
    void aDescriptionIsFetchedOncePerRun() {
        // Counts only requests with the WSDL query, because the SOAP posts arrive on the same path
        // and would inflate the number.
        auto fetches = [this] {
            int count = 0;
            for (const StandinRequest& request : server().requestsTo(kPath))
                count += request.query.hasQueryItem(QStringLiteral("WSDL")) ? 1 : 0;
            return count;
        };
        server().injectFault(kPath, StandinFault::httpStatus(503, 1));
        WebService refused;
        QSignalSpy refusal(&refused, &WebService::wsdlFailed);
        refused.loadWsdl(wsdlUrl());
        QVERIFY(waitForCount(refusal));
        QCOMPARE(fetches(), 1);

        // Holds the next fetch open for 200 ms, so that first, gone and second all ask for the
        // description while it is under way.
        server().injectFault(kPath, StandinFault::delay(200, 1));
        WebService first, second;
        first.loadWsdl(wsdlUrl());
        {
            // A service that goes while it waits leaves the others their fetch.
            WebService gone;
            gone.loadWsdl(wsdlUrl());
        }
        AsyncToken* waiting = second.send(QStringLiteral("IsOpen"));
        second.loadWsdl(wsdlUrl());
        QVERIFY(awaitToken(waiting).result.toBool());
        QVERIFY(first.isReady());
        // Two in total: the one that failed with 503 and the one shared by the waiting services.
        QCOMPARE(fetches(), 2);

        WebService later;
        QSignalSpy loaded(&later, &WebService::wsdlLoaded);
        later.loadWsdl(wsdlUrl());
        QVERIFY(later.isLoading()); // installed on the next turn, as a fetch would be
        QVERIFY(waitForCount(loaded));
        QVERIFY(later.description().operationNames().contains(QStringLiteral("Echo")));
        QVERIFY(awaitToken(later.send(QStringLiteral("IsOpen"))).result.toBool());
        QCOMPARE(fetches(), 2);

        // Dropping the kept descriptions makes the next load go to the server again, which raises
        // the count from 2 to 3.
        WebService::forgetDescriptions();
        WebService fresh;
        fresh.loadWsdl(wsdlUrl());
        QVERIFY(awaitToken(fresh.send(QStringLiteral("IsOpen"))).result.toBool());
        QCOMPARE(fetches(), 3);
    }

    void callsFaultWhenTheDescriptionFailsToLoad() {
        server().injectFault(kPath, StandinFault::httpStatus(404, 1));
        WebService service;
        QSignalSpy failed(&service, &WebService::wsdlFailed);
        service.loadWsdl(wsdlUrl());
        // The call is already waiting when the load fails, so the failure has to be passed on to
        // it. Its message keeps the HTTP status, here 404, so the cause stays visible.
        const CallOutcome outcome = awaitToken(service.send(QStringLiteral("IsOpen")));
        QVERIFY(outcome.faulted);
        QCOMPARE(outcome.fault.faultCode, QStringLiteral("Client.WSDL"));
        QVERIFY(outcome.fault.message().contains(QStringLiteral("404")));
        QCOMPARE(failed.count(), 1);
        // A later call with no description faults too, and never hangs.
        QVERIFY(awaitToken(service.send(QStringLiteral("IsOpen"))).faulted);
    }

    void aDocumentThatIsNotADescriptionFailsTheLoad() {
        WebService service;
        service.loadWsdlText(QStringLiteral("<html><body>hello</body></html>"));
        // loadWsdlText takes effect before it returns, unlike loadWsdl, so the state can be
        // checked without waiting for a signal.
        QVERIFY(!service.isReady());
        QVERIFY(!service.loadError().isEmpty());
        QVERIFY(awaitToken(service.send(QStringLiteral("IsOpen"))).faulted);
    }

    void unknownOperationFaults() {
        WebService service;
        service.loadWsdl(wsdlUrl());
        // The name can be checked only once the description is in, so this fault too comes through
        // the token and not from send itself.
        const CallOutcome outcome = awaitToken(service.send(QStringLiteral("NoSuchThing")));
        QVERIFY(outcome.faulted);
        QCOMPARE(outcome.fault.faultCode, QStringLiteral("Client.NoSuchOperation"));
    }

    void cancelStopsTheLatestPendingCallOfTheOperation() {
        server().injectFault(kPath, StandinFault::delay(200));
        WebService service;
        service.loadWsdl(wsdlUrl());
        QSignalSpy loaded(&service, &WebService::wsdlLoaded);
        // Both calls are to be on their way when one is cancelled, so the description has to be
        // loaded first.
        QVERIFY(waitForCount(loaded));
        AsyncToken* first = service.send(QStringLiteral("IsOpen"));
        AsyncToken* second = service.send(QStringLiteral("IsOpen"));
        QSignalSpy cancelled(second, &AsyncToken::cancelled);
        // Set by either responder, because a cancelled call must report neither a result nor a
        // fault.
        bool secondReported = false;
        second->addResponder([&](const QVariant&) { secondReported = true; },
                             [&](const Fault&) { secondReported = true; });
        QTest::qWait(20);
        // cancel takes an operation name and not a token, so with two calls of the same name it
        // has to choose. The later one goes and the first still gets its answer.
        service.cancel(QStringLiteral("IsOpen"));
        QCOMPARE(cancelled.count(), 1);
        QVERIFY(awaitToken(first).result.toBool());
        // Waits longer than the 200 ms delay, so that a late answer to the cancelled call would
        // have had time to reach its responders.
        QTest::qWait(300);
        QVERIFY(!secondReported);
        QCOMPARE(service.pendingCalls(), 0);
    }

    void cancelOfAWaitingCallKeepsItFromBeingSent() {
        // The description is held back for 200 ms and the cancel comes after about 20, while the
        // call is still queued behind it.
        server().injectFault(kPath, StandinFault::delay(200, 1));
        WebService service;
        service.loadWsdl(wsdlUrl());
        AsyncToken* token = service.send(QStringLiteral("IsOpen"));
        QTest::qWait(20);
        QSignalSpy cancelled(token, &AsyncToken::cancelled);
        service.cancel(QStringLiteral("IsOpen"));
        QCOMPARE(cancelled.count(), 1);
        // Runs well past the end of the load, the moment at which a call left in the queue would
        // be sent.
        QTest::qWait(400);
        QCOMPARE(server().requestsTo(kPath).size(), 1); // the description only
    }

    void cookiesOfAPageLoadTravelWithTheSoapCall() {
        server().route(QStringLiteral("GET"), QStringLiteral("/test/visit"),
                       [](const StandinRequest&) {
                           StandinReply reply = StandinReply::html("<p>hello</p>");
                           // The path of / makes the cookie apply to the service's address as well
                           // as to the page. HttpOnly keeps a cookie from scripts, not from HTTP
                           // requests.
                           reply.headers.append({QByteArray("Set-Cookie"),
                                                 QByteArray("visitor=v-42; Path=/; HttpOnly")});
                           return reply;
                       });
        // The page is loaded by a separate HttpRequest, so the cookie reaches the SOAP call only
        // if both use the same cookie store.
        HttpRequest page;
        QSignalSpy finished(&page, &HttpRequest::finished);
        page.get(server().url(QStringLiteral("/test/visit")));
        QVERIFY(waitForCount(finished));
        WebService service;
        service.loadWsdl(wsdlUrl());
        QCOMPARE(awaitToken(service.send(QStringLiteral("WhoIsThere"))).result.toString(),
                 QStringLiteral("v-42"));
    }

    void aServiceOffThisMachineIsCalledOverHttpsOnly() {
        WebService service;
        // A description (or a deployment) naming a plain http service on another host.
        service.loadWsdlText(
            descriptionNaming(QStringLiteral("http://services.example.invalid/c.asmx")));
        QVERIFY(service.isReady());
        QStringList schemes;
        // Watches the shared network manager, since the scheme of the request that was really made
        // is what counts. Names under .invalid never resolve, so the call is bound to fault and
        // the fault alone would prove nothing about https.
        const QMetaObject::Connection watch = connect(
            NetworkAccess::manager(), &QNetworkAccessManager::finished, this,
            [&schemes](QNetworkReply* reply) { schemes << reply->request().url().scheme(); });
        QVERIFY(awaitToken(service.send(QStringLiteral("IsOpen"))).faulted);
        // Disconnected before the local list goes out of scope, as the lambda holds a reference to
        // it and the manager outlives this test.
        disconnect(watch);
        QCOMPARE(schemes, QStringList{QStringLiteral("https")});
    }

    void aDescriptionWithoutAUsableAddressFaults() {
        WebService service;
        service.loadWsdlText(descriptionNaming(QStringLiteral("{WS_LOGIN_URL}")));
        // The description itself is well formed, so the load succeeds. The unusable address shows
        // up only when a call needs it, and then as a fault of its own kind.
        QVERIFY(service.isReady());
        const CallOutcome outcome = awaitToken(service.send(QStringLiteral("IsOpen")));
        QVERIFY(outcome.faulted);
        QCOMPARE(outcome.fault.faultCode, QStringLiteral("Client.Address"));
    }
};

// Supplies main, with an application object and an event loop for the network code. The moc
// include after it is needed because the Q_OBJECT class is declared in a source file and not in a
// header.
QTEST_MAIN(TestWebService)
#include "tst_webservice.moc"
