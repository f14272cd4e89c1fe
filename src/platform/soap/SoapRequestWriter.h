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
// field name, lists repeat a repeated element or fill an array type. An element without a
// value is left out when optional and sent as nil when nillable. SOAP 1.2 names the action
// in the media type, unless the operation has none.
class SoapRequestWriter {
public:
    explicit SoapRequestWriter(const WsdlDocument& document);

    // Empty, with a readable message in error, when a required element that is not nillable
    // has no value (a null argument, or a record without the field): nil is not a value such
    // an element takes, so a server could only refuse the call. Arguments past the end of the
    // list are left out.
    QByteArray write(const WsdlDocument::Operation& operation, const QVariantList& arguments,
                     QString* error = nullptr);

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
    QString m_error;
};
