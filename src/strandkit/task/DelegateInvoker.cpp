#include "strandkit/task/DelegateInvoker.h"

#include <QPointer>

#include "platform/remoting/AsyncToken.h"

namespace strandkit {

namespace {
const QString kInvokerFaultCode = QStringLiteral("Client.Invoker");
}

DelegateInvoker::DelegateInvoker(QObject* owner)
    : InvokerBase(owner) {}

DelegateInvoker::DelegateInvoker(Operation operation, QObject* owner)
    : InvokerBase(owner)
    , m_operation(std::move(operation)) {}

DelegateInvoker::~DelegateInvoker() {
    // A call nobody waits for any more is dropped on the wire: deleting its token aborts its
    // exchange, so it holds no connection to its deadline.
    for (const QPointer<AsyncToken>& token : std::as_const(m_running))
        if (token && token->isPending()) {
            token->disconnect(this);
            delete token;
        }
}

void DelegateInvoker::setOperation(Operation operation) {
    m_operation = std::move(operation);
    Q_EMIT operationChanged();
}

void DelegateInvoker::execute() {
    initialize();
    if (isUseCache())
        return;
    // A misconfigured invoker ends its run with a fault rather than leave a screen busy.
    if (!m_operation) {
        onFault(Fault::make(kInvokerFaultCode, QStringLiteral("No operation is set.")));
        return;
    }
    const QVariant args = arguments();
    if (!args.isNull() && args.metaType() != QMetaType::fromType<QVariantList>()) {
        onFault(Fault::make(kInvokerFaultCode,
                            QStringLiteral("The arguments of a call must be a list.")));
        return;
    }
    AsyncToken* token = nullptr;
    const quint64 number = ++m_callNumber;
    {
        SendingScope scope(this);
        token = m_operation(args.toList());
    }
    if (!token) {
        onFault(Fault::make(kInvokerFaultCode, QStringLiteral("The call could not be sent.")));
        return;
    }
    attachResponder(token, number);
}

void DelegateInvoker::stop() {}

void DelegateInvoker::dropCallsUpTo(quint64 number) {
    m_droppedUpTo = qMax(m_droppedUpTo, qMin(number, m_callNumber));
}

void DelegateInvoker::attachResponder(AsyncToken* token, quint64 number) {
    m_running.removeAll(nullptr);
    if (token->isPending())
        m_running.append(token);
    // The token's service deletes it after it ended, and the invoker may go first.
    QPointer<DelegateInvoker> self(this);
    token->addResponder(
        [self, number](const QVariant& result) {
            if (self && !self->dropped(number))
                self->onResult(result);
        },
        [self, number](const Fault& fault) {
            if (self && !self->dropped(number))
                self->onFault(fault);
        });
    connect(token, &AsyncToken::cancelled, this, [this, number] {
        if (!dropped(number))
            onCancelled();
    });
    // A token that ended before it was returned tells no responder any more.
    if (token->hasResult())
        onResult(token->resultValue());
    else if (token->hasFault())
        onFault(token->faultValue());
    else if (token->isCancelled())
        onCancelled();
}

void DelegateInvoker::onResult(const QVariant& result) {
    signalComplete(result);
}

void DelegateInvoker::onFault(const Fault& fault) {
    signalFault(fault);
}

void DelegateInvoker::onCancelled() {
    signalCancel();
}

} // namespace strandkit
