/*
 * Checks the AMF, SOAP, WSDL and HTML readers against arbitrary bytes and returns the first broken
 * rule as text, or an empty text. Input that a reader refuses is a normal outcome; what counts is
 * a failed second decode, a missing error message, a leaked record or oversized output. The AMF
 * and SOAP targets spend their first byte on choosing a path and read the rest as data. They also
 * compare the number of live records before and after, which works only once the decoded values
 * are gone, so scopes and clean-up order matter here. FuzzObject instances enter a shared set from
 * their constructor and are deleted through it.
 */
#include "FuzzTargets.h"
#include "HtmlTextSteps.h"

#include <QObject>
#include <QSet>
#include <QVariant>
#include <functional>

#include "platform/amf/Amf3Decoder.h"
#include "platform/amf/Amf3Encoder.h"
#include "platform/amf/AmfPacket.h"
#include "platform/amf/ClassAliasRegistry.h"
#include "platform/amf/Record.h"
#include "platform/soap/SoapAnswerReader.h"
#include "platform/soap/WsdlDocument.h"

// Registered types with one-letter aliases, so that the fuzzer reaches the typed paths.
struct FuzzGadget {
    Q_GADGET
    Q_PROPERTY(int i MEMBER i)
    Q_PROPERTY(QString s MEMBER s)
    Q_PROPERTY(QVariantList l MEMBER l)
    Q_PROPERTY(QList<int> n MEMBER n)
public:
    int i = 0;
    QString s;
    QVariantList l;
    QList<int> n;
    bool operator==(const FuzzGadget& o) const {
        return i == o.i && s == o.s && l == o.l && n == o.n;
    }
};

// Declared early because liveObjects() names the type, while the class itself calls liveObjects()
// from its constructor and destructor.
class FuzzObject;
// Every live object, so that each run can delete what it decoded (the caller owns them).
QSet<FuzzObject*>& liveObjects() {
    // Created on the first call, which is at the latest the first FuzzObject's constructor, so the
    // set exists before anything is put in it.
    static QSet<FuzzObject*> objects;
    return objects;
}

class FuzzObject : public QObject {
    Q_OBJECT
    Q_PROPERTY(double d MEMBER d)
    Q_PROPERTY(QVariant v MEMBER v)
    Q_PROPERTY(FuzzObject* o MEMBER o)
    Q_PROPERTY(FuzzGadget g MEMBER g)
public:
    // Registering here catches an object however it was made, including one from a decode that
    // failed halfway and never handed it out.
    FuzzObject() { liveObjects().insert(this); }
    // Leaving the set here is what lets deleteLiveObjects() end. It also covers objects that Qt
    // deletes as children of another.
    ~FuzzObject() override { liveObjects().remove(this); }
    double d = 0;
    QVariant v;
    // Not owned: the destructor leaves the target alone. Objects that point at each other in a
    // circle are therefore deleted once each, through the set.
    FuzzObject* o = nullptr;
    FuzzGadget g;
};

