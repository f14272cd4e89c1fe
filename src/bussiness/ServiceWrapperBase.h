#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <initializer_list>

#include "bussiness/Arg.h"
#include "bussiness/OperationTable.h"
#include "bussiness/ServiceCatalog.h"
#include "platform/remoting/AsyncToken.h"

class RemoteObject;
class WebService;

// The shape every service wrapper shares: its remote services (created from the catalog),
// one method per operation that completes, converts and orders the arguments as the
// class's operation table says, sends and returns the call's token. Results are never
// looked at here; faults reach the token's responders and the common fault handler.
class ServiceWrapperBase : public QObject {
    Q_OBJECT
public:
    ~ServiceWrapperBase() override;

    QString className() const { return m_className; }
    const OperationTable& operationTable() const { return m_table; }

    // The methods of this wrapper, in table order.
    QStringList operationNames() const { return m_table.methodNames(); }
    // Cancels the latest pending call of a method, under every wire name it may use and on
    // the remote service it goes through. Unknown names are ignored.
    void cancelOperation(const QString& methodName);
    void cancelAll();

    // Calls a method by name with positional arguments (missing ones take their defaults).
    AsyncToken* invoke(const QString& methodName, const QVariantList& arguments);

    // Connects every remote-object gateway of this wrapper ahead of its first call.
    void connectAhead();

    // The remote services in field order (RemoteObject or WebService).
    QList<QObject*> channels() const;
    QObject* channel(const QString& field) const;

    // The session values the wrappers read at each call.
    static SessionValues session();

    // Told of every call about a hospital just before it goes out: one of its parameters or
    // wire values is a hospital, or a record it sends names one. One watcher for the process.
    using HospitalCallWatcher = std::function<void()>;
    static void setHospitalCallWatcher(HospitalCallWatcher watcher);
    static bool isAboutHospital(const OperationTable::Operation& operation,
                                const QVariantList& wire);

protected:
    ServiceWrapperBase(const QString& className, const OperationTable& table,
                       QObject* parent = nullptr);

    AsyncToken* send(const char* method, std::initializer_list<Arg> arguments);
    AsyncToken* sendArgs(const QString& method, const QList<Arg>& arguments);
    // Where a SOAP wrapper loads its service description from.
    static QString soapDescriptionAddress(ServiceCatalog::Gateway gateway);
    RemoteObject* remote(int index) const;
    WebService* webService(int index) const;

private:
    struct Channel {
        ServiceCatalog::Endpoint endpoint;
        QPointer<QObject> object;
    };
    void createChannels();
    void applyAddresses();
    AsyncToken* failedToken(const QString& operation, const QString& text);

    QString m_className;
    const OperationTable& m_table;
    QList<Channel> m_channels;
};
