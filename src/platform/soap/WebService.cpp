#include "platform/soap/WebService.h"

#include <QNetworkReply>
#include <QTimer>

#include "platform/net/AddressScheme.h"
#include "platform/net/HttpRequest.h"
#include "platform/soap/MemberSiteAddress.h"
#include "platform/soap/SoapAnswerReader.h"
#include "platform/soap/SoapRequestWriter.h"

namespace {
Fault clientFault(const QString& code, const QString& text) {
    return Fault::make(QStringLiteral("Client.") + code, text);
}

Fault tooLargeFault(qint64 limit) {
    return clientFault(QStringLiteral("Decoding"), HttpRequest::tooLargeMessage(limit));
}
} // namespace

bool WebService::isLocalFault(const Fault& fault) {
    const QString& code = fault.faultCode;
    if (code.contains(QLatin1Char(':')))
        return false;
    return code.startsWith(QLatin1String("Client.")) ||
           code == QLatin1String("Server.Error.Request");
}

WebService::WebService(QObject* parent)
    : QObject(parent) {}

WebService::~WebService() {
    for (Call* call : std::as_const(m_calls))
        delete call;
    m_calls.clear();
}

void WebService::setDestination(const QString& destination) {
    m_destination = destination;
}

void WebService::setUseProxy(bool useProxy) {
    m_useProxy = useProxy;
}

QUrl WebService::placed(const QUrl& address) const {
    const QUrl site =
        m_destination == DefaultHttps ? MemberSiteAddress::secureForm(address) : address;
    // Every service here carries member data: never plain http off this machine.
    return QUrl(AddressScheme::secureForm(site.toString()));
}

void WebService::stopLoad() {
    if (m_wsdlRequest) {
        // Still running, so not inside its own signal: its destructor drops the reply quietly.
        delete m_wsdlRequest;
        m_wsdlRequest = nullptr;
    }
}

void WebService::loadWsdl(const QUrl& address) {
    stopLoad();
    const QUrl target = placed(address);
    m_ready = false;
    m_loading = true;
    m_loadError.clear();
    m_documentAddress = target;
    auto* request = new HttpRequest(this);
    m_wsdlRequest = request;
    connect(request, &HttpRequest::finished, this, [this, request] {
        if (request != m_wsdlRequest)
            return;
        m_wsdlRequest = nullptr;
        request->deleteLater();
        if (!request->succeeded())
            failLoad(request->errorString());
        else
            installDocument(request->body(), request->finalUrl());
    });
    request->setMaxAnswerBytes(m_maxAnswerBytes);
    request->get(target);
}

void WebService::loadWsdlText(const QString& document, const QUrl& documentAddress) {
    stopLoad();
    m_loading = true;
    installDocument(document.toUtf8(), documentAddress);
}

void WebService::installDocument(const QByteArray& document, const QUrl& address) {
    WsdlDocument parsed;
    QString error;
    if (!parsed.parse(document, &error)) {
        failLoad(error);
        return;
    }
    m_document = parsed;
    m_documentAddress = address;
    m_ready = true;
    m_loading = false;
    m_loadError.clear();
    Q_EMIT wsdlLoaded();
    const QList<Call*> calls = m_calls;
    for (Call* call : calls)
        if (findCall(call->id) && call->waiting)
            dispatch(call);
}

void WebService::failLoad(const QString& message) {
    m_ready = false;
    m_loading = false;
    m_loadError = message;
    const Fault fault =
        clientFault(QStringLiteral("WSDL"),
                    QStringLiteral("The service description could not be loaded: %1").arg(message));
    Q_EMIT wsdlFailed(fault);
    const QList<Call*> calls = m_calls;
    for (Call* call : calls)
        if (findCall(call->id) && call->waiting)
            finish(call, nullptr, &fault);
}

AsyncToken* WebService::send(const QString& operation, const QVariantList& arguments) {
    auto* call = new Call;
    call->id = m_nextCallId++;
    call->token = new AsyncToken(operation, arguments, this);
    call->operation = operation;
    call->arguments = arguments;
    m_calls.append(call);
    // Deferred, so the caller can add responders first and a load started in the same turn
    // still counts.
    const quint64 id = call->id;
    QTimer::singleShot(0, this, [this, id] { proceed(id); });
    return call->token;
}

