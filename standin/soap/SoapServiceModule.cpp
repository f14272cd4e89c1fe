#include "soap/SoapServiceModule.h"

#include <memory>

#include "StandinServer.h"
#include "platform/soap/SoapNamespaces.h"
#include "soap/SoapFragment.h"
#include "soap/SoapWsdlWriter.h"

namespace {
StandinReply faultReply(const QString& code, const QString& text, const QString& detail = {}) {
    StandinReply reply = StandinReply::xml(SoapServiceModule::faultEnvelope(code, text, detail));
    reply.status = 500;
    return reply;
}

QString addressOf(const StandinRequest& request, const QString& path) {
    const QByteArray host = request.header("Host");
    return QStringLiteral("http://") + QString::fromUtf8(host) + path;
}

bool asksForWsdl(const StandinRequest& request) {
    for (const auto& item : request.query.queryItems())
        if (item.first.compare(QLatin1String("wsdl"), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

StandinReply answerCall(const SoapServiceDescription& service, const StandinRequest& request) {
    XmlElement envelope;
    QString error;
    if (!XmlElement::parse(request.body, &envelope, &error))
        return faultReply(QStringLiteral("soap:Client"), error);
    const XmlElement* body =
        envelope.is(SoapNamespaces::Envelope11, QStringLiteral("Envelope"))
            ? envelope.child(SoapNamespaces::Envelope11, QStringLiteral("Body"))
            : nullptr;
    if (!body || !body->firstChild())
        return faultReply(QStringLiteral("soap:Client"),
                          QStringLiteral("The request is not a SOAP 1.1 envelope."));
    const XmlElement& element = *body->firstChild();
    const SoapOperation* operation = service.operation(element.name());
    if (!operation || element.ns() != service.targetNamespace)
        return faultReply(QStringLiteral("soap:Client"),
                          QStringLiteral("Server did not recognize the request element {%1}%2.")
                              .arg(element.ns(), element.name()));
    QString action = QString::fromUtf8(request.header("SOAPAction")).trimmed();
    if (action.startsWith(QLatin1Char('"')) && action.endsWith(QLatin1Char('"')) &&
        action.size() >= 2)
        action = action.mid(1, action.size() - 2);
    if (action != service.targetNamespace + operation->name)
        return faultReply(QStringLiteral("soap:Client"),
                          QStringLiteral("Server did not recognize the value of HTTP Header "
                                         "SOAPAction: %1.")
                              .arg(action));

    SoapCall call;
    call.request = request;
    call.operation = operation->name;
    call.element = element;
    for (const XmlElement& argument : element.children())
        call.arguments.append({argument.name(), argument.text()});
    if (service.authorize && !service.authorize(request, &call.member))
        return faultReply(QStringLiteral("soap:Server"), service.unauthorizedText);

    const SoapAnswer answer = operation->handler ? operation->handler(call) : SoapAnswer::empty();
    if (answer.kind == SoapAnswer::Kind::Fault)
        return faultReply(answer.faultCode, answer.faultString, answer.faultDetail);

    const QByteArray name = operation->name.toUtf8();
    QByteArray inner;
    if (answer.kind == SoapAnswer::Kind::Json && !operation->resultType.isEmpty())
        inner = "<" + name + "Result>" +
                SoapFragment::value(answer.json, operation->resultType, service) + "</" + name +
                "Result>";
    else if (answer.kind == SoapAnswer::Kind::Xml)
        inner = "<" + name + "Result>" + answer.xml + "</" + name + "Result>";
    const QByteArray response = "<" + name + "Response xmlns=\"" +
                                SoapFragment::escaped(service.targetNamespace) + "\">" + inner +
                                "</" + name + "Response>";
    return StandinReply::xml(SoapServiceModule::envelope(response));
}
} // namespace

QByteArray SoapServiceModule::envelope(const QByteArray& bodyContent) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
           "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\" "
           "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
           "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"><soap:Body>" +
           bodyContent + "</soap:Body></soap:Envelope>";
}

QByteArray SoapServiceModule::faultEnvelope(const QString& code, const QString& text,
                                            const QString& detail) {
    return envelope("<soap:Fault><faultcode>" + SoapFragment::escaped(code) +
                    "</faultcode><faultstring>" + SoapFragment::escaped(text) +
                    "</faultstring><detail>" + SoapFragment::escaped(detail) +
                    "</detail></soap:Fault>");
}

void SoapServiceModule::addService(StandinServer& server, const SoapServiceDescription& service) {
    auto shared = std::make_shared<const SoapServiceDescription>(service);
    server.route(QStringLiteral("GET"), service.path, [shared](const StandinRequest& request) {
        if (!asksForWsdl(request))
            return StandinReply::html("<html><body><h1>" +
                                      SoapFragment::escaped(shared->serviceName) +
                                      "</h1></body></html>");
        const QString address = addressOf(request, shared->path);
        if (!shared->wsdlDocument.isEmpty()) {
            QString document = shared->wsdlDocument;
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
        if (fault.kind != StandinFault::Kind::AmfFault || request.method != QLatin1String("POST") ||
            request.path.compare(shared->path, Qt::CaseInsensitive) != 0)
            return std::nullopt;
        return faultReply(QStringLiteral("soap:Server"), StandinFault::InjectedFaultText);
    });
}
