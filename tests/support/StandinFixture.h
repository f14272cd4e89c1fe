#pragma once

#include <memory>

#include "StandinServer.h"

// An in-process stand-in on a free loopback port with every module installed, and the
// deployment settings pointed at it for the lifetime of the fixture.
class StandinFixture {
public:
    StandinFixture();
    ~StandinFixture();

    StandinServer& server() { return *m_server; }
    StandinServer* operator->() { return m_server.get(); }
    bool isRunning() const { return m_running; }

private:
    std::unique_ptr<StandinServer> m_server;
    bool m_running = false;
};
