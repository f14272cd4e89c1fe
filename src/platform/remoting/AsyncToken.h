#pragma once

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <functional>

#include "platform/remoting/Fault.h"

// The handle of one pending remote call (AMF remoting or SOAP). The transport ends it
// with exactly one of applyResult, applyFault or cancel; responders and signal
// listeners are told in the order they were added. A cancelled call reports nothing.
//
// dropPendingCalls() ends every call still out at once and says nothing to anyone: what the
// member asked before a hospital switch never lands after it, wherever it was asked from.
class AsyncToken : public QObject {
    Q_OBJECT
public:
    using ResultHandler = std::function<void(const QVariant&)>;
    using FaultHandler = std::function<void(const Fault&)>;

    explicit AsyncToken(const QString& operation, const QVariantList& arguments = {},
                        QObject* parent = nullptr);
    ~AsyncToken() override;

    QString operation() const { return m_operation; }
    QVariantList arguments() const { return m_arguments; }

    void addResponder(ResultHandler onResult, FaultHandler onFault = {});

    bool isPending() const { return m_state == State::Pending; }
    bool isCancelled() const { return m_state == State::Cancelled; }
    bool hasResult() const { return m_state == State::Result; }
    bool hasFault() const { return m_state == State::Faulted; }
    // Ended by dropPendingCalls: no responder or listener hears of it any more.
    bool isDropped() const { return m_state == State::Dropped; }
    QVariant resultValue() const { return m_result; }
    Fault faultValue() const { return m_fault; }

    // Called by the transport; a second end is ignored.
    void applyResult(const QVariant& result);
    void applyFault(const Fault& fault);
    void cancel();

    // Drops every call still pending; their transports may stop them on the wire (dropped).
    static void dropPendingCalls();

Q_SIGNALS:
    void result(const QVariant& value);
    void fault(const Fault& fault);
    void cancelled();
    // For the transport only: the call was dropped, its answer is wanted by nobody.
    void dropped();

private:
    enum class State { Pending, Result, Faulted, Cancelled, Dropped };
    // Leaves the pending state: no longer dropped by dropPendingCalls.
    void end(State state);
    struct Responder {
        ResultHandler onResult;
        FaultHandler onFault;
    };

    QString m_operation;
    QVariantList m_arguments;
    QList<Responder> m_responders;
    State m_state = State::Pending;
    QVariant m_result;
    Fault m_fault;
};
