#pragma once

#include "soap/SoapServiceDescription.h"

class StandinServer;

// Serves stand-in SOAP services: "GET PATH?WSDL" answers the description with its ports at
// the address the client used, "POST PATH" dispatches the SOAP 1.1 request to the
// operation's handler by the body's element (checked against the SOAPAction header) and
// writes the answer or a SOAP fault (HTTP 500).
//
// Adding a service:
//     SoapServiceDescription notes;
//     notes.path = QStringLiteral("/members/Tools/MyNotesWeb/MyNotes.asmx");
//     notes.serviceName = QStringLiteral("MyNotes");
//     notes.targetNamespace = QStringLiteral("http://example.test/notes/");
//     notes.authorize = MemberDirectory::signedInMember(server);
//     notes.operations.append({QStringLiteral("GetNotes"), {{QStringLiteral("memberId"),
//         QStringLiteral("s:int")}}, QStringLiteral("DataSet"), [](const SoapCall& call) {
//             return SoapAnswer::dataSet({{QStringLiteral("Table1"), QJsonArray{...}}});
//         }});
//     SoapServiceModule::addService(server, notes);
class SoapServiceModule {
public:
    static void addService(StandinServer& server, const SoapServiceDescription& service);

    // The SOAP 1.1 envelope of an answer or a fault, as the module writes it.
    static QByteArray envelope(const QByteArray& bodyContent);
    static QByteArray faultEnvelope(const QString& code, const QString& text,
                                    const QString& detail = {});
};
