/*
 * Carries SOAP calls from the loading of a service description to the end of their tokens. send
 * queues a call and looks at it one event loop turn later; it then faults, waits for the
 * description, or is posted. Results and faults leave through finish, whereas cancel and the
 * deletion of a token take a call out silently. Descriptions sit in one table for the whole
 * process, keyed by placed address, which tells its waiting services when a fetch ends. That table
 * has no lock, so the services must share a thread. Deferred code finds calls by id, because a
 * Call may be gone by the time it runs.
 */
#include "platform/soap/WebService.h"

#include <QCoreApplication>
#include <QHash>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>

#include "platform/net/AddressScheme.h"
#include "platform/net/HttpRequest.h"
#include "platform/soap/MemberSiteAddress.h"
#include "platform/soap/SoapAnswerReader.h"
#include "platform/soap/SoapRequestWriter.h"

namespace {
// The descriptions of this run by their placed address.
struct SharedDescription {
    // While the fetch runs, request is set, fetched is false and waiters gather. After a success
    // request is null and fetched is true; a failure removes the entry altogether.
    HttpRequest* request = nullptr; // while the fetch runs
    bool fetched = false;
    WsdlDocument document;
    QUrl address; // where the fetch ended, after redirects
    QList<QPointer<WebService>> waiters;
};

QHash<QString, SharedDescription>& descriptions() {
    static QHash<QString, SharedDescription> all;
    return all;
}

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
    stopLoad();
    for (Call* call : std::as_const(m_calls)) {
        // The handler of the token's destroyed signal searches m_calls, so it is cut off before
        // the calls are freed. The service reports neither result nor fault for calls that end
        // here.
        call->token->disconnect(this);
        delete call;
    }
    m_calls.clear();
}

void WebService::setDestination(const QString& destination) {
    m_destination = destination;
}

void WebService::setUseProxy(bool useProxy) {
    m_useProxy = useProxy;
}

// Used for the description's address and for the endpoint of each call as it is dispatched. A
// destination changed while calls wait therefore still applies to them.
QUrl WebService::placed(const QUrl& address) const {
    const QUrl site =
        m_destination == DefaultHttps ? MemberSiteAddress::secureForm(address) : address;
    // Every service here carries member data: never plain http off this machine.
    return QUrl(AddressScheme::secureForm(site.toString()));
}

// Detaches this service from its current load. The serial rises even when no fetch is pending,
// because a kept document may be scheduled for the next turn and must then be ignored. m_loading
// is left alone; the load functions set it after this.
void WebService::stopLoad() {
    ++m_loadSerial;
    if (m_pendingFetch.isEmpty())
        return;
    auto& all = descriptions();
    const auto it = all.find(m_pendingFetch);
    m_pendingFetch.clear();
    if (it == all.end() || it->fetched)
        return;
    // Services that no longer exist are swept out as well, so they cannot keep a fetch alive that
    // nobody wants.
    it->waiters.removeIf(
        [this](const QPointer<WebService>& waiter) { return !waiter || waiter == this; });
    if (it->waiters.isEmpty()) {
        // Nobody waits any more. Still running, so not inside its own signal: its destructor
        // drops the reply quietly.
        delete it->request;
        all.erase(it);
    }
}

void WebService::forgetDescriptions() {
    descriptions().removeIf(
        [](const QHash<QString, SharedDescription>::iterator it) { return it->fetched; });
}

// Takes one of three ways: a kept document is installed on the next turn, a running fetch gains a
// waiter, or a new fetch starts. stopLoad has to come first, as it removes this service from its
// previous fetch. Loading the same address again while being its only waiter thus drops the
// running request and starts another.
void WebService::loadWsdl(const QUrl& address) {
    stopLoad();
    const QUrl target = placed(address);
    m_ready = false;
    m_loading = true;
    m_loadError.clear();
    m_documentAddress = target;
    const QString key = target.toString();
    auto& all = descriptions();
    auto it = all.find(key);
    if (it != all.end() && it->fetched) {
        const quint64 serial = m_loadSerial;
        // Captures the key and not the iterator, since the table can change before the next turn.
        // The serial tells whether another load has taken over since.
        QTimer::singleShot(0, this, [this, key, serial] {
            const auto kept = descriptions().constFind(key);
            if (serial != m_loadSerial)
                return;
            if (kept == descriptions().cend() || !kept->fetched)
                loadWsdl(m_documentAddress); // forgotten meanwhile: fetched again
            else
                installParsed(kept->document, kept->address);
        });
        return;
    }
    m_pendingFetch = key;
    if (it == all.end()) {
        // Owned by the run, not by this service: the others that wait need it too.
        auto* request = new HttpRequest(QCoreApplication::instance());
        it = all.insert(key, SharedDescription());
        it->request = request;
        // The request is its own context object, so the connection lasts as long as the request
        // and does not depend on the service that happened to start it.
        connect(request, &HttpRequest::finished, request,
                [key, request] { sharedFetchFinished(key, request); });
        // The limit of the service that starts the fetch holds for those that join it later.
        request->setMaxAnswerBytes(m_maxAnswerBytes);
        request->get(target);
    }
    it->waiters.append(this);
}

