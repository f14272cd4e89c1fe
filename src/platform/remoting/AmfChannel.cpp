/*
 * Keeps one channel per gateway address in a process-wide table and runs each call as an entry in
 * m_calls, from send through post to finish. The first call, or connectAhead, starts a ping that
 * takes the same post and finish path under a reserved id. Calls sent meanwhile wait in the list
 * without a request and go out when the ping is answered, or fail with it. Gateway headers in an
 * answer change the address and headers of later posts.
 */
#include "platform/remoting/AmfChannel.h"

#include <QCoreApplication>
#include <QUrl>

#include "platform/amf/AmfPacket.h"
#include "platform/net/AddressScheme.h"
#include "platform/net/HttpRequest.h"
#include "platform/remoting/FlexMessage.h"

const QString AmfChannel::TransportFailed = QStringLiteral("Channel.Call.Failed");
const QString AmfChannel::InvalidAnswer = QStringLiteral("Client.Error.InvalidAnswer");

namespace {
QHash<QString, AmfChannel*>& channels() {
    static QHash<QString, AmfChannel*> table;
    return table;
}

// m_nextId starts at 1, so no call made through send shares this id.
constexpr quint64 kPingId = 0;
} // namespace

AmfChannel* AmfChannel::forEndpoint(const QString& endpoint) {
    AmfChannel*& channel = channels()[endpoint];
    if (!channel) {
        channel = new AmfChannel(endpoint, QCoreApplication::instance());
        // Removing the entry makes a later lookup build a new channel instead of returning a
        // dangling pointer.
        QObject::connect(channel, &QObject::destroyed, [endpoint] { channels().remove(endpoint); });
    }
    return channel;
}

void AmfChannel::resetAll() {
    for (AmfChannel* channel : channels()) {
        channel->m_connected = false;
        channel->m_dsId.clear();
        channel->m_urlSuffix.clear();
        channel->m_replacedEndpoint.clear();
        channel->m_persistentHeaders.clear();
    }
}

AmfChannel::AmfChannel(const QString& endpoint, QObject* parent)
    : QObject(parent)
    , m_endpoint(endpoint) {}

// Both handlers must be set: finish takes an empty onAnswer as the sign of an aborted call and
// runs onFault without testing it. The entry joins m_calls before connectFirst, so the ping's
// answer or fault finds it there.
quint64 AmfChannel::send(const Record& message, AnswerHandler onAnswer, FaultHandler onFault) {
    Call call;
    call.id = m_nextId++;
    call.message = message;
    call.onAnswer = std::move(onAnswer);
    call.onFault = std::move(onFault);
    m_calls.append(call);
    if (m_connected)
        post(m_calls.last());
    else
        connectFirst();
    return call.id;
}

void AmfChannel::connectAhead() {
    if (!m_connected)
        connectFirst();
}

void AmfChannel::abort(quint64 callId) {
    Call call = takeCall(callId);
    if (call.request) {
        // Disconnected first, so a finished signal raised by the abort does not reach finish. A
        // call still waiting has no request, and leaving the list is enough to keep it from being
        // posted.
        call.request->disconnect(this);
        call.request->abort();
        call.request->deleteLater();
    }
}

AmfChannel::Call AmfChannel::takeCall(quint64 callId) {
    for (qsizetype i = 0; i < m_calls.size(); ++i)
        if (m_calls.at(i).id == callId)
            return m_calls.takeAt(i);
    // An unknown id gives an empty Call with no handlers and no request, which abort and finish
    // both take as a call already gone.
    return {};
}

void AmfChannel::connectFirst() {
    if (m_pinging)
        return;
    m_pinging = true;
    Call ping;
    ping.id = kPingId;
    ping.message = FlexMessage::ping();
    ping.onAnswer = [this](const Record& answer) {
        m_pinging = false;
        m_connected = true;
        const QString dsId = FlexMessage::header(answer, QStringLiteral("DSId"));
        // A gateway that names no id leaves "nil", the value the ping itself carried, for the DSId
        // header of later calls.
        m_dsId = dsId.isEmpty() ? QStringLiteral("nil") : dsId;
        // Calls with a request are already on their way; posting them again would send them twice.
        for (Call& call : m_calls)
            if (!call.request)
                post(call);
    };
    ping.onFault = [this](const Fault& fault) {
        m_pinging = false;
        // Every call waiting for the connection fails with it; the next call pings again.
        const QList<Call> waiting = m_calls;
        // Cleared before any handler runs, as a handler may send again, and that new call must
        // stay in the list for its own ping.
        m_calls.clear();
        for (const Call& call : waiting)
            if (call.onFault)
                call.onFault(fault);
    };
    m_calls.prepend(ping);
    post(m_calls.first());
}

