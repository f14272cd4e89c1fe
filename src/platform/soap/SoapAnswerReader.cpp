#include "platform/soap/SoapAnswerReader.h"

#include <QSet>

#include "platform/amf/Record.h"
#include "platform/soap/DataSetReader.h"
#include "platform/soap/SoapNamespaces.h"
#include "platform/soap/SoapValues.h"
#include "platform/soap/XmlElement.h"

namespace {
constexpr int kMaxDepth = 128;

const XmlElement* bodyOf(const XmlElement& envelope) {
    for (const QString& ns : {SoapNamespaces::Envelope11, SoapNamespaces::Envelope12})
        if (envelope.is(ns, QStringLiteral("Envelope")))
            return envelope.child(ns, QStringLiteral("Body"));
    return nullptr;
}

bool isNil(const XmlElement& element) {
    const QString nil =
        element.attributeNs(SoapNamespaces::XmlSchemaInstance, QStringLiteral("nil"));
    return nil == QLatin1String("true") || nil == QLatin1String("1");
}

// The text of a fault part, SOAP 1.1 (unqualified) or 1.2 (qualified, nested).
QString faultText(const XmlElement& fault, const char* name11, const char* name12) {
    if (const XmlElement* part = fault.child(QString(), QString::fromLatin1(name11)))
        return part->text().trimmed();
    if (const XmlElement* part =
            fault.child(SoapNamespaces::Envelope12, QString::fromLatin1(name12))) {
        if (part->hasChildren()) {
            const XmlElement* inner = part->firstChild();
            return inner->text().trimmed();
        }
        return part->text().trimmed();
    }
    return {};
}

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

bool SoapAnswerReader::readFault(const QByteArray& body, Fault* fault) {
    XmlElement envelope;
    return XmlElement::parse(body, &envelope, nullptr) && faultOf(envelope, fault);
}

bool SoapAnswerReader::faultOf(const XmlElement& envelope, Fault* fault) {
    const XmlElement* soapBody = bodyOf(envelope);
    if (!soapBody)
        return false;
    for (const QString& ns : {SoapNamespaces::Envelope11, SoapNamespaces::Envelope12}) {
        const XmlElement* element = soapBody->child(ns, QStringLiteral("Fault"));
        if (!element)
            continue;
        fault->faultCode = faultText(*element, "faultcode", "Code");
        fault->faultString = faultText(*element, "faultstring", "Reason");
        const XmlElement* detail = element->child(QString(), QStringLiteral("detail"));
        if (!detail)
            detail = element->child(SoapNamespaces::Envelope12, QStringLiteral("Detail"));
        if (detail)
            fault->faultDetail = detailText(*detail);
        if (fault->faultString.isEmpty())
            fault->faultString = QStringLiteral("The server reported a failure.");
        return true;
    }
    return false;
}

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
    if (faultOf(envelope, fault))
        return false;
    const XmlElement* answer = soapBody->firstChild();
    if (!answer) {
        // A one-way answer or an empty body: no result.
        *result = QVariant();
        return true;
    }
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
    if (!type || !type->complex) {
        *result = decode(*answer, &output, 0);
        return true;
    }
    const QList<WsdlDocument::Element> children = m_document.childrenOf(type);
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
    if (depth > kMaxDepth || isNil(element))
        return {};
    if (DataSetReader::isDataSet(element))
        return DataSetReader::read(element);
    if (!declaration)
        return decodeByShape(element, depth);
    const QString builtin = m_document.builtinTypeOf(*declaration);
    if (!builtin.isEmpty()) {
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
        QVariantList items;
        const WsdlDocument::Element& item = children.first();
        const QString itemName = m_document.resolve(item).name.name;
        for (const XmlElement& child : element.children())
            if (child.name() == itemName)
                items.append(decode(child, &item, depth + 1));
        return items;
    }
    Record record;
    for (const WsdlDocument::Element& child : children)
        if (child.repeated())
            record.set(m_document.resolve(child).name.name, QVariantList());
    for (const XmlElement& child : element.children()) {
        const WsdlDocument::Element* declaration = nullptr;
        for (const WsdlDocument::Element& candidate : children)
            if (m_document.resolve(candidate).name.name == child.name())
                declaration = &candidate;
        const QVariant value = decode(child, declaration, depth + 1);
        if (declaration && declaration->repeated()) {
            QVariantList list = record.value(child.name()).toList();
            list.append(value);
            record.set(child.name(), list);
        } else {
            record.set(child.name(), value);
        }
    }
    return QVariant::fromValue(record);
}

QVariant SoapAnswerReader::decodeByShape(const XmlElement& element, int depth) const {
    if (!element.hasChildren())
        return element.text();
    Record record;
    QSet<QString> listed;
    for (const XmlElement& child : element.children()) {
        const QVariant value = decode(child, nullptr, depth + 1);
        if (!record.contains(child.name())) {
            record.set(child.name(), value);
        } else {
            // A second element of one name: the field becomes a list.
            QVariantList list = listed.contains(child.name())
                                    ? record.value(child.name()).toList()
                                    : QVariantList{record.value(child.name())};
            list.append(value);
            listed.insert(child.name());
            record.set(child.name(), list);
        }
    }
    return QVariant::fromValue(record);
}
