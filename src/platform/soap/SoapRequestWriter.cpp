/*
 * Builds the XML envelope of a call and the HTTP header values that go with it. write() opens the
 * envelope, then writeElement() and writeContent() call each other down the schema and pick the
 * matching values. The first problem is kept in m_error while writing goes on; write() looks at it
 * at the end and then returns an empty body in place of a partial one. As m_error belongs to the
 * object, one writer must not run two calls at once. contentType(), headers() and write() must get
 * the same operation, since its SOAP version shapes all three.
 */
#include "platform/soap/SoapRequestWriter.h"

#include <QDateTime>
#include <QXmlStreamWriter>
#include <cmath>

#include "platform/amf/Record.h"
#include "platform/soap/SoapNamespaces.h"
#include "platform/soap/SoapValues.h"

namespace {
// Bounds the mutual recursion of writeElement() and writeContent(); each nested element adds one.
constexpr int kMaxDepth = 64;

// A null QString still counts as a value and is sent as an empty element. Other null values, such
// as a null QDateTime, count as missing.
bool isNone(const QVariant& value) {
    return !value.isValid() || (value.isNull() && value.metaType().id() != QMetaType::QString);
}

// A field the value does not have comes back invalid, so writeElement() treats it like one that
// was set to nothing.
QVariant fieldOf(const QVariant& value, const QString& name) {
    if (Record::isRecord(value))
        return Record::from(value).value(name);
    if (value.metaType().id() == QMetaType::QVariantMap)
        return value.toMap().value(name);
    return {};
}

bool isStructured(const QVariant& value) {
    return Record::isRecord(value) || value.metaType().id() == QMetaType::QVariantMap;
}
} // namespace

SoapRequestWriter::SoapRequestWriter(const WsdlDocument& document)
    : m_document(document) {}

const QString& SoapRequestWriter::envelopeNamespace(const WsdlDocument::Operation& operation) {
    return operation.soapVersion == 12 ? SoapNamespaces::Envelope12 : SoapNamespaces::Envelope11;
}

QByteArray SoapRequestWriter::contentType(const WsdlDocument::Operation& operation) {
    if (operation.soapVersion != 12)
        return "text/xml; charset=utf-8";
    // SOAP 1.2 carries the action as a parameter of the media type; without one, it is left
    // out rather than sent empty.
    if (quotedAction(operation) == "\"\"")
        return "application/soap+xml; charset=utf-8";
    return "application/soap+xml; charset=utf-8; action=" + quotedAction(operation);
}

QList<QPair<QByteArray, QByteArray>>
SoapRequestWriter::headers(const WsdlDocument::Operation& operation) {
    // SOAP 1.2 has its action in the content type. SOAP 1.1 gets the header even for an empty
    // action, as two quotes.
    if (operation.soapVersion == 12)
        return {};
    return {{"SOAPAction", quotedAction(operation)}};
}

QByteArray SoapRequestWriter::quotedAction(const WsdlDocument::Operation& operation) {
    QByteArray action = operation.soapAction.toUtf8();
    // A quote or a line break would end the header value early.
    action.replace('"', QByteArray()).replace('\r', QByteArray()).replace('\n', QByteArray());
    return '"' + action + '"';
}

QString SoapRequestWriter::simpleText(const QVariant& value) {
    switch (value.metaType().id()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::Double:
    case QMetaType::Float: {
        const double number = value.toDouble();
        // XML Schema spells these values NaN, INF and -INF, while QString::number() would give
        // "nan" and "inf".
        if (std::isnan(number))
            return QStringLiteral("NaN");
        if (std::isinf(number))
            return number > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
        // Whole numbers go without a fraction, so integer elements accept them.
        if (number == std::floor(number) && std::fabs(number) < 1e15)
            return QString::number(qint64(number));
        // Seventeen significant digits bring back the same double when read, though 0.1 then goes
        // out as 0.10000000000000001. Whole numbers below 1e15 have left above, where the cast to
        // qint64 is exact: 3.0 goes out as "3".
        return QString::number(number, 'g', 17);
    }
    case QMetaType::QDateTime:
        // Sent in UTC, so the server needs no knowledge of the local zone: 12:00 at two hours
        // ahead of UTC becomes 10:00:00.000Z.
        return value.toDateTime().toUTC().toString(Qt::ISODateWithMs);
    case QMetaType::QDate:
        return value.toDate().toString(Qt::ISODate);
    case QMetaType::QByteArray:
        return QString::fromLatin1(value.toByteArray().toBase64());
    default:
        return value.toString();
    }
}

