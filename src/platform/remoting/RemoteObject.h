#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>

#include "platform/remoting/AsyncToken.h"

// A remote-object service reached by AMF 3 remoting over HTTP POST to a gateway.
// Tokens belong to the service and are deleted (later) once they have ended.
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

    // Sends the named operation with positional arguments.
    AsyncToken* send(const QString& operation, const QVariantList& arguments);
    // Cancels the latest pending call of the operation: it reports neither result nor fault.
    void cancel(const QString& operation);

Q_SIGNALS:
    // Every fault of every operation, after the token's own responders.
    void faultOccurred(const Fault& fault, AsyncToken* token);

private:
    QString m_endpoint;
    QString m_destination;
    QString m_source;
};
