#include "platform/soap/WebService.h"

#include <QTimer>

WebService::WebService(QObject* parent)
    : QObject(parent) {}
WebService::~WebService() = default;

void WebService::loadWsdl(const QUrl&) {}
void WebService::loadWsdlText(const QString&, const QUrl&) {}
void WebService::setDestination(const QString& destination) {
    m_destination = destination;
}
void WebService::setUseProxy(bool useProxy) {
    m_useProxy = useProxy;
}

AsyncToken* WebService::send(const QString& operation, const QVariantList& arguments) {
    auto* token = new AsyncToken(operation, arguments, this);
    QTimer::singleShot(0, token, [this, token] {
        const Fault fault = Fault::make(QStringLiteral("Client.Unavailable"),
                                        QStringLiteral("The web service is not available."));
        token->applyFault(fault);
        Q_EMIT faultOccurred(fault, token);
        token->deleteLater();
    });
    return token;
}

void WebService::cancel(const QString&) {}