QByteArray SoapRequestWriter::write(const WsdlDocument::Operation& operation,
                                    const QVariantList& arguments, QString* error) {
    m_error.clear();
    QByteArray body;
    QXmlStreamWriter xml(&body);
    const QString& envelopeNs = envelopeNamespace(operation);
    xml.writeStartDocument();
    // Namespaces written before any element is open are declared on the next one, the Envelope.
    // The elements inside then share these prefixes and need no declarations of their own.
    xml.writeNamespace(envelopeNs, QStringLiteral("soap"));
    xml.writeNamespace(SoapNamespaces::XmlSchemaInstance, QStringLiteral("xsi"));
    xml.writeNamespace(SoapNamespaces::XmlSchema, QStringLiteral("xsd"));
    // XML does not allow a prefix to be bound to an empty namespace.
    if (!m_document.targetNamespace().isEmpty())
        xml.writeNamespace(m_document.targetNamespace(), QStringLiteral("tns"));
    xml.writeStartElement(envelopeNs, QStringLiteral("Envelope"));
    xml.writeStartElement(envelopeNs, QStringLiteral("Body"));

    // One message part (the wrapper element) takes all positional arguments; several
    // parts take one argument each.
    if (operation.inputs.size() == 1) {
        const WsdlDocument::Element& wrapper = m_document.resolve(operation.inputs.first());
        const WsdlDocument::Type* type = m_document.typeOf(wrapper);
        xml.writeStartElement(wrapper.name.ns, wrapper.name.name);
        if (type && type->complex) {
            // Arguments match children by position. To pass over an optional child in the middle,
            // the caller gives an invalid QVariant in its place.
            const QList<WsdlDocument::Element> children = m_document.childrenOf(type);
            // Arguments past the end of the list are left out, as servers take them.
            for (qsizetype i = 0; i < children.size() && i < arguments.size(); ++i)
                writeElement(xml, children.at(i), arguments.at(i), 1);
        } else if (!arguments.isEmpty()) {
            xml.writeCharacters(simpleText(arguments.first()));
        }
        xml.writeEndElement();
    } else {
        for (qsizetype i = 0; i < operation.inputs.size() && i < arguments.size(); ++i)
            writeElement(xml, operation.inputs.at(i), arguments.at(i), 0);
    }
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    if (!m_error.isEmpty()) {
        if (error)
            *error = QStringLiteral("The call %1 was not sent: %2").arg(operation.name, m_error);
        return {};
    }
    if (error)
        error->clear();
    return body;
}

void SoapRequestWriter::writeElement(QXmlStreamWriter& xml, const WsdlDocument::Element& element,
                                     const QVariant& value, int depth) {
    // An element may be a reference to another declaration. Its name, namespace and type then come
    // from that declaration, while minOccurs and maxOccurs are those of the place where it is
    // used.
    const WsdlDocument::Element& declaration = m_document.resolve(element);
    const QString ns = element.ref.isEmpty() ? element.name.ns : declaration.name.ns;
    const QString name = element.ref.isEmpty() ? element.name.name : declaration.name.name;
    if (isNone(value)) {
        // An optional element is left out, a nillable one sent as nil; a required one that
        // may not be nil cannot be sent at all.
        if (element.minOccurs == 0)
            return;
        if (!element.nillable && !declaration.nillable) {
            if (m_error.isEmpty())
                m_error = QStringLiteral("\"%1\" needs a value.").arg(name);
            return;
        }
        xml.writeStartElement(ns, name);
        xml.writeAttribute(SoapNamespaces::XmlSchemaInstance, QStringLiteral("nil"),
                           QStringLiteral("true"));
        xml.writeEndElement();
        return;
    }
    if (element.repeated() && value.metaType().id() == QMetaType::QVariantList) {
        // Each item is written through a copy that no longer repeats, so an item that is itself a
        // list goes to writeContent() as one value and is not spread out again. The depth stays
        // the same because the items are siblings.
        WsdlDocument::Element single = element;
        single.maxOccurs = 1;
        for (const QVariant& item : value.toList())
            writeElement(xml, single, item, depth);
        return;
    }
    // A value out of its type's range is refused here, as a missing one is, rather than by
    // the server.
    const QString builtin = m_document.builtinTypeOf(declaration);
    // The check runs on the same text that is sent later. Records and maps have no single text and
    // are passed over.
    if (!builtin.isEmpty() && !isStructured(value)) {
        const QString problem = SoapValues::rangeProblem(simpleText(value), builtin);
        if (!problem.isEmpty()) {
            // Only the first problem is kept, so the message names the earliest element that
            // failed.
            if (m_error.isEmpty())
                m_error = QStringLiteral("\"%1\" takes no such value: %2.").arg(name, problem);
            return;
        }
    }
    xml.writeStartElement(ns, name);
    writeContent(xml, m_document.typeOf(declaration), value, depth + 1);
    xml.writeEndElement();
}

void SoapRequestWriter::writeContent(QXmlStreamWriter& xml, const WsdlDocument::Type* type,
                                     const QVariant& value, int depth) {
    if (!type || !type->complex || depth > kMaxDepth) {
        xml.writeCharacters(simpleText(value));
        return;
    }
    const QList<WsdlDocument::Element> children = m_document.childrenOf(type);
    if (value.metaType().id() == QMetaType::QVariantList) {
        // An array type: one repeated child takes the items.
        for (const WsdlDocument::Element& child : children) {
            if (child.repeated()) {
                writeElement(xml, child, value, depth);
                return;
            }
        }
        return;
    }
    if (isStructured(value)) {
        // The loop follows the schema and not the value, which gives the children the order a
        // sequence demands. Fields the schema does not know are left out without an error.
        for (const WsdlDocument::Element& child : children)
            writeElement(xml, child, fieldOf(value, m_document.resolve(child).name.name), depth);
        return;
    }
    // A plain value given for a complex type goes out as the element's text.
    xml.writeCharacters(simpleText(value));
}