namespace fuzz {

namespace {
// Starts again from the set's first element on every pass, because one delete may remove several
// entries and would invalidate an iterator. Each pass removes at least the object it picked, so
// the loop ends.
void deleteLiveObjects() {
    while (!liveObjects().isEmpty()) {
        QObject* root = *liveObjects().begin();
        // The topmost parent may be a plain QObject, which is not in the set. Deleting from there
        // frees it together with its children.
        while (root->parent())
            root = root->parent();
        delete root;
    }
}

// Any difference is reported, in either direction: 12 records before and 15 after gives "3 records
// outlived their value", while fewer than before gives a negative number.
QString recordsFreed(qint64 before) {
    const qint64 after = Record::objectsAlive();
    return after == before ? QString()
                           : QStringLiteral("%1 records outlived their value").arg(after - before);
}

// Kept apart from amfDecoder() so that the packets and values here are destroyed on return, before
// the caller counts records. The input must not be empty, since front() is read.
QString amfDecoderRun(const QByteArray& input) {
    // The first byte only selects the reader and is not part of the data: 0x03 is odd and takes
    // the packet path, 0x02 takes the single value path.
    const QByteArray bytes = input.mid(1);
    if (input.front() & 1) {
        AmfPacket packet;
        if (AmfPacket::decode(bytes, &packet)) {
            AmfPacket again;
            // Only the ability to decode again is checked. The second packet is not compared with
            // the first, so a changed value would go unnoticed here.
            if (!AmfPacket::decode(packet.encode(), &again))
                return QStringLiteral("a decoded packet does not decode once encoded");
        }
        return {};
    }
    QVariant value;
    if (Amf3Decoder::decode(bytes, &value)) {
        QVariant again;
        // As with packets, a value that does not decode the first time is no problem, and the two
        // decoded values are not compared.
        if (!Amf3Decoder::decode(Amf3Encoder::encode(value), &again))
            return QStringLiteral("a decoded value does not decode once encoded");
    }
    return {};
}

// Answers of three shapes: a list of typed rows, a .NET data set and a plain text.
const char* const kDescription = R"(<?xml version="1.0" encoding="utf-8"?>
<wsdl:definitions xmlns:soap="http://schemas.xmlsoap.org/wsdl/soap/"
    xmlns:tns="urn:fuzz" xmlns:s="http://www.w3.org/2001/XMLSchema"
    xmlns:wsdl="http://schemas.xmlsoap.org/wsdl/" targetNamespace="urn:fuzz">
  <wsdl:types>
    <s:schema elementFormDefault="qualified" targetNamespace="urn:fuzz">
      <s:element name="GetRows"><s:complexType /></s:element>
      <s:element name="GetRowsResponse"><s:complexType><s:sequence>
        <s:element minOccurs="0" maxOccurs="1" name="GetRowsResult" type="tns:ArrayOfRow" />
      </s:sequence></s:complexType></s:element>
      <s:complexType name="ArrayOfRow"><s:sequence>
        <s:element minOccurs="0" maxOccurs="unbounded" name="Row" nillable="true" type="tns:Row" />
      </s:sequence></s:complexType>
      <s:complexType name="Base"><s:sequence>
        <s:element minOccurs="1" maxOccurs="1" name="Id" type="s:int" />
      </s:sequence></s:complexType>
      <s:complexType name="Row"><s:complexContent><s:extension base="tns:Base"><s:sequence>
        <s:element minOccurs="0" maxOccurs="1" name="Name" type="s:string" />
        <s:element minOccurs="1" maxOccurs="1" name="When" type="s:dateTime" />
        <s:element minOccurs="1" maxOccurs="1" name="Ok" type="s:boolean" />
        <s:element minOccurs="1" maxOccurs="1" name="Amount" type="s:double" />
        <s:element minOccurs="0" maxOccurs="1" name="Tags" type="tns:ArrayOfString" />
        <s:element minOccurs="0" maxOccurs="1" name="Parent" type="tns:Row" />
      </s:sequence></s:extension></s:complexContent></s:complexType>
      <s:complexType name="ArrayOfString"><s:sequence>
        <s:element minOccurs="0" maxOccurs="unbounded" name="string" nillable="true" type="s:string" />
      </s:sequence></s:complexType>
      <s:element name="GetSet"><s:complexType /></s:element>
      <s:element name="GetSetResponse"><s:complexType><s:sequence>
        <s:element minOccurs="0" maxOccurs="1" name="GetSetResult"><s:complexType><s:sequence>
          <s:element ref="s:schema" /><s:any />
        </s:sequence></s:complexType></s:element>
      </s:sequence></s:complexType></s:element>
      <s:element name="GetText"><s:complexType /></s:element>
      <s:element name="GetTextResponse"><s:complexType><s:sequence>
        <s:element minOccurs="0" maxOccurs="1" name="GetTextResult" type="s:string" />
      </s:sequence></s:complexType></s:element>
    </s:schema>
  </wsdl:types>
  <wsdl:message name="GetRowsIn"><wsdl:part name="parameters" element="tns:GetRows" /></wsdl:message>
  <wsdl:message name="GetRowsOut"><wsdl:part name="parameters" element="tns:GetRowsResponse" /></wsdl:message>
  <wsdl:message name="GetSetIn"><wsdl:part name="parameters" element="tns:GetSet" /></wsdl:message>
  <wsdl:message name="GetSetOut"><wsdl:part name="parameters" element="tns:GetSetResponse" /></wsdl:message>
  <wsdl:message name="GetTextIn"><wsdl:part name="parameters" element="tns:GetText" /></wsdl:message>
  <wsdl:message name="GetTextOut"><wsdl:part name="parameters" element="tns:GetTextResponse" /></wsdl:message>
  <wsdl:portType name="FuzzSoap">
    <wsdl:operation name="GetRows"><wsdl:input message="tns:GetRowsIn" /><wsdl:output message="tns:GetRowsOut" /></wsdl:operation>
    <wsdl:operation name="GetSet"><wsdl:input message="tns:GetSetIn" /><wsdl:output message="tns:GetSetOut" /></wsdl:operation>
    <wsdl:operation name="GetText"><wsdl:input message="tns:GetTextIn" /><wsdl:output message="tns:GetTextOut" /></wsdl:operation>
  </wsdl:portType>
  <wsdl:binding name="FuzzSoap" type="tns:FuzzSoap">
    <soap:binding transport="http://schemas.xmlsoap.org/soap/http" />
    <wsdl:operation name="GetRows"><soap:operation soapAction="urn:fuzz/GetRows" style="document" />
      <wsdl:input><soap:body use="literal" /></wsdl:input><wsdl:output><soap:body use="literal" /></wsdl:output></wsdl:operation>
    <wsdl:operation name="GetSet"><soap:operation soapAction="urn:fuzz/GetSet" style="document" />
      <wsdl:input><soap:body use="literal" /></wsdl:input><wsdl:output><soap:body use="literal" /></wsdl:output></wsdl:operation>
    <wsdl:operation name="GetText"><soap:operation soapAction="urn:fuzz/GetText" style="document" />
      <wsdl:input><soap:body use="literal" /></wsdl:input><wsdl:output><soap:body use="literal" /></wsdl:output></wsdl:operation>
  </wsdl:binding>
  <wsdl:service name="Fuzz"><wsdl:port name="FuzzSoap" binding="tns:FuzzSoap">
    <soap:address location="http://127.0.0.1/fuzz.asmx" /></wsdl:port></wsdl:service>
</wsdl:definitions>
)";

// Parses the fixed description on the first call and hands the same constant document to later
// ones, so a run does not pay for the parsing again.
const WsdlDocument& answerDescription() {
    static const WsdlDocument document = [] {
        WsdlDocument parsed;
        QString error;
        // Ends the process instead of returning a problem: without the description no input could
        // be judged at all.
        if (!parsed.parse(QByteArray(kDescription), &error))
            qFatal("the fuzz description does not load: %s", qPrintable(error));
        return parsed;
    }();
    return document;
}

// Walks the types behind an element as a reader of answers would, bounded in depth.
void walkTypes(const WsdlDocument& document, const WsdlDocument::Element& element, int depth) {
    // A type may contain itself, as Row does through its Parent element, so the walk would not end
    // without a bound. Starting from 0, elements at depths 0 to 8 are visited and depth 9 returns.
    if (depth > 8)
        return;
    // The element may be a mere reference to another one, so the types are looked up on what it
    // resolves to. The result of builtinTypeOf() is dropped: the call is made just to run that
    // code.
    const WsdlDocument::Element& resolved = document.resolve(element);
    document.builtinTypeOf(resolved);
    for (const WsdlDocument::Element& child : document.childrenOf(document.typeOf(resolved)))
        walkTypes(document, child, depth + 1);
}

// The limit is twice the input plus 16 characters, the constant leaving room for short or empty
// input. For 10 characters in, 36 out still pass and 37 are reported.
QString boundedOutput(const char* name, const QString& input, const QString& output) {
    if (output.size() <= 2 * input.size() + 16)
        return {};
    return QStringLiteral("%1 wrote %2 characters for %3")
        .arg(QLatin1String(name))
        .arg(output.size())
        .arg(input.size());
}
} // namespace

