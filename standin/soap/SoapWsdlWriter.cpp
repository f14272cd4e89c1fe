/*
 * Writes a service description as a WSDL document with document/literal bindings. The sections
 * refer to each other by name: ports name bindings, bindings name the one port type, its
 * operations name messages, and messages name schema elements. Those names are built separately in
 * each section from the service and operation names plus fixed suffixes, so a suffix changed in
 * one place must be changed wherever it is referred to. The address appears only in the ports.
 */
#include "soap/SoapWsdlWriter.h"

#include <QXmlStreamWriter>

#include "platform/soap/SoapNamespaces.h"
#include "soap/SoapServiceDescription.h"

namespace {
const QString kDataSet = QStringLiteral("DataSet");

// The writer accepts attributes only directly after an element is opened, so they all come before
// any nested content. A plain s:int gets minOccurs 1 and maxOccurs 1, a repeated one 0 and
// unbounded.
void writeField(QXmlStreamWriter& xml, const SoapField& field) {
    xml.writeStartElement(SoapNamespaces::XmlSchema, QStringLiteral("element"));
    xml.writeAttribute(QStringLiteral("minOccurs"),
                       field.required() ? QStringLiteral("1") : QStringLiteral("0"));
    xml.writeAttribute(QStringLiteral("maxOccurs"),
                       field.repeated ? QStringLiteral("unbounded") : QStringLiteral("1"));
    xml.writeAttribute(QStringLiteral("name"), field.name);
    // A data set has no named type. It is declared in place as a schema element followed by
    // arbitrary content, which fits an inline schema with its diffgram.
    if (field.type == kDataSet) {
        xml.writeStartElement(SoapNamespaces::XmlSchema, QStringLiteral("complexType"));
        xml.writeStartElement(SoapNamespaces::XmlSchema, QStringLiteral("sequence"));
        xml.writeEmptyElement(SoapNamespaces::XmlSchema, QStringLiteral("element"));
        xml.writeAttribute(QStringLiteral("ref"), QStringLiteral("s:schema"));
        xml.writeEmptyElement(SoapNamespaces::XmlSchema, QStringLiteral("any"));
        // The empty elements above close themselves, so these two ends close the sequence and the
        // complex type. The field's own element is closed after the branch.
        xml.writeEndElement();
        xml.writeEndElement();
    } else {
        xml.writeAttribute(QStringLiteral("type"), field.type);
    }
    xml.writeEndElement();
}

// Without fields the complex type stays empty, which declares an element with no children, as for
// an operation without inputs.
void writeWrapper(QXmlStreamWriter& xml, const QString& name, const QList<SoapField>& fields) {
    xml.writeStartElement(SoapNamespaces::XmlSchema, QStringLiteral("element"));
    xml.writeAttribute(QStringLiteral("name"), name);
    xml.writeStartElement(SoapNamespaces::XmlSchema, QStringLiteral("complexType"));
    if (!fields.isEmpty()) {
        xml.writeStartElement(SoapNamespaces::XmlSchema, QStringLiteral("sequence"));
        for (const SoapField& field : fields)
            writeField(xml, field);
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndElement();
}

// The name suffix and binding namespace of each port the service offers.
QList<std::pair<QString, QString>> offeredPorts(const SoapServiceDescription& service) {
    // Bindings and ports are both written from this list, so each port finds a binding with the
    // same suffix.
    QList<std::pair<QString, QString>> ports;
    if (service.soapVersions.contains(11))
        ports.append({QStringLiteral("Soap"), SoapNamespaces::WsdlSoap11});
    if (service.soapVersions.contains(12))
        ports.append({QStringLiteral("Soap12"), SoapNamespaces::WsdlSoap12});
    return ports;
}

void writeBinding(QXmlStreamWriter& xml, const SoapServiceDescription& service,
                  const QString& suffix, const QString& soapNs) {
    xml.writeStartElement(SoapNamespaces::Wsdl, QStringLiteral("binding"));
    xml.writeAttribute(QStringLiteral("name"), service.serviceName + suffix);
    // Always the suffix "Soap", whatever the binding's own: for a service MyNotes, both
    // MyNotesSoap and MyNotesSoap12 implement the single port type MyNotesSoap.
    xml.writeAttribute(QStringLiteral("type"),
                       QStringLiteral("tns:") + service.serviceName + QStringLiteral("Soap"));
    // The namespace passed in decides whether the SOAP 1.1 or 1.2 extension elements are written.
    // Everything else in the binding is the same for both.
    xml.writeEmptyElement(soapNs, QStringLiteral("binding"));
    xml.writeAttribute(QStringLiteral("transport"),
                       QStringLiteral("http://schemas.xmlsoap.org/soap/http"));
    for (const SoapOperation& operation : service.operations) {
        xml.writeStartElement(SoapNamespaces::Wsdl, QStringLiteral("operation"));
        xml.writeAttribute(QStringLiteral("name"), operation.name);
        xml.writeEmptyElement(soapNs, QStringLiteral("operation"));
        // Must stay the same concatenation that the dispatcher compares the request's action with,
        // or clients following this document would be refused.
        xml.writeAttribute(QStringLiteral("soapAction"), service.targetNamespace + operation.name);
        xml.writeAttribute(QStringLiteral("style"), QStringLiteral("document"));
        for (const char* direction : {"input", "output"}) {
            xml.writeStartElement(SoapNamespaces::Wsdl, QString::fromLatin1(direction));
            xml.writeEmptyElement(soapNs, QStringLiteral("body"));
            xml.writeAttribute(QStringLiteral("use"), QStringLiteral("literal"));
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
}
} // namespace

QByteArray SoapWsdlWriter::write(const SoapServiceDescription& service, const QString& address) {
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    // Namespaces written before the first element are declared on the root. The prefixes "s" and
    // "tns" must stay as they are, because type names such as "s:int" and "tns:Note" are written
    // as plain attribute text that the writer does not adjust.
    xml.writeNamespace(SoapNamespaces::WsdlSoap11, QStringLiteral("soap"));
    xml.writeNamespace(service.targetNamespace, QStringLiteral("tns"));
    xml.writeNamespace(SoapNamespaces::XmlSchema, QStringLiteral("s"));
    xml.writeNamespace(SoapNamespaces::WsdlSoap12, QStringLiteral("soap12"));
    xml.writeNamespace(SoapNamespaces::Wsdl, QStringLiteral("wsdl"));
    xml.writeStartElement(SoapNamespaces::Wsdl, QStringLiteral("definitions"));
    xml.writeAttribute(QStringLiteral("targetNamespace"), service.targetNamespace);

    xml.writeStartElement(SoapNamespaces::Wsdl, QStringLiteral("types"));
    xml.writeStartElement(SoapNamespaces::XmlSchema, QStringLiteral("schema"));
    xml.writeAttribute(QStringLiteral("elementFormDefault"), QStringLiteral("qualified"));
    xml.writeAttribute(QStringLiteral("targetNamespace"), service.targetNamespace);
    bool usesDataSet = false;
    for (const SoapOperation& operation : service.operations)
        usesDataSet = usesDataSet || operation.resultType == kDataSet;
    // The data set declaration refers to s:schema, an element of the XML Schema namespace itself,
    // and a schema must import a foreign namespace before referring to its components.
    if (usesDataSet) {
        xml.writeEmptyElement(SoapNamespaces::XmlSchema, QStringLiteral("import"));
        xml.writeAttribute(QStringLiteral("namespace"), SoapNamespaces::XmlSchema);
    }
    for (const SoapOperation& operation : service.operations) {
        // The request element bears the operation's bare name, by which the dispatcher finds the
        // operation.
        writeWrapper(xml, operation.name, operation.inputs);
        QList<SoapField> output;
        // These names match the answer the dispatcher writes: GetNotes gives GetNotesResponse
        // holding GetNotesResult. With no result type the list stays empty, and so does the
        // response element.
        if (!operation.resultType.isEmpty())
            output.append({operation.name + QStringLiteral("Result"), operation.resultType});
        writeWrapper(xml, operation.name + QStringLiteral("Response"), output);
    }
    for (const SoapComplexType& type : service.types) {
        xml.writeStartElement(SoapNamespaces::XmlSchema, QStringLiteral("complexType"));
        xml.writeAttribute(QStringLiteral("name"), type.name);
        xml.writeStartElement(SoapNamespaces::XmlSchema, QStringLiteral("sequence"));
        for (const SoapField& field : type.fields)
            writeField(xml, field);
        xml.writeEndElement();
        xml.writeEndElement();
    }
    // Closes the schema, then the types section.
    xml.writeEndElement();
    xml.writeEndElement();

    for (const SoapOperation& operation : service.operations) {
        // Each operation gets two messages: for GetNotes, GetNotesSoapIn points to tns:GetNotes
        // and GetNotesSoapOut to tns:GetNotesResponse. Both SOAP versions share them, so the
        // suffixes carry no version.
        for (const auto& [suffix, element] :
             {std::pair{QStringLiteral("SoapIn"), operation.name},
              std::pair{QStringLiteral("SoapOut"), operation.name + QStringLiteral("Response")}}) {
            xml.writeStartElement(SoapNamespaces::Wsdl, QStringLiteral("message"));
            xml.writeAttribute(QStringLiteral("name"), operation.name + suffix);
            xml.writeEmptyElement(SoapNamespaces::Wsdl, QStringLiteral("part"));
            xml.writeAttribute(QStringLiteral("name"), QStringLiteral("parameters"));
            xml.writeAttribute(QStringLiteral("element"), QStringLiteral("tns:") + element);
            xml.writeEndElement();
        }
    }

    xml.writeStartElement(SoapNamespaces::Wsdl, QStringLiteral("portType"));
    // This name is what each binding's type attribute refers to.
    xml.writeAttribute(QStringLiteral("name"), service.serviceName + QStringLiteral("Soap"));
    for (const SoapOperation& operation : service.operations) {
        xml.writeStartElement(SoapNamespaces::Wsdl, QStringLiteral("operation"));
        xml.writeAttribute(QStringLiteral("name"), operation.name);
        xml.writeEmptyElement(SoapNamespaces::Wsdl, QStringLiteral("input"));
        xml.writeAttribute(QStringLiteral("message"),
                           QStringLiteral("tns:") + operation.name + QStringLiteral("SoapIn"));
        xml.writeEmptyElement(SoapNamespaces::Wsdl, QStringLiteral("output"));
        xml.writeAttribute(QStringLiteral("message"),
                           QStringLiteral("tns:") + operation.name + QStringLiteral("SoapOut"));
        xml.writeEndElement();
    }
    xml.writeEndElement();

    // If the service lists neither version, this is empty, and the document then has no bindings
    // and a service element without ports.
    const QList<std::pair<QString, QString>> ports = offeredPorts(service);
    for (const auto& [suffix, soapNs] : ports)
        writeBinding(xml, service, suffix, soapNs);

    xml.writeStartElement(SoapNamespaces::Wsdl, QStringLiteral("service"));
    xml.writeAttribute(QStringLiteral("name"), service.serviceName);
    for (const auto& [suffix, soapNs] : ports) {
        xml.writeStartElement(SoapNamespaces::Wsdl, QStringLiteral("port"));
        xml.writeAttribute(QStringLiteral("name"), service.serviceName + suffix);
        xml.writeAttribute(QStringLiteral("binding"),
                           QStringLiteral("tns:") + service.serviceName + suffix);
        // All ports carry the same address, since one POST route serves both versions and tells
        // them apart by the request itself.
        xml.writeEmptyElement(soapNs, QStringLiteral("address"));
        xml.writeAttribute(QStringLiteral("location"), address);
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return out;
}
