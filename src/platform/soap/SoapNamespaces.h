/*
 * Shared constants by which the readers recognise elements and the writer names them. They are
 * compared as whole strings, so each must match its standard to the character.
 */
#pragma once

#include <QString>

// The namespace URIs the SOAP client reads and writes.
namespace SoapNamespaces {
inline const QString Wsdl = QStringLiteral("http://schemas.xmlsoap.org/wsdl/");
inline const QString WsdlSoap11 = QStringLiteral("http://schemas.xmlsoap.org/wsdl/soap/");
inline const QString WsdlSoap12 = QStringLiteral("http://schemas.xmlsoap.org/wsdl/soap12/");
// Which of the two envelope namespaces the root element has is what tells an answer's SOAP
// version. Note that this one ends in a slash and Envelope12 does not.
inline const QString Envelope11 = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
inline const QString Envelope12 = QStringLiteral("http://www.w3.org/2003/05/soap-envelope");
inline const QString XmlSchema = QStringLiteral("http://www.w3.org/2001/XMLSchema");
inline const QString XmlSchemaInstance =
    QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");
inline const QString DiffGram = QStringLiteral("urn:schemas-microsoft-com:xml-diffgram-v1");
inline const QString MsData = QStringLiteral("urn:schemas-microsoft-com:xml-msdata");
} // namespace SoapNamespaces
