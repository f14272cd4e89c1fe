#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantList>

#include "platform/remoting/AsyncToken.h"

// A SOAP 1.1 web service (document/literal) described by a WSDL document.
// Tokens belong to the service and are deleted (later) once they have ended.
class WebService : public QObject {
    Q_OBJECT
public:
    explicit WebService(QObject* parent = nullptr);
    ~WebService() override;

    // Loads the description from an address, or takes it as text; calls made before it
    // has loaded wait for it, and fault when the load fails.
    void loadWsdl(const QUrl& address);
    void loadWsdlText(const QString& document, const QUrl& documentAddress = {});
    bool isReady() const { return m_ready; }

    QString destination() const { return m_destination; }
    void setDestination(const QString& destination);
    bool useProxy() const { return m_useProxy; }
    void setUseProxy(bool useProxy);

    // Positional arguments bind to the operation's input elements in the description's order.
    AsyncToken* send(const QString& operation, const QVariantList& arguments);
    void cancel(const QString& operation);

Q_SIGNALS:
    void wsdlLoaded();
    void wsdlFailed(const Fault& fault);
    void faultOccurred(const Fault& fault, AsyncToken* token);

private:
    QString m_destination;
    bool m_useProxy = true;
    bool m_ready = false;
};
