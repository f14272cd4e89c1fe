/*
 * Decodes the bytes of a SOAP answer into a value or a Fault. read() checks in a fixed order:
 * well-formed XML, envelope and body, SOAP version, fault, expected output element; only then does
 * it decode. For each element decode() chooses between data set, built-in type, declared complex
 * type and plain shape, and decodeComplex() and decodeByShape() call it again for the children,
 * one level deeper. The static fault functions need no service description and also serve callers
 * that hold just the bytes.
 */
#include "platform/soap/SoapAnswerReader.h"

#include <QHash>

#include "platform/amf/Record.h"
#include "platform/soap/DataSetReader.h"
#include "platform/soap/SoapNamespaces.h"
#include "platform/soap/SoapValues.h"
#include "platform/soap/XmlElement.h"

namespace {
// Bounds the recursion of decode(). An element at depth 128 is still read; one at 129 becomes an
// invalid QVariant, and the answer as a whole does not fail.
constexpr int kMaxDepth = 128;

// Null means either that the root is no SOAP envelope or that it has no Body in the envelope's own
// namespace. Callers treat both alike.
const XmlElement* bodyOf(const XmlElement& envelope) {
    for (const QString& ns : {SoapNamespaces::Envelope11, SoapNamespaces::Envelope12})
        if (envelope.is(ns, QStringLiteral("Envelope")))
            return envelope.child(ns, QStringLiteral("Body"));
    return nullptr;
}

bool isNil(const XmlElement& element) {
    const QString nil =
        element.attributeNs(SoapNamespaces::XmlSchemaInstance, QStringLiteral("nil"));
    // An XML Schema boolean may be written "1" as well as "true".
    return nil == QLatin1String("true") || nil == QLatin1String("1");
}

// A server's fault code, a qualified name resolved against the answer's namespaces: a name
// of either envelope namespace reads "soap:Name", any other "{namespace}Name" ("{}Name"
// without one), so that no code of a server reads like one of the client's own, which carry
// neither. A top-level code without prefix or default namespace can only be the envelope's.
QString serverCode(const XmlElement& element, bool topLevel) {
    const QString code = element.text().trimmed();
    // An empty code stays empty and does not turn into a bare "soap:".
    if (code.isEmpty())
        return code;
    // The server's own prefix does not matter, only the namespace bound to it: "s:Server" with s
    // bound to an envelope namespace gives "soap:Server", and "app:Expired" with app bound to
    // "urn:x" gives "{urn:x}Expired".
    const auto [ns, local] = element.resolveQName(code);
    if (ns == SoapNamespaces::Envelope11 || ns == SoapNamespaces::Envelope12 ||
        (topLevel && ns.isEmpty()))
        return QStringLiteral("soap:") + local;
    return QLatin1Char('{') + ns + QLatin1Char('}') + local;
}

// SOAP 1.2: the code's value, each subcode after a dot as SOAP 1.1 writes finer codes.
QString code12(const XmlElement& code) {
    QString text;
    const XmlElement* level = &code;
    // Follows at most eight levels and stops at the first one without a Value. Only depth 0 is the
    // top level, so an unqualified name in a subcode keeps "{}". A code "env:Sender" with the
    // subcode "app:Expired", app bound to "urn:x", reads "soap:Sender.{urn:x}Expired".
    for (int depth = 0; level && depth < 8; ++depth) {
        const XmlElement* value = level->child(SoapNamespaces::Envelope12, QStringLiteral("Value"));
        if (!value)
            break;
        const QString part = serverCode(*value, depth == 0);
        text += text.isEmpty() ? part : QLatin1Char('.') + part;
        level = level->child(SoapNamespaces::Envelope12, QStringLiteral("Subcode"));
    }
    return text;
}

// SOAP 1.2: the reason in English when the server gives several languages, else the first.
QString reason12(const XmlElement& reason) {
    const QString xmlNs = QStringLiteral("http://www.w3.org/XML/1998/namespace");
    const XmlElement* chosen = nullptr;
    // The first Text is remembered as the fallback, and the search ends at the first English one.
    // The language is compared in lower case, so "en", "EN" and "en-US" all match, while "eng"
    // does not. Without any Text child the reason's own text is used.
    for (const XmlElement* text :
         reason.childrenNamed(SoapNamespaces::Envelope12, QStringLiteral("Text"))) {
        const QString language = text->attributeNs(xmlNs, QStringLiteral("lang")).toLower();
        if (language == QLatin1String("en") || language.startsWith(QLatin1String("en-"))) {
            chosen = text;
            break;
        }
        if (!chosen)
            chosen = text;
    }
    return chosen ? chosen->text().trimmed() : reason.text().trimmed();
}

QString versionName(const QString& envelopeNs) {
    return envelopeNs == SoapNamespaces::Envelope12 ? QStringLiteral("1.2") : QStringLiteral("1.1");
}

// Any version number other than 12 means SOAP 1.1. SoapRequestWriter::envelopeNamespace() follows
// the same rule, and the two must agree, or answers to correct calls would be reported as
// mismatches.
const QString& expectedEnvelope(int soapVersion) {
    return soapVersion == 12 ? SoapNamespaces::Envelope12 : SoapNamespaces::Envelope11;
}

// An answer in the other SOAP version than the call: whatever it says (a server that does
// not speak the call's version answers with a fault in its own), the versions do not match.
Fault versionMismatch(const XmlElement& envelope, int soapVersion) {
    Fault fault = Fault::make(
        QStringLiteral("Client.VersionMismatch"),
        QStringLiteral("The server answered in SOAP %1 to a SOAP %2 call.")
            .arg(versionName(envelope.ns()), versionName(expectedEnvelope(soapVersion))));
    // If the answer is itself a fault, the server's own words are kept as the detail, since they
    // may explain why it refused the call's version.
    Fault inner;
    if (SoapAnswerReader::faultOf(envelope, &inner))
        fault.faultDetail = inner.faultString;
    return fault;
}

// Joins the texts of an element and its descendants with single spaces, the element's own text
// first. A detail whose two children hold "x" and "y" gives "x y"; element names are dropped, and
// so is anything more than eight levels down.
QString detailText(const XmlElement& element, int depth = 0) {
    if (depth > 8)
        return {};
    QString text = element.text().trimmed();
    for (const XmlElement& child : element.children()) {
        const QString inner = detailText(child, depth + 1);
        if (!inner.isEmpty())
            text += (text.isEmpty() ? QString() : QStringLiteral(" ")) + inner;
    }
    return text;
}

Fault decodingFault(const QString& message) {
    return Fault::make(QStringLiteral("Client.Decoding"),
                       QStringLiteral("The server's answer could not be read: %1").arg(message));
}
} // namespace