QString amfDecoder(const QByteArray& bytes) {
    // The aliases must be known before the first decode. The static initializer runs once, however
    // many inputs follow.
    static const bool registered = [] {
        ClassAliasRegistry::registerClass<FuzzGadget>(QStringLiteral("G"));
        ClassAliasRegistry::registerClass<FuzzObject>(QStringLiteral("Q"));
        return true;
    }();
    (void)registered;
    if (bytes.isEmpty())
        return {};
    // Counted before decoding and compared as a difference, so records that were already alive
    // elsewhere do not count against this input.
    const qint64 before = Record::objectsAlive();
    QString problem = amfDecoderRun(bytes);
    // Must come before the count below: a decoded object can hold records in its variant property,
    // and those would look leaked while it lives. It also runs when the round trip failed, so that
    // nothing passes on to the next input.
    deleteLiveObjects();
    if (problem.isEmpty())
        problem = recordsFreed(before);
    return problem;
}

QString soapAnswer(const QByteArray& bytes) {
    if (bytes.isEmpty())
        return {};
    const WsdlDocument& document = answerDescription();
    const QStringList names = document.operationNames();
    // The cast matters where char is signed: byte 0xC8 would be -56 and give a negative index. As
    // unsigned it is 200, and with three operations 200 % 3 picks index 2.
    const QString name = names.at(quint8(bytes.front()) % names.size());
    WsdlDocument::Operation operation;
    QString error;
    if (!document.findOperation(name, &operation, &error))
        return QStringLiteral("the sign-in description lost %1: %2").arg(name, error);
    const qint64 before = Record::objectsAlive();
    {
        // The inner block destroys the result and the fault before recordsFreed() counts. Without
        // it, records still held by the result would be reported as leaked.
        QVariant result;
        Fault fault;
        const bool read = SoapAnswerReader(document).read(bytes.mid(1), operation, &result, &fault);
        // Failing is allowed for arbitrary bytes, but a failure has to carry a message.
        if (!read && fault.message().isEmpty())
            return QStringLiteral("an answer failed without a message");
    }
    return recordsFreed(before);
}