void WebService::sharedFetchFinished(const QString& key, HttpRequest* request) {
    auto& all = descriptions();
    const auto it = all.find(key);
    if (it == all.end() || it->request != request)
        return;
    // This runs inside the request's own finished signal, so the request may not be deleted
    // directly.
    request->deleteLater();
    it->request = nullptr;
    const QList<QPointer<WebService>> waiters = std::exchange(it->waiters, {});
    WsdlDocument parsed;
    QString error;
    if (!request->succeeded())
        error = request->errorString();
    else if (!parsed.parse(request->body(), &error) && error.isEmpty())
        error = QStringLiteral("The document is not a service description.");
    if (!error.isEmpty()) {
        // Not kept: the next load asks again.
        all.erase(it);
        // A slot run for one waiter can delete the next or send it to another address, so each is
        // checked again just before its turn. m_pendingFetch is cleared before the notification,
        // so a load started within the slot can set its own.
        for (const QPointer<WebService>& waiter : waiters) {
            if (waiter && waiter->m_pendingFetch == key) {
                waiter->m_pendingFetch.clear();
                waiter->failLoad(error);
            }
        }
        return;
    }
    it->fetched = true;
    it->document = parsed;
    it->address = request->finalUrl();
    // Copied out of the entry, because a slot of wsdlLoaded may load or forget descriptions, after
    // which the iterator can no longer be used.
    const QUrl address = it->address;
    for (const QPointer<WebService>& waiter : waiters) {
        if (waiter && waiter->m_pendingFetch == key) {
            waiter->m_pendingFetch.clear();
            waiter->installParsed(parsed, address);
        }
    }
}

// Bypasses the shared table and works at once: wsdlLoaded or wsdlFailed is emitted before this
// returns. Relative service addresses are later resolved against documentAddress.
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
    installParsed(parsed, address);
}

void WebService::installParsed(const WsdlDocument& parsed, const QUrl& address) {
    m_document = parsed;
    m_documentAddress = address;
    m_ready = true;
    m_loading = false;
    m_loadError.clear();
    // The state is complete before the signal, so a slot can already read the new description and
    // send calls.
    Q_EMIT wsdlLoaded();
    // Concerns the calls that proceed has parked, in the order they were sent. A call whose
    // deferred turn has not come yet is not marked waiting and is dispatched by proceed itself.
    const QList<Call*> calls = m_calls;
    for (Call* call : calls)
        if (findCall(call->id) && call->waiting)
            dispatch(call);
}

// A description from an earlier load stays in m_document, but m_ready keeps proceed from sending
// new calls with it. Answers to requests already under way are still read against it.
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
    // Ids count up and are not reused, so a late callback cannot mistake a newer Call at the same
    // memory address for its own.
    call->id = m_nextCallId++;
    call->token = new AsyncToken(operation, arguments, this);
    call->operation = operation;
    call->arguments = arguments;
    m_calls.append(call);
    // Deferred, so the caller can add responders first and a load started in the same turn
    // still counts.
    const quint64 id = call->id;
    QTimer::singleShot(0, this, [this, id] { proceed(id); });
    // A token deleted by its holder takes its call along, request and all.
    connect(call->token, &QObject::destroyed, this, [this, id] {
        if (Call* gone = findCall(id)) {
            gone->token = nullptr;
            removeCall(gone);
        }
    });
    return call->token;
}

// m_loading is tested before m_ready: loadWsdl clears m_ready for the time of the load, and the
// other order would fault calls that merely have to wait.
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

// Finds the operation, then checks the address, then writes the body, and posts only when the
// three succeed. A failure goes to finish, which frees the call, so it must not be touched
// afterwards.
void WebService::dispatch(Call* call) {
    call->waiting = false;
    WsdlDocument::Operation operation;
    QString error;
    if (!m_document.findOperation(call->operation, &operation, &error)) {
        const Fault fault = clientFault(QStringLiteral("NoSuchOperation"), error);
        finish(call, nullptr, &fault);
        return;
    }
    // A relative location is taken from the description's own address: "b" in a description at
    // path /a/x leads to /a/b on the same host.
    const QUrl endpoint = placed(m_documentAddress.resolved(QUrl(operation.endpoint)));
    const QString scheme = endpoint.scheme().toLower();
    // The location itself is tested too, since an empty one resolves to the description's address
    // and would pass the remaining checks.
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
    // Tested before the general failure, so that an oversized answer is reported as
    // Client.Decoding and not as a transport error.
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

// Expects exactly one of result and fault to be non-null. The call is removed before the
// responders run, so they can send, cancel or load without meeting it again. Both pointers are
// read after the call is freed and so must not point into it.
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

// Searches from the back, as calls are appended in sending order, and stops after one match. The
// call is removed before the token is told, so no answer can reach the token afterwards; the token
// itself lives until control returns to the event loop.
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

// Frees the call, so the caller's pointer is invalid afterwards; what is still needed, such as the
// token, has to be copied first. The request is disconnected before it goes, so its finished
// signal no longer reaches this service.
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
