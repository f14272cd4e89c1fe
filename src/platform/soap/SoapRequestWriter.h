#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariantList>

#include "platform/soap/WsdlDocument.h"

class QXmlStreamWriter;

// Writes the SOAP envelope of a document/literal call in the version of the operation's
// binding (1.1 or 1.2), with the media type and headers of that version: positional
// arguments bind to the
// input element's children in the description's order; records fill complex children by
// field name, lists repeat a repeated element or fill an array type.
class SoapRequestWriter {
public:
    explicit SoapRequestWriter(const WsdlDocument& document);

    QByteArray write(const WsdlDocument::Operation& operation, const QVariantList& arguments);

    static const QString& envelopeNamespace(const WsdlDocument::Operation& operation);
    static QByteArray contentType(const WsdlDocument::Operation& operation);
    static QList<QPair<QByteArray, QByteArray>> headers(const WsdlDocument::Operation& operation);

    // The text form of a simple value as XML Schema writes it.
    static QString simpleText(const QVariant& value);

private:
    static QByteArray quotedAction(const WsdlDocument::Operation& operation);
    void writeElement(QXmlStreamWriter& xml, const WsdlDocument::Element& element,
                      const QVariant& value, int depth);
    void writeContent(QXmlStreamWriter& xml, const WsdlDocument::Type* type, const QVariant& value,
                      int depth);

    const WsdlDocument& m_document;
};
