#pragma once

#include <QString>

class QXmlStreamReader;

// The one rule set for reading XML from a server, shared by every reader of server XML:
// a document type declaration is refused before anything of the document is used, since
// it only brings entity tricks (entity expansion, external references).
namespace XmlReading {
// Moves the reader to the root element's start. False, with a readable message, on a
// document type declaration, malformed XML before the root, or no root at all.
bool toRootElement(QXmlStreamReader& reader, QString* error = nullptr);
// The reader's well-formedness error as a readable message.
QString describeError(const QXmlStreamReader& reader);
} // namespace XmlReading