void WebService::proceed(quint64 id) {
    Call* call = findCall(id);
    if (!call || call->waiting || call->request)
        return;
    if (m_loading) {
        call->waiting = true;
        return;
    }
    if (!m_ready) {
        const Fault fault =
            clientFault(QStringLiteral("WSDL"),
                        m_loadError.isEmpty()
                            ? QStringLiteral("The service description has not been loaded.")
                            : QStringLiteral("The service description could not be loaded: %1")
                                  .arg(m_loadError));
        finish(call, nullptr, &fault);
        return;
    }
    dispatch(call);
}

void WebService::dispatch(Call* call) {
    call->waiting = false;
    WsdlDocument::Operation operation;
    QString error;
    if (!m_document.findOperation(call->operation, &operation, &error)) {
        const Fault fault = clientFault(QStringLiteral("NoSuchOperation"), error);
        finish(call, nullptr, &fault);
        return;
    }
    const QUrl endpoint = placed(m_documentAddress.resolved(QUrl(operation.endpoint)));
    const QString scheme = endpoint.scheme().toLower();
    if (operation.endpoint.trimmed().isEmpty() || !endpoint.isValid() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
        endpoint.host().isEmpty()) {
        const Fault fault = clientFault(
            QStringLiteral("Address"),
            QStringLiteral("The service address \"%1\" is not usable.").arg(operation.endpoint));
        finish(call, nullptr, &fault);
        return;
    }
    QString refusal;
    const QByteArray body =
        SoapRequestWriter(m_document).write(operation, call->arguments, &refusal);
    if (!refusal.isEmpty()) {
        const Fault fault = clientFault(QStringLiteral("Argument"), refusal);
        finish(call, nullptr, &fault);
        return;
    }
    auto* request = new HttpRequest(this);
    call->request = request;
    const quint64 id = call->id;
    connect(request, &HttpRequest::finished, this, [this, id] { onCallFinished(id); });
    request->setMaxAnswerBytes(m_maxAnswerBytes);
    request->post(endpoint, body, SoapRequestWriter::contentType(operation),
                  SoapRequestWriter::headers(operation));
}

void WebService::onCallFinished(quint64 id) {
    Call* call = findCall(id);
    if (!call || !call->request || call->request->aborted())
        return;
    HttpRequest* request = call->request;
    const QByteArray body = request->body();
    Fault fault;
    if (request->tooLarge()) {
        fault = tooLargeFault(m_maxAnswerBytes);
        finish(call, nullptr, &fault);
        return;
    }
    WsdlDocument::Operation operation;
    QString error;
    m_document.findOperation(call->operation, &operation, &error);
    if (!request->succeeded()) {
        // A SOAP fault comes with status 500; anything else is the transport's failure.
        if (!SoapAnswerReader::readFault(body, operation.soapVersion, &fault))
            fault = Fault::make(QStringLiteral("Server.Error.Request"), request->errorString());
        finish(call, nullptr, &fault);
        return;
    }
    QVariant result;
    if (SoapAnswerReader(m_document).read(body, operation, &result, &fault))
        finish(call, &result, nullptr);
    else
        finish(call, nullptr, &fault);
}

void WebService::finish(Call* call, const QVariant* result, const Fault* fault) {
    AsyncToken* token = call->token;
    removeCall(call);
    if (result) {
        token->applyResult(*result);
    } else {
        token->applyFault(*fault);
        Q_EMIT faultOccurred(*fault, token);
    }
    token->deleteLater();
}

void WebService::cancel(const QString& operation) {
    for (qsizetype i = m_calls.size() - 1; i >= 0; --i) {
        Call* call = m_calls.at(i);
        if (call->operation != operation || !call->token->isPending())
            continue;
        AsyncToken* token = call->token;
        removeCall(call);
        token->cancel();
        token->deleteLater();
        return;
    }
}

WebService::Call* WebService::findCall(quint64 id) const {
    for (Call* call : m_calls)
        if (call->id == id)
            return call;
    return nullptr;
}

void WebService::removeCall(Call* call) {
    m_calls.removeOne(call);
    if (call->request) {
        call->request->disconnect(this);
        // A running request is not inside its own signal and goes at once, its reply dropped
        // quietly; a finished one may be, and goes later.
        if (call->request->isRunning())
            delete call->request;
        else
            call->request->deleteLater();
    }
    delete call;
}