void AmfChannel::post(Call& call) {
    // The message may have been built before the id was known, with an empty DSId, so that header
    // is written anew here while the others stay. The ping keeps its own "nil".
    if (call.id != kPingId) {
        Record headers = Record::from(call.message.value(QStringLiteral("headers")));
        headers.set(QStringLiteral("DSId"), m_dsId);
        call.message.set(QStringLiteral("headers"), QVariant::fromValue(headers));
    }
    AmfPacket packet;
    packet.headers = m_persistentHeaders;
    AmfPacket::Message message;
    message.targetUri = QStringLiteral("null");
    // The number tells replies apart: the first post of a channel asks for "/1", and its answer
    // comes back addressed to "/1/onResult" or "/1/onStatus".
    message.responseUri = QStringLiteral("/%1").arg(m_nextResponse++);
    message.body = QVariantList{QVariant::fromValue(call.message)};
    packet.messages.append(message);

    auto* request = new HttpRequest(this);
    call.request = request;
    const quint64 id = call.id;
    connect(request, &HttpRequest::finished, this, [this, id, request] { finish(id, request); });
    request->setProperty("responseUri", message.responseUri);
    request->post(gatewayUrl(), packet.encode(), AmfPacket::kContentType);
}

QUrl AmfChannel::gatewayUrl() const {
    // Gateways carry member data: never plain http off this machine, whatever a setting says.
    return QUrl(AddressScheme::secureForm(m_replacedEndpoint.isEmpty() ? m_endpoint + m_urlSuffix
                                                                       : m_replacedEndpoint));
}

// Headers by which a gateway steers its clients: a text to append to the gateway address
// (a session id, as a rule), a new address, or a header to send with every later packet.
// A new address must stay on the same server, so an answer cannot send later calls away.
void AmfChannel::applyPacketHeaders(const AmfPacket& packet) {
    for (const AmfPacket::Header& header : packet.headers) {
        if (header.name == QLatin1String("AppendToGatewayUrl")) {
            const QString suffix = header.value.toString();
            // The suffix is joined as plain text, so it could extend the host of an address
            // without a path: host "a" plus ".b" parses as "a.b", and the comparison rejects that.
            if (QUrl(m_endpoint + suffix).authority() == QUrl(m_endpoint).authority()) {
                m_urlSuffix = suffix;
                m_replacedEndpoint.clear();
            }
        } else if (header.name == QLatin1String("ReplaceGatewayUrl")) {
            const QUrl replacement(header.value.toString());
            const QUrl original(m_endpoint);
            if (replacement.scheme() == original.scheme() &&
                replacement.authority() == original.authority())
                m_replacedEndpoint = replacement.toString();
        } else if (header.name == QLatin1String("RequestPersistentHeader")) {
            const Record request = Record::from(header.value);
            AmfPacket::Header persistent;
            persistent.name = request.value(QStringLiteral("name")).toString();
            persistent.mustUnderstand = request.value(QStringLiteral("mustUnderstand")).toBool();
            persistent.value = request.value(QStringLiteral("data"));
            if (persistent.name.isEmpty())
                continue;
            auto same = [&](const AmfPacket::Header& h) { return h.name == persistent.name; };
            // A header of the same name is replaced, so each name goes out once per packet.
            m_persistentHeaders.removeIf(same);
            m_persistentHeaders.append(persistent);
        }
    }
}

void AmfChannel::finish(quint64 callId, HttpRequest* request) {
    request->deleteLater();
    // Taken out before a handler runs, so a handler that sends or aborts finds the list without
    // this call.
    Call call = takeCall(callId);
    if (!call.onAnswer)
        return; // aborted meanwhile
    auto fault = [&call](const QString& code, const QString& text, const QString& detail) {
        call.onFault(Fault::make(code, text, detail));
    };
    if (request->tooLarge()) {
        fault(InvalidAnswer, request->errorString(), QString());
        return;
    }
    if (!request->succeeded()) {
        const QString detail = request->statusCode() > 0
                                   ? QStringLiteral("HTTP status %1").arg(request->statusCode())
                                   : QString();
        fault(TransportFailed, request->errorString(), detail);
        return;
    }
    AmfPacket packet;
    QString error;
    if (!AmfPacket::decode(request->body(), &packet, &error)) {
        fault(InvalidAnswer, QStringLiteral("The server's answer could not be read."), error);
        return;
    }
    // Applied before the handler runs, so calls it posts, and those waiting behind a ping, already
    // use the new address and headers.
    applyPacketHeaders(packet);
    // The packet may hold other messages too; ours answers under our response address.
    const QString responseUri = request->property("responseUri").toString();
    for (const AmfPacket::Message& message : packet.messages) {
        const bool isResult = message.targetUri == responseUri + QLatin1String("/onResult");
        const bool isStatus = message.targetUri == responseUri + QLatin1String("/onStatus");
        if (!isResult && !isStatus)
            continue;
        // Tested before isResult, so an ErrorMessage becomes a fault even when it arrives under
        // onResult.
        if (FlexMessage::isA(message.body, FlexMessage::ErrorMessage)) {
            call.onFault(FlexMessage::faultOf(message.body.value<Record>()));
        } else if (isResult && Record::isRecord(message.body)) {
            call.onAnswer(message.body.value<Record>());
        } else if (isStatus) {
            fault(InvalidAnswer, QStringLiteral("The server reported a failure."),
                  Record::from(message.body).value(QStringLiteral("description")).toString());
        } else {
            fault(InvalidAnswer, QStringLiteral("The server's answer could not be read."),
                  QStringLiteral("The reply is not a message."));
        }
        return;
    }
    fault(InvalidAnswer, QStringLiteral("The server's answer could not be read."),
          QStringLiteral("It holds no reply to this call."));
}