SoapAnswerReader::SoapAnswerReader(const WsdlDocument& document)
    : m_document(document) {}

// False covers malformed XML as well as an answer without a fault, and the parser's message is
// dropped. In both cases the caller's fault is left untouched.
bool SoapAnswerReader::readFault(const QByteArray& body, Fault* fault) {
    XmlElement envelope;
    return XmlElement::parse(body, &envelope, nullptr) && faultOf(envelope, fault);
}

bool SoapAnswerReader::readFault(const QByteArray& body, int soapVersion, Fault* fault) {
    XmlElement envelope;
    if (!XmlElement::parse(body, &envelope, nullptr) || !bodyOf(envelope))
        return false;
    // Tested before the search for a fault, so a server's fault in the wrong version is reported
    // as a mismatch. An ordinary answer in the wrong version also makes this return true.
    if (envelope.ns() != expectedEnvelope(soapVersion)) {
        *fault = versionMismatch(envelope, soapVersion);
        return true;
    }
    return faultOf(envelope, fault);
}

bool SoapAnswerReader::faultOf(const XmlElement& envelope, Fault* fault) {
    const XmlElement* soapBody = bodyOf(envelope);
    if (!soapBody)
        return false;
    for (const QString& ns : {SoapNamespaces::Envelope11, SoapNamespaces::Envelope12}) {
        const XmlElement* element = soapBody->child(ns, QStringLiteral("Fault"));
        if (!element)
            continue;
        *fault = Fault();
        // SOAP 1.1 leaves faultcode and faultstring without a namespace, hence the null QString;
        // SOAP 1.2 puts Code and Reason into the envelope namespace.
        if (ns == SoapNamespaces::Envelope11) {
            if (const XmlElement* code = element->child(QString(), QStringLiteral("faultcode")))
                fault->faultCode = serverCode(*code, true);
            if (const XmlElement* text = element->child(QString(), QStringLiteral("faultstring")))
                fault->faultString = text->text().trimmed();
        } else {
            if (const XmlElement* code = element->child(ns, QStringLiteral("Code")))
                fault->faultCode = code12(*code);
            if (const XmlElement* reason = element->child(ns, QStringLiteral("Reason")))
                fault->faultString = reason12(*reason);
        }
        const XmlElement* detail = element->child(QString(), QStringLiteral("detail"));
        if (!detail)
            detail = element->child(SoapNamespaces::Envelope12, QStringLiteral("Detail"));
        if (detail)
            fault->faultDetail = detailText(*detail);
        // Callers show this text, so a fault without one gets a general sentence.
        if (fault->faultString.isEmpty())
            fault->faultString = QStringLiteral("The server reported a failure.");
        return true;
    }
    return false;
}

