#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QVariantList>

#include "platform/remoting/AsyncToken.h"

class RemoteOperation;

// A remote-object service reached by AMF 3 remoting over HTTP POST to a gateway.
// Tokens belong to the service and are deleted (later) once they have ended.
// A failed call (an ErrorMessage, an HTTP error, a timeout, a refused connection, an
// answer that does not decode) ends its token with a Fault whose faultString says what
// happened; AmfChannel names the codes of the failures on this side of the wire.
class RemoteObject : public QObject {
    Q_OBJECT
public:
    explicit RemoteObject(QObject* parent = nullptr);
    RemoteObject(const QString& endpoint, const QString& destination, const QString& source,
                 QObject* parent = nullptr);
    ~RemoteObject() override;

    QString endpoint() const { return m_endpoint; }
    void setEndpoint(const QString& endpoint);
    QString destination() const { return m_destination; }
    void setDestination(const QString& destination);
    QString source() const { return m_source; }
    void setSource(const QString& source);

    // The id of the server's channel, sent as the DSEndpoint header.
    QString channelId() const { return m_channelId; }
    void setChannelId(const QString& channelId);

    // The named operation, created on first use.
    RemoteOperation* operation(const QString& name);

    // Sends the named operation with positional arguments.
    AsyncToken* send(const QString& operation, const QVariantList& arguments);
    // Connects to the gateway now (see AmfChannel::connectAhead).
    void connectAhead();
    // Cancels the latest pending call of the operation: it reports neither result nor fault.
    void cancel(const QString& operation);

Q_SIGNALS:
    // Every fault of every operation, after the token's own responders.
    void faultOccurred(const Fault& fault, AsyncToken* token);

private:
    QString m_endpoint;
    QString m_destination;
    QString m_source;
    QString m_channelId = QStringLiteral("amf");
    QHash<QString, RemoteOperation*> m_operations;
};
