#pragma once

#include "StandinModule.h"

// The member site's SOAP services: the login service (RLSInitiate issues a login token
// for a member's password), the member service (WhoAmIExt, HasAccessByName,
// AssetListForMemberAtHospital) and the permission service (CheckPermission). The member
// and permission services answer only within a signed-in member-site session.
class MemberServicesModule : public StandinModule {
public:
    void install(StandinServer& server) override;
};
