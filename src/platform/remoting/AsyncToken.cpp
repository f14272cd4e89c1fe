#include "platform/remoting/AsyncToken.h"

namespace {
// Every token still waiting for its call to end.
QList<AsyncToken*>& pendingTokens() {
    static QList<AsyncToken*> tokens;
    return tokens;
}
} // namespace

AsyncToken::AsyncToken(const QString& operation, const QVariantList& arguments, QObject* parent)
    : QObject(parent)
    , m_operation(operation)
    , m_arguments(arguments) {
    pendingTokens().append(this);
}

AsyncToken::~AsyncToken() {
    pendingTokens().removeOne(this);
}

void AsyncToken::end(State state) {
    m_state = state;
    pendingTokens().removeOne(this);
}

void AsyncToken::addResponder(ResultHandler onResult, FaultHandler onFault) {
    m_responders.append({std::move(onResult), std::move(onFault)});
}

void AsyncToken::applyResult(const QVariant& value) {
    if (m_state != State::Pending)
        return;
    end(State::Result);
    m_result = value;
    // Copy: a responder may add another responder or delete listeners.
    const auto responders = m_responders;
    for (const Responder& responder : responders)
        if (responder.onResult)
            responder.onResult(value);
    Q_EMIT result(value);
}

void AsyncToken::applyFault(const Fault& value) {
    if (m_state != State::Pending)
        return;
    end(State::Faulted);
    m_fault = value;
    const auto responders = m_responders;
    for (const Responder& responder : responders)
        if (responder.onFault)
            responder.onFault(value);
    Q_EMIT fault(value);
}

void AsyncToken::cancel() {
    if (m_state != State::Pending)
        return;
    end(State::Cancelled);
    Q_EMIT cancelled();
}

void AsyncToken::dropPendingCalls() {
    // Newest first: the newest calls may still wait for a connection, and they must be gone
    // before the older ones' aborts free one, or they would go out after all.
    QList<QPointer<AsyncToken>> dropping;
    const auto& pending = pendingTokens();
    for (auto token = pending.crbegin(); token != pending.crend(); ++token)
        dropping.append(*token);
    pendingTokens().clear();
    for (const QPointer<AsyncToken>& token : dropping) {
        if (!token)
            continue;
        token->m_state = State::Dropped;
        token->m_responders.clear();
        Q_EMIT token->dropped();
    }
}
