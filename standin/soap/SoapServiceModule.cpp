/*
 * Registers a GET and a POST route for each service, plus a renderer for injected faults, all
 * sharing one copy of its description. A GET answers with the WSDL or a small page. A POST goes
 * through a chain of checks on envelope, version, headers, element, action, authorization and
 * arguments, and only then reaches the operation's handler. The first check that fails ends the
 * call with a fault, and answers and faults alike are wrapped by the same envelope function.
 */
#include "soap/SoapServiceModule.h"

#include <memory>

#include "StandinServer.h"
#include "platform/soap/SoapNamespaces.h"
#include "soap/SoapFragment.h"
#include "soap/SoapWsdlWriter.h"

namespace {
// The SOAP 1.2 code of a SOAP 1.1 one: Client and Server become Sender and Receiver.
QString code12(const QString& code11) {
    // Only the part after the last colon counts, so "soap:Client" and "Client" are treated alike.
    // The prefix test below also makes a dotted code such as "soap:Client.Input" a Sender.
    const QString local = code11.section(QLatin1Char(':'), -1);
    if (local.startsWith(QLatin1String("Client")))
        return QStringLiteral("soap:Sender");
    if (local == QLatin1String("VersionMismatch") || local == QLatin1String("MustUnderstand"))
        return QStringLiteral("soap:") + local;
    return QStringLiteral("soap:Receiver");
}
// The media type of the request, without its parameters, and its "action" parameter.
QByteArray mediaType(const StandinRequest& request, QByteArray* action = nullptr) {
    const QList<QByteArray> parts = request.header("Content-Type").split(';');
    for (qsizetype i = 1; i < parts.size() && action; ++i) {
        const QByteArray parameter = parts.at(i).trimmed();
        // The name is matched in lower case, but the value is cut from the original text, because
        // actions are later compared with case. Its quotes stay on until unquoted() removes them.
        if (parameter.toLower().startsWith("action="))
            *action = parameter.mid(7);
    }
    return parts.value(0).trimmed().toLower();
}

QString unquoted(const QByteArray& value) {
    QString text = QString::fromUtf8(value).trimmed();
    // The size test keeps a lone quote, which both starts and ends the text, from being cut.
    if (text.size() >= 2 && text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"')))
        text = text.mid(1, text.size() - 2);
    return text;
}

StandinReply faultReply(int version, const QString& code, const QString& text,
                        const QString& detail = {}) {
    StandinReply reply =
        StandinReply::text(SoapServiceModule::faultEnvelope(code, text, detail, version),
                           SoapServiceModule::contentType(version));
    // SOAP 1.2 over HTTP answers the sender's faults with 400.
    reply.status = version == 12 && code12(code) == QLatin1String("soap:Sender") ? 400 : 500;
    return reply;
}

bool asksForWsdl(const StandinRequest& request) {
    // "?wsdl", "?WSDL" and "?wsdl=1" all count, since only the key is compared.
    for (const auto& item : request.query.queryItems())
        if (item.first.compare(QLatin1String("wsdl"), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The order of the checks matters: later steps use the version, body element and operation found
// by earlier ones, and the handler may rely on all of them having passed.
StandinReply answerCall(const SoapServiceDescription& service, const StandinRequest& request) {
    QByteArray actionParameter;
    const bool soap12Media = mediaType(request, &actionParameter) == "application/soap+xml";
    XmlElement envelope;
    QString error;
    // Without a parsed envelope the version is unknown, so the media type decides in which version
    // the fault is written.
    if (!XmlElement::parse(request.body, &envelope, &error))
        return faultReply(soap12Media ? 12 : 11, QStringLiteral("soap:Client"), error);
    int version = 0;
    if (envelope.is(SoapNamespaces::Envelope11, QStringLiteral("Envelope")))
        version = 11;
    else if (envelope.is(SoapNamespaces::Envelope12, QStringLiteral("Envelope")))
        version = 12;
    // Version 0 means neither envelope namespace matched. A known version the service does not
    // list is refused the same way, again answered by media type, as the envelope's version cannot
    // be relied on here.
    if (version == 0 || !service.soapVersions.contains(version))
        return faultReply(soap12Media ? 12 : 11, QStringLiteral("soap:VersionMismatch"),
                          QStringLiteral("The request is not an envelope of a SOAP version "
                                         "this service offers."));
    // Envelope and media type must agree: a 1.2 envelope sent as text/xml is refused, and so is a
    // 1.1 envelope sent as application/soap+xml. From here on, faults use the envelope's version.
    if ((version == 12) != soap12Media)
        return faultReply(version, QStringLiteral("soap:Client"),
                          QStringLiteral("A SOAP %1 request must be sent as %2.")
                              .arg(version == 12 ? QStringLiteral("1.2") : QStringLiteral("1.1"),
                                   QString::fromLatin1(SoapServiceModule::contentType(version))
                                       .section(QLatin1Char(';'), 0, 0)));
    const QString& envelopeNs =
        version == 12 ? SoapNamespaces::Envelope12 : SoapNamespaces::Envelope11;
    // The stand-in understands no header block: one that must be understood fails the call.
    if (const XmlElement* header = envelope.child(envelopeNs, QStringLiteral("Header")))
        for (const XmlElement& block : header->children()) {
            // The attribute counts only in the namespace of the request's own envelope version.
            // Blocks without it are ignored.
            const QString must = block.attributeNs(envelopeNs, QStringLiteral("mustUnderstand"));
            if (must == QLatin1String("1") || must == QLatin1String("true"))
                return faultReply(
                    version, QStringLiteral("soap:MustUnderstand"),
                    QStringLiteral("SOAP header %1 was not understood.").arg(block.name()));
        }
    const XmlElement* body = envelope.child(envelopeNs, QStringLiteral("Body"));
    if (!body || !body->firstChild())
        return faultReply(version, QStringLiteral("soap:Client"),
                          QStringLiteral("The request's envelope has no body."));
    const XmlElement& element = *body->firstChild();
    // Points into the service's operations, which the route's shared description keeps alive
    // during the call.
    const SoapOperation* operation = service.operation(element.name());
    if (!operation || element.ns() != service.targetNamespace)
        return faultReply(version, QStringLiteral("soap:Client"),
                          QStringLiteral("Server did not recognize the request element {%1}%2.")
                              .arg(element.ns(), element.name()));
    // SOAP 1.1 names the action in its own header, which is required; SOAP 1.2 in the
    // media type's optional parameter.
    const bool hasAction = version == 11 || !actionParameter.isEmpty();
    const QString action = unquoted(version == 12 ? actionParameter : request.header("SOAPAction"));
    // The two strings are joined with nothing between them, so the namespace must bring its own
    // separator: "urn:notes:" and "GetNotes" expect "urn:notes:GetNotes".
    if (hasAction && action != service.targetNamespace + operation->name)
        return faultReply(version, QStringLiteral("soap:Client"),
                          QStringLiteral("Server did not recognize the value of HTTP Header "
                                         "SOAPAction: %1.")
                              .arg(action));

    SoapCall call;
    call.request = request;
    call.operation = operation->name;
    call.element = element;
    // Takes every child in document order, including ones the operation does not declare.
    for (const XmlElement& argument : element.children())
        call.arguments.append({argument.name(), argument.text()});
    // Runs after the call is filled in and before the handler, so that a member written by the
    // guard is there when the handler reads the call. The Server code makes a refusal a 500 in
    // both versions.
    if (service.authorize && !service.authorize(request, &call.member))
        return faultReply(version, QStringLiteral("soap:Server"), service.unauthorizedText);
    // A value-typed argument that is nil or no value of its type cannot be read into the
    // operation's parameters, so the call fails before the operation runs (a missing one
    // takes its type's default, as .NET reads it).
    for (const SoapField& input : operation->inputs) {
        // Strings, complex types and repeated fields are not checked here and reach the handler as
        // they were sent.
        if (!input.required())
            continue;
        const XmlElement* argument = nullptr;
        for (const XmlElement& child : element.children())
            if (child.name() == input.name) {
                argument = &child;
                break;
            }
        const bool nil =
            argument && argument->attributeNs(SoapNamespaces::XmlSchemaInstance,
                                              QStringLiteral("nil")) == QLatin1String("true");
        if (!argument)
            continue;
        // An empty element fails as well, since "" is no number, boolean or date. The required
        // types all start with "s:", so mid(2) shows "s:int" as "int".
        if (nil || !input.accepts(argument->text()))
            return faultReply(version, QStringLiteral("soap:Client"),
                              QStringLiteral("Server was unable to read request. ---> The "
                                             "argument %1 of %2 is required: a value of type %3.")
                                  .arg(input.name, operation->name, input.type.mid(2)));
    }

    // An operation without a handler still answers, with an empty response element.
    const SoapAnswer answer = operation->handler ? operation->handler(call) : SoapAnswer::empty();
    if (answer.kind == SoapAnswer::Kind::Fault)
        return faultReply(version, answer.faultCode, answer.faultString, answer.faultDetail);

    const QByteArray name = operation->name.toUtf8();
    QByteArray inner;
    // JSON needs a declared result type to be written by, so without one it is left out.
    // Ready-made XML is inserted unescaped and needs no type, so it must be well formed.
    if (answer.kind == SoapAnswer::Kind::Json && !operation->resultType.isEmpty())
        inner = "<" + name + "Result>" +
                SoapFragment::value(answer.json, operation->resultType, service) + "</" + name +
                "Result>";
    else if (answer.kind == SoapAnswer::Kind::Xml)
        inner = "<" + name + "Result>" + answer.xml + "</" + name + "Result>";
    // The default namespace also covers the unprefixed result elements inside, which is what the
    // schema's qualified element form in the written WSDL calls for.
    const QByteArray response = "<" + name + "Response xmlns=\"" +
                                SoapFragment::escaped(service.targetNamespace) + "\">" + inner +
                                "</" + name + "Response>";
    return StandinReply::text(SoapServiceModule::envelope(response, version),
                              SoapServiceModule::contentType(version));
}

} // namespace

QByteArray SoapServiceModule::contentType(int version) {
    return version == 12 ? "application/soap+xml; charset=utf-8" : "text/xml; charset=utf-8";
}

// The content goes in as it stands, so callers must escape their text first. The xsi and xsd
// prefixes are declared here for the fragments to use.
QByteArray SoapServiceModule::envelope(const QByteArray& bodyContent, int version) {
    const QByteArray ns =
        version == 12 ? SoapNamespaces::Envelope12.toUtf8() : SoapNamespaces::Envelope11.toUtf8();
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
           "<soap:Envelope xmlns:soap=\"" +
           ns +
           "\" "
           "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
           "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"><soap:Body>" +
           bodyContent + "</soap:Body></soap:Envelope>";
}

QByteArray SoapServiceModule::faultEnvelope(const QString& code, const QString& text,
                                            const QString& detail, int version) {
    if (version == 12) {
        const QString value = code12(code);
        // A code of its own beyond the standard ones goes into the subcode.
        static const QStringList standard{QStringLiteral("Client"), QStringLiteral("Server"),
                                          QStringLiteral("VersionMismatch"),
                                          QStringLiteral("MustUnderstand")};
        // For example "soap:Client" becomes soap:Sender with no subcode, while "app:Busy" becomes
        // soap:Receiver with the subcode app:Busy, so the original code is not lost.
        const QByteArray subcode = standard.contains(code.section(QLatin1Char(':'), -1))
                                       ? QByteArray()
                                       : "<soap:Subcode><soap:Value>" +
                                             SoapFragment::escaped(code) +
                                             "</soap:Value></soap:Subcode>";
        return envelope(
            "<soap:Fault><soap:Code><soap:Value>" + SoapFragment::escaped(value) + "</soap:Value>" +
                subcode + "</soap:Code><soap:Reason><soap:Text xml:lang=\"en\">" +
                SoapFragment::escaped(text) + "</soap:Text></soap:Reason><soap:Detail>" +
                SoapFragment::escaped(detail) + "</soap:Detail></soap:Fault>",
            12);
    }
    return envelope("<soap:Fault><faultcode>" + SoapFragment::escaped(code) +
                    "</faultcode><faultstring>" + SoapFragment::escaped(text) +
                    "</faultstring><detail>" + SoapFragment::escaped(detail) +
                    "</detail></soap:Fault>");
}

void SoapServiceModule::addService(StandinServer& server, const SoapServiceDescription& service) {
    // The callbacks outlive this call, so they share ownership of a constant copy. Changes the
    // caller makes to its description afterwards have no effect on the service.
    auto shared = std::make_shared<const SoapServiceDescription>(service);
    server.route(QStringLiteral("GET"), service.path,
                 [shared, &server](const StandinRequest& request) {
                     if (!asksForWsdl(request))
                         return StandinReply::html("<html><body><h1>" +
                                                   SoapFragment::escaped(shared->serviceName) +
                                                   "</h1></body></html>");
                     // The service's address is the stand-in's own, whatever Host the request
                     // names.
                     const QString address = server.baseAddress() + shared->path;
                     if (!shared->wsdlDocument.isEmpty()) {
                         QString document = shared->wsdlDocument;
                         // The address is put straight into XML text and must be escaped here. The
                         // written description below takes it raw, because the XML writer escapes
                         // attribute values itself.
                         document.replace(QStringLiteral("{SERVICE_ADDRESS}"),
                                          QString::fromUtf8(SoapFragment::escaped(address)));
                         return StandinReply::xml(document.toUtf8());
                     }
                     return StandinReply::xml(SoapWsdlWriter::write(*shared, address));
                 });
    server.route(QStringLiteral("POST"), service.path,
                 [shared](const StandinRequest& request) { return answerCall(*shared, request); });
    // The server fault of SOAP stands for the gateways' AMF fault.
    server.addAnswerFaultRenderer([shared](const StandinFault& fault, const StandinRequest& request,
                                           const StandinReply&) -> std::optional<StandinReply> {
        // Returning nothing declines the fault. This keeps each service to POST requests on its
        // own path and leaves other kinds of fault alone.
        if (fault.kind != StandinFault::Kind::AmfFault || request.method != QLatin1String("POST") ||
            request.path.compare(shared->path, Qt::CaseInsensitive) != 0)
            return std::nullopt;
        // The body is not parsed here, so the media type alone picks the version.
        const bool soap12 = mediaType(request) == "application/soap+xml";
        return faultReply(soap12 ? 12 : 11, QStringLiteral("soap:Server"),
                          StandinFault::InjectedFaultText);
    });
}
