#pragma once

#include <QByteArray>
#include <QString>
#include <QVariantList>

#include "platform/soap/WsdlDocument.h"

class QXmlStreamWriter;

// Writes the SOAP 1.1 envelope of a document/literal call: positional arguments bind to the
// input element's children in the description's order; records fill complex children by
// field name, lists repeat a repeated element or fill an array type.
class SoapRequestWriter {
public:
    explicit SoapRequestWriter(const WsdlDocument& document);

    QByteArray write(const WsdlDocument::Operation& operation, const QVariantList& arguments);

    // The text form of a simple value as XML Schema writes it.
    static QString simpleText(const QVariant& value);

private:
    void writeElement(QXmlStreamWriter& xml, const WsdlDocument::Element& element,
                      const QVariant& value, int depth);
    void writeContent(QXmlStreamWriter& xml, const WsdlDocument::Type* type, const QVariant& value,
                      int depth);

    const WsdlDocument& m_document;
};
