/*
 * Advances a stream reader to the root element and words its errors, refusing a document type
 * declaration on the way.
 */
#include "platform/soap/XmlReading.h"

#include <QXmlStreamReader>

namespace XmlReading {

bool toRootElement(QXmlStreamReader& reader, QString* error) {
    QString message = QStringLiteral("The document is empty.");
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement)
            return true;
        if (token == QXmlStreamReader::DTD) {
            message = QStringLiteral("The document carries a document type declaration.");
            // Raising the error puts the reader itself into a failed state, so a caller cannot
            // read on. It counts as a custom error, which keeps the check below from replacing
            // this message with a well-formedness one.
            reader.raiseError(message);
            break;
        }
    }
    // Running out before any element is an empty document, not a broken one.
    if (reader.hasError() && reader.error() != QXmlStreamReader::CustomError &&
        reader.error() != QXmlStreamReader::PrematureEndOfDocumentError)
        message = describeError(reader);
    if (error)
        *error = message;
    return false;
}

QString describeError(const QXmlStreamReader& reader) {
    return QStringLiteral("The document is not well-formed XML (line %1: %2).")
        .arg(reader.lineNumber())
        .arg(reader.errorString());
}

} // namespace XmlReading
