#pragma once

#include "StandinModule.h"

// The avatar service: "/avatar/HASH?size=N..." answers a small PNG for every hash, and the
// profile document "HASH.xml" exists only for the hashes listed in standin/data/avatar.json
// ({"profiles": ["hash", ...]}); any other profile answers 404.
class AvatarModule : public StandinModule {
public:
    void install(StandinServer& server) override;
};
