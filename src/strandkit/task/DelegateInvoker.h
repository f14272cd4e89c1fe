#pragma once

#include <QList>
#include <QPointer>

#include <functional>

#include "strandkit/task/InvokerBase.h"

class AsyncToken;

namespace strandkit {

// Calls one operation that returns an AsyncToken (a service wrapper method, remoting or
// SOAP) with the positional arguments, and completes with the call's result.
//
//   diAssets = new strandkit::DelegateInvoker(this);
//   diAssets->setOperation([service](const QVariantList& args) {   // or the binding helper
//       return service->AssetListForMemberAtHospital(args.value(0).toInt());
//   });
//   diAssets->setCacheId(QStringLiteral("memberService.AssetListForMemberAtHospital"));
//   diAssets->subscribe(&strandkit::Task::completed, this, &PermissionLoader::onAssets);
//   diAssets->setArguments(QVariantList{hospitalKey});  // right before each execute
//   diAssets->execute();
//
// stop() withdraws nothing: a call already sent still reports to the invoker. When the
// call's token is cancelled instead (the service's cancel of the operation), the run ends
// with "cancel", so that nothing waits for it for ever. A holder whose calls out have become
// wrong to answer (asked about a hospital the member has left) drops them by number: what
// they report is ignored, and later calls report as ever.
class DelegateInvoker : public InvokerBase {
    Q_OBJECT
    Q_PROPERTY(Operation operation READ operation WRITE setOperation NOTIFY operationChanged)

public:
    using Operation = std::function<AsyncToken*(const QVariantList& arguments)>;

    explicit DelegateInvoker(QObject* owner = nullptr);
    DelegateInvoker(Operation operation, QObject* owner = nullptr);
    ~DelegateInvoker() override;

    Operation operation() const { return m_operation; }
    void setOperation(Operation operation);

    // The number of the last call sent (the one going out, inside the operation); 0 before.
    quint64 lastCallNumber() const { return m_callNumber; }
    // Ignores whatever the calls numbered up to `number` report.
    void dropCallsUpTo(quint64 number);

public Q_SLOTS:
    void execute() override;
    void stop() override;

Q_SIGNALS:
    void operationChanged();

private:
    void attachResponder(AsyncToken* token, quint64 number);
    bool dropped(quint64 number) const { return number <= m_droppedUpTo; }
    void onResult(const QVariant& result);
    void onFault(const Fault& fault);
    void onCancelled();

    Operation m_operation;
    // The calls under way: they end with the invoker, and with it the screen that owns it.
    QList<QPointer<AsyncToken>> m_running;
    quint64 m_callNumber = 0;
    quint64 m_droppedUpTo = 0;
};

} // namespace strandkit

Q_DECLARE_METATYPE(strandkit::DelegateInvoker::Operation)
