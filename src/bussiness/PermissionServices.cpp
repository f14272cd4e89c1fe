/*
 * Keeps one SOAP service as a child object and passes its faults to the shared session model's
 * handler. loadWSDL sets the destination and proxy choice before it starts the load;
 * CheckPermission then sends one call and returns its token.
 */
#include "bussiness/PermissionServices.h"

#include "model/ModelLocator.h"

PermissionServices::PermissionServices(QObject* parent)
    : QObject(parent)
    , ws(new WebService(this))
    , model(ModelLocator::getInstance()) {
    // Passing this as context ends the connection when this object is destroyed; the token is
    // ignored because the handler takes only the fault.
    connect(ws, &WebService::faultOccurred, this,
            [](const Fault& fault, AsyncToken*) { ModelLocator::FaultHandler(fault); });
}

void PermissionServices::loadWSDL() {
    ws->setDestination(WebService::DefaultHttps);
    ws->setUseProxy(false);
    ws->loadWsdl(QUrl(model->WSDL_WS_PERMISSION()));
}

AsyncToken* PermissionServices::CheckPermission(double memberId, double permissionId,
                                                const QString& area, const QString& extra) {
    return ws->send(QStringLiteral("CheckPermission"), {memberId, permissionId, area, extra});
}
