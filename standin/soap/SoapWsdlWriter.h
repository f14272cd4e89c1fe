#pragma once

#include <QByteArray>
#include <QString>

struct SoapServiceDescription;

// Writes the WSDL 1.1 document of a stand-in service the way .NET web services publish
// theirs: one qualified schema, wrapper elements per operation, SOAP 1.1 and 1.2 bindings
// and ports at the given address.
class SoapWsdlWriter {
public:
    static QByteArray write(const SoapServiceDescription& service, const QString& address);
};
