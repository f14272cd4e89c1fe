/*
 * Sends the member requests through one WebService, whose description comes from the address the
 * session model gives. Each request hands back the service's token, while faults also go to the
 * model's common handler.
 */
#include "bussiness/MemberServices.h"

#include "model/ModelLocator.h"

MemberServices::MemberServices(QObject* parent)
    : QObject(parent)
    , wsMember(new WebService(this))
    , model(ModelLocator::getInstance()) {
    connect(wsMember, &WebService::faultOccurred, this,
            [](const Fault& fault, AsyncToken*) { ModelLocator::FaultHandler(fault); });
}

void MemberServices::loadWSDL() {
    wsMember->setDestination(WebService::DefaultHttps);
    wsMember->setUseProxy(false);
    wsMember->loadWsdl(QUrl(model->WSDL_WS_USER()));
}

AsyncToken* MemberServices::WhoAmI() {
    return wsMember->send(QStringLiteral("WhoAmIExt"), {});
}

AsyncToken* MemberServices::HasAccessByName(const QString& name) {
    return wsMember->send(QStringLiteral("HasAccessByName"), {name});
}

AsyncToken* MemberServices::AssetListForMemberAtHospital(double hospitalId) {
    // The session's hospital is read at each call, so -1 follows a later switch.
    const double hospital = hospitalId == -1 ? model->HOSPITAL_KEY() : hospitalId;
    return wsMember->send(QStringLiteral("AssetListForMemberAtHospital"), {hospital});
}