// On true only the result has been written, on false only the fault. True with an invalid result
// is a valid outcome: an empty body, a nil value or an absent result child.
bool SoapAnswerReader::read(const QByteArray& body, const WsdlDocument::Operation& operation,
                            QVariant* result, Fault* fault) const {
    XmlElement envelope;
    QString message;
    if (!XmlElement::parse(body, &envelope, &message)) {
        *fault = decodingFault(message);
        return false;
    }
    const XmlElement* soapBody = bodyOf(envelope);
    if (!soapBody) {
        *fault = decodingFault(QStringLiteral("it is not a SOAP envelope."));
        return false;
    }
    if (envelope.ns() != expectedEnvelope(operation.soapVersion)) {
        *fault = versionMismatch(envelope, operation.soapVersion);
        return false;
    }
    // Must come before the first child is taken as the answer: a Fault element would otherwise be
    // reported as an unexpected element, or be decoded as the result when the operation declares
    // no output.
    if (faultOf(envelope, fault))
        return false;
    const XmlElement* answer = soapBody->firstChild();
    if (!answer) {
        // A one-way answer or an empty body: no result.
        *result = QVariant();
        return true;
    }
    // There is no declaration to check against, so the value follows the element's own shape.
    if (!operation.hasOutput) {
        *result = decode(*answer, nullptr, 0);
        return true;
    }
    const WsdlDocument::Element& output = m_document.resolve(operation.output);
    if (answer->name() != output.name.name || answer->ns() != output.name.ns) {
        *fault =
            decodingFault(QStringLiteral("expected the element \"%1\" in namespace \"%2\", "
                                         "found \"%3\" in namespace \"%4\".")
                              .arg(output.name.name, output.name.ns, answer->name(), answer->ns()));
        return false;
    }
    const WsdlDocument::Type* type = m_document.typeOf(output);
    // A simple or unknown type has no children to unwrap, so the answer element itself is decoded.
    if (!type || !type->complex) {
        *result = decode(*answer, &output, 0);
        return true;
    }
    const QList<WsdlDocument::Element> children = m_document.childrenOf(type);
    // With one child "GetNameResult" the caller gets its value directly and not a Record with a
    // single field. With two children it gets a Record of both. A single repeated child is left to
    // decodeComplex(), which returns the list of its items.
    if (children.size() == 1 && !children.first().repeated()) {
        // The wrapped result: the value of the one "...Result" child, none when absent.
        const WsdlDocument::Element& declaration = m_document.resolve(children.first());
        const XmlElement* child = answer->child(children.first().name.ns, declaration.name.name);
        *result = child ? decode(*child, &children.first(), 1) : QVariant();
        return true;
    }
    *result = decode(*answer, &output, 0);
    return true;
}

