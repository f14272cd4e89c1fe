/*
 * Holds the address details of a remote service and keeps one RemoteOperation per name, through
 * which send and cancel pass. Operations read the address details at each send, so a setter
 * affects later calls and not those already out.
 */
#include "platform/remoting/RemoteObject.h"

#include "platform/remoting/AmfChannel.h"
#include "platform/remoting/RemoteOperation.h"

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
void RemoteObject::setChannelId(const QString& channelId) {
    m_channelId = channelId;
}

RemoteOperation* RemoteObject::operation(const QString& name) {
    // A new name gets a null slot that the assignment below fills; the service owns the operation
    // as its parent.
    RemoteOperation*& operation = m_operations[name];
    if (!operation)
        operation = new RemoteOperation(name, this);
    return operation;
}

AsyncToken* RemoteObject::send(const QString& operationName, const QVariantList& arguments) {
    return operation(operationName)->send(arguments);
}

void RemoteObject::connectAhead() {
    // Without an address there is nothing to reach; the first call says so.
    if (!m_endpoint.isEmpty())
        AmfChannel::forEndpoint(m_endpoint)->connectAhead();
}

void RemoteObject::cancel(const QString& operationName) {
    // value() looks without inserting, so cancelling a name never used creates no operation.
    if (RemoteOperation* existing = m_operations.value(operationName))
        existing->cancel();
}
