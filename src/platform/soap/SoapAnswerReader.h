#pragma once

#include <QByteArray>
#include <QVariant>

#include "platform/remoting/Fault.h"
#include "platform/soap/WsdlDocument.h"

class XmlElement;

// Reads the answer of a document/literal call. The body's element is the operation's
// output element; when that declares one child (the usual "...Result"), the call's result
// is that child's value, else a Record of its children. Values follow the schema: simple
// types become numbers, Booleans, dates or texts, complex types Records, repeated elements
// and array types lists, .NET data sets their tables of rows. A SOAP Fault, malformed XML
// or an answer that is not the operation's gives a fault with a readable message.
class SoapAnswerReader {
public:
    explicit SoapAnswerReader(const WsdlDocument& document);

    bool read(const QByteArray& body, const WsdlDocument::Operation& operation, QVariant* result,
              Fault* fault) const;

    // A SOAP Fault in a body, if there is one. A server's fault code is always qualified
    // (an unprefixed one takes "soap:"); a SOAP 1.2 code keeps its subcodes after dots
    // ("soap:Sender.app:Expired"), and its reason is the English text of several.
    static bool readFault(const QByteArray& body, Fault* fault);
    // The same for the answer of a call in SOAP soapVersion (11 or 12): an answer in the
    // other version is a version mismatch ("Client.VersionMismatch").
    static bool readFault(const QByteArray& body, int soapVersion, Fault* fault);
    static bool faultOf(const XmlElement& envelope, Fault* fault);

    // One element's value; a null declaration decodes by the element's own shape.
    QVariant decode(const XmlElement& element, const WsdlDocument::Element* declaration,
                    int depth) const;

private:
    QVariant decodeComplex(const XmlElement& element, const WsdlDocument::Type* type,
                           int depth) const;
    QVariant decodeByShape(const XmlElement& element, int depth) const;

    const WsdlDocument& m_document;
};