QString wsdlDocument(const QByteArray& bytes) {
    WsdlDocument document;
    QString error;
    // Most arbitrary input ends here. Refusing it is right as long as the loader says why.
    if (!document.parse(bytes, &error)) {
        if (error.isEmpty())
            return QStringLiteral("a description failed without a message");
        return {};
    }
    for (const QString& name : document.operationNames()) {
        WsdlDocument::Operation operation;
        // An operation that is listed but cannot be put together is passed over, not reported, and
        // the walk goes on with the next name.
        if (!document.findOperation(name, &operation, &error))
            continue;
        // std::as_const keeps the loop from detaching a shared Qt container, which would copy it.
        for (const WsdlDocument::Element& input : std::as_const(operation.inputs))
            walkTypes(document, input, 0);
        if (operation.hasOutput)
            walkTypes(document, operation.output, 0);
    }
    return {};
}

QString htmlText(const QByteArray& bytes) {
    // Invalid UTF-8 becomes replacement characters, so any bytes give a text. The size limit is
    // measured against this decoded text, not against the byte count.
    const QString text = QString::fromUtf8(bytes);
    // Each step gets the original text, not the output of the step before, so a reported name
    // points at the step that wrote too much. The first one over the limit ends the run.
    for (const TextStep& step : htmlTextSteps())
        if (const QString problem = boundedOutput(step.name, text, step.run(text));
            !problem.isEmpty())
            return problem;
    return {};
}

} // namespace fuzz

#include "FuzzTargets.moc"
