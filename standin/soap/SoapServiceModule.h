#pragma once

#include "soap/SoapServiceDescription.h"

class StandinServer;

// Serves stand-in SOAP services: "GET PATH?WSDL" answers the description with its ports at
// the address the client used, "POST PATH" dispatches a SOAP 1.1 or 1.2 request (whichever
// ports the service offers) to the operation's handler by the body's element (checked
// against the action: the SOAPAction header, or the 1.2 media type's parameter) and writes
// the answer or a SOAP fault in the request's own version.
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

    // The envelope of an answer or a fault, as the module writes it (SOAP 1.1 or 1.2); a
    // SOAP 1.1 code ("soap:Client", "soap:Server") becomes its 1.2 counterpart.
    static QByteArray envelope(const QByteArray& bodyContent, int version = 11);
    static QByteArray faultEnvelope(const QString& code, const QString& text,
                                    const QString& detail = {}, int version = 11);
    static QByteArray contentType(int version);
};
