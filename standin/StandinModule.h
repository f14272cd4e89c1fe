#pragma once

class StandinServer;

// A group of routes of the stand-in (the gateways, the SOAP services, the member pages...).
class StandinModule {
public:
    virtual ~StandinModule() = default;
    virtual void install(StandinServer& server) = 0;
};
