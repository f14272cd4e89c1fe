#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <functional>

#include "platform/amf/AmfPacket.h"
#include "platform/amf/Record.h"
#include "platform/remoting/Fault.h"

class HttpRequest;

// The connection to one gateway address, shared by every remote object that talks to it:
// it pings once for the server's DSId (before the first call, or ahead of it), then posts each
// message in its own packet and hands back the answer message or a fault. It follows the gateway's
// packet headers (AppendToGatewayUrl, ReplaceGatewayUrl on the same server,
// RequestPersistentHeader).
class AmfChannel : public QObject {
    Q_OBJECT
public:
    using AnswerHandler = std::function<void(const Record& answer)>;
    using FaultHandler = std::function<void(const Fault& fault)>;

    static AmfChannel* forEndpoint(const QString& endpoint);
    // Forgets the DSId of every channel (a new session, tests).
    static void resetAll();

    QString endpoint() const { return m_endpoint; }
    QString dsId() const { return m_dsId; }
    bool isConnected() const { return m_connected; }

    // Sends a message once the channel is connected; the DSId header is filled in then.
    // Exactly one handler runs, later, unless the call is aborted first.
    quint64 send(const Record& message, AnswerHandler onAnswer, FaultHandler onFault);
    // Drops a call: its HTTP exchange is aborted and neither handler runs.
    void abort(quint64 callId);
    // Pings now unless connected or pinging, so that a first call due later goes straight
    // out instead of waiting a round trip for the ping. A failed ping is tried again then.
    void connectAhead();

    // Fault codes of failures on this side of the wire.
    static const QString TransportFailed; // HTTP error, timeout, refused or dropped connection
    static const QString InvalidAnswer;   // an answer that is not a readable reply

private:
    explicit AmfChannel(const QString& endpoint, QObject* parent);

    struct Call {
        quint64 id = 0;
        Record message;
        AnswerHandler onAnswer;
        FaultHandler onFault;
        QPointer<HttpRequest> request;
    };

    void connectFirst();
    QUrl gatewayUrl() const;
    void applyPacketHeaders(const AmfPacket& packet);
    void post(Call& call);
    void finish(quint64 callId, HttpRequest* request);
    Call takeCall(quint64 callId);

    QString m_endpoint;
    QString m_dsId;
    bool m_connected = false;
    bool m_pinging = false;
    quint64 m_nextId = 1;
    int m_nextResponse = 1;
    QList<Call> m_calls; // waiting for the ping, or posted
    QString m_urlSuffix;
    QString m_replacedEndpoint;
    QList<AmfPacket::Header> m_persistentHeaders;
};
