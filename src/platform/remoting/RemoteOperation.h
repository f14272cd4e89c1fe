#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>

#include "platform/remoting/AmfChannel.h"
#include "platform/remoting/AsyncToken.h"

class AmfChannel;
class RemoteObject;

// One named operation of a remote object; it keeps its pending calls so that the latest
// one can be cancelled.
class RemoteOperation : public QObject {
    Q_OBJECT
public:
    RemoteOperation(const QString& name, RemoteObject* service);
    ~RemoteOperation() override;

    QString name() const { return objectName(); }
    AsyncToken* send(const QVariantList& arguments);
    // Cancels the latest pending call: its token reports "cancelled" and nothing else.
    void cancel();
    int pendingCount() const;

private:
    struct Pending {
        QPointer<AsyncToken> token;
        quint64 callId = 0;
        QPointer<AmfChannel> channel;
    };
    void forget(AsyncToken* token);

    RemoteObject* m_service;
    QList<Pending> m_pending;
};