QVariant SoapAnswerReader::decode(const XmlElement& element,
                                  const WsdlDocument::Element* declaration, int depth) const {
    // Nil is tested before the type, so a nil number or date becomes an invalid QVariant and its
    // empty text is never converted.
    if (depth > kMaxDepth || isNil(element))
        return {};
    // Comes before the declaration is looked at, so an element holding a schema and a diffgram is
    // read as tables whatever type it was declared with.
    if (DataSetReader::isDataSet(element))
        return DataSetReader::read(element);
    if (!declaration)
        return decodeByShape(element, depth);
    const QString builtin = m_document.builtinTypeOf(*declaration);
    if (!builtin.isEmpty()) {
        // An anyType with child elements has no single text to convert. Without children it goes
        // through fromText() like the other built-in types.
        if (element.hasChildren() && builtin == QLatin1String("anyType"))
            return decodeByShape(element, depth);
        return SoapValues::fromText(element.text(), builtin);
    }
    return decodeComplex(element, m_document.typeOf(*declaration), depth);
}

QVariant SoapAnswerReader::decodeComplex(const XmlElement& element, const WsdlDocument::Type* type,
                                         int depth) const {
    const QList<WsdlDocument::Element> children = m_document.childrenOf(type);
    // An array type (ArrayOfString, ArrayOfOrganization...): its one repeated child.
    if (children.size() == 1 && children.first().repeated()) {
        // Items are matched by local name alone, and children with other names are skipped. An
        // element without items gives an empty list, not an invalid value, and a nil item keeps
        // its place in the list as an invalid QVariant.
        QVariantList items;
        const WsdlDocument::Element& item = children.first();
        const QString itemName = m_document.resolve(item).name.name;
        for (const XmlElement& child : element.children())
            if (child.name() == itemName)
                items.append(decode(child, &item, depth + 1));
        return items;
    }
    // Repeated elements gather in lists of their own, set into the record once at the end:
    // appending to a list the record holds would copy it for every element.
    Record record;
    QHash<QString, QVariantList> lists;
    // These pointers lead into the local children list, which must stay unchanged for as long as
    // the map is used.
    QHash<QString, const WsdlDocument::Element*> declarations;
    for (const WsdlDocument::Element& child : children) {
        const QString name = m_document.resolve(child).name.name;
        declarations.insert(name, &child); // the last declaration of a name wins
        // The list exists from the start, so a repeated field is present and empty when no element
        // arrives. A single field that is absent is not set at all.
        if (child.repeated()) {
            record.set(name, QVariantList());
            lists.insert(name, QVariantList());
        }
    }
    for (const XmlElement& child : element.children()) {
        // An undeclared child gives a null pointer here; it is not dropped but decoded by its
        // shape and stored as a plain field.
        const WsdlDocument::Element* declaration = declarations.value(child.name());
        const QVariant value = decode(child, declaration, depth + 1);
        if (declaration && declaration->repeated())
            lists[child.name()].append(value);
        else
            record.set(child.name(), value);
    }
    for (auto it = lists.begin(); it != lists.end(); ++it)
        record.set(it.key(), std::move(it.value()));
    return QVariant::fromValue(record);
}

// No conversion takes place without a declaration: "42" stays a text. One element of a name gives
// a plain value and two give a list, so the same field can differ in kind from one answer to the
// next.
QVariant SoapAnswerReader::decodeByShape(const XmlElement& element, int depth) const {
    if (!element.hasChildren())
        return element.text();
    // A second element of one name makes the field a list, gathered apart and set once.
    Record record;
    QHash<QString, QVariantList> lists;
    for (const XmlElement& child : element.children()) {
        QVariant value = decode(child, nullptr, depth + 1);
        if (!record.contains(child.name())) {
            record.set(child.name(), value);
            continue;
        }
        // The second element of a name starts the list with the value already in the record. For
        // the children a=1, b=2, a=3 the record holds a=1 until the loop below replaces it with
        // the list of 1 and 3.
        auto list = lists.find(child.name());
        if (list == lists.end())
            list = lists.insert(child.name(), QVariantList{record.value(child.name())});
        list->append(std::move(value));
    }
    for (auto it = lists.begin(); it != lists.end(); ++it)
        record.set(it.key(), std::move(it.value()));
    return QVariant::fromValue(record);
}
