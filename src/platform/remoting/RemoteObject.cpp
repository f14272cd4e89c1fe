#include "platform/remoting/RemoteObject.h"

#include <QTimer>

RemoteObject::RemoteObject(QObject* parent)
    : QObject(parent) {}

RemoteObject::RemoteObject(const QString& endpoint, const QString& destination,
                           const QString& source, QObject* parent)
    : QObject(parent)
    , m_endpoint(endpoint)
    , m_destination(destination)
    , m_source(source) {}

RemoteObject::~RemoteObject() = default;

void RemoteObject::setEndpoint(const QString& endpoint) {
    m_endpoint = endpoint;
}
void RemoteObject::setDestination(const QString& destination) {
    m_destination = destination;
}
void RemoteObject::setSource(const QString& source) {
    m_source = source;
}

AsyncToken* RemoteObject::send(const QString& operation, const QVariantList& arguments) {
    auto* token = new AsyncToken(operation, arguments, this);
    QTimer::singleShot(0, token, [this, token] {
        const Fault fault = Fault::make(QStringLiteral("Client.Unavailable"),
                                        QStringLiteral("Remoting is not available."));
        token->applyFault(fault);
        Q_EMIT faultOccurred(fault, token);
        token->deleteLater();
    });
    return token;
}

void RemoteObject::cancel(const QString&) {}
