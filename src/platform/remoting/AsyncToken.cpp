#include "platform/remoting/AsyncToken.h"

AsyncToken::AsyncToken(const QString& operation, const QVariantList& arguments, QObject* parent)
    : QObject(parent)
    , m_operation(operation)
    , m_arguments(arguments) {}

void AsyncToken::addResponder(ResultHandler onResult, FaultHandler onFault) {
    m_responders.append({std::move(onResult), std::move(onFault)});
}

void AsyncToken::applyResult(const QVariant& value) {
    if (m_state != State::Pending)
        return;
    m_state = State::Result;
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
    m_state = State::Faulted;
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
    m_state = State::Cancelled;
    Q_EMIT cancelled();
}
