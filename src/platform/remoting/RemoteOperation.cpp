/*
 * Turns each send into a token and a channel call and keeps the two paired in m_pending until the
 * call ends. An answer or fault removes the pair, ends the token and schedules its deletion;
 * cancel and the deletion of a token remove the pair and abort the channel call instead.
 */
#include "platform/remoting/RemoteOperation.h"

#include "platform/remoting/AmfChannel.h"
#include "platform/remoting/FlexMessage.h"
#include "platform/remoting/RemoteObject.h"

RemoteOperation::RemoteOperation(const QString& name, RemoteObject* service)
    : QObject(service)
    , m_service(service) {
    setObjectName(name);
}

RemoteOperation::~RemoteOperation() {
    // Calls of a service that is gone are dropped on the wire as well.
    for (const Pending& pending : std::as_const(m_pending))
        if (pending.channel)
            pending.channel->abort(pending.callId);
}

int RemoteOperation::pendingCount() const {
    return int(m_pending.size());
}

AsyncToken* RemoteOperation::send(const QVariantList& arguments) {
    // Tokens belong to the service and go once they have ended.
    auto* token = new AsyncToken(name(), arguments, m_service);
    AmfChannel* channel = AmfChannel::forEndpoint(m_service->endpoint());
    const Record message =
        FlexMessage::remoting(m_service->destination(), m_service->source(), name(), arguments,
                              channel->dsId(), m_service->channelId());
    QPointer<AsyncToken> guard(token);
    QPointer<RemoteObject> service(m_service);
    const quint64 callId = channel->send(
        message,
        [this, guard](const Record& answer) {
            if (!guard)
                return;
            // Leaves m_pending first, so a responder that calls cancel reaches another pending
            // call and not this one.
            forget(guard);
            guard->applyResult(answer.value(QStringLiteral("body")));
            // A responder may have deleted the token already.
            if (guard)
                guard->deleteLater();
        },
        [this, guard, service](const Fault& fault) {
            if (!guard)
                return;
            forget(guard);
            AsyncToken* token = guard;
            token->applyFault(fault);
            if (service)
                Q_EMIT service->faultOccurred(fault, token);
            if (guard)
                guard->deleteLater();
        });
    // Added after channel->send returns, which relies on the channel reporting later: a handler
    // run inside send would find no pair to forget.
    m_pending.append({guard, callId, channel});
    // A token deleted by its holder takes its call along.
    connect(token, &QObject::destroyed, this, [this, callId] {
        // Qt clears QPointers before it emits destroyed, so the search goes by callId. A call that
        // has ended is no longer listed, and nothing is aborted for it.
        for (qsizetype i = 0; i < m_pending.size(); ++i) {
            if (m_pending.at(i).callId == callId) {
                const Pending pending = m_pending.takeAt(i);
                if (pending.channel)
                    pending.channel->abort(callId);
                return;
            }
        }
    });
    // A dropped call is wanted by nobody: it goes, and its exchange with it.
    connect(token, &AsyncToken::dropped, token, &QObject::deleteLater);
    return token;
}

void RemoteOperation::forget(AsyncToken* token) {
    for (qsizetype i = 0; i < m_pending.size(); ++i) {
        if (m_pending.at(i).token == token) {
            m_pending.removeAt(i);
            return;
        }
    }
}

// Ends one call per invocation, the newest whose token still exists: with calls 4, 5 and 6 out, 6
// goes and 4 and 5 stay.
void RemoteOperation::cancel() {
    while (!m_pending.isEmpty()) {
        const Pending latest = m_pending.takeLast();
        if (!latest.token)
            continue;
        if (latest.channel)
            latest.channel->abort(latest.callId);
        latest.token->cancel();
        latest.token->deleteLater();
        return;
    }
}
