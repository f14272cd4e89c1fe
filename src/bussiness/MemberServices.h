#pragma once

#include <QObject>
#include <QString>

#include "platform/soap/WebService.h"

class ModelLocator;

// The member web service: who the signed-in member is, and the member's rights. It knows
// the member by the member site's session cookies, so it is called only after sign-in.
class MemberServices : public QObject {
    Q_OBJECT
    Q_PROPERTY(WebService* wsMember MEMBER wsMember CONSTANT)
public:
    explicit MemberServices(QObject* parent = nullptr);

    WebService* wsMember = nullptr;

    // Loads the description from the session model's member service address.
    void loadWSDL();

    // "WhoAmIExt": the member record and the member's hospitals.
    AsyncToken* WhoAmI();
    AsyncToken* HasAccessByName(const QString& name);
    // The member's permission keys at a hospital; -1 stands for the session's hospital.
    AsyncToken* AssetListForMemberAtHospital(double hospitalId = -1);

private:
    ModelLocator* model = nullptr;
};
