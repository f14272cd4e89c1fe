#include "StandinFixture.h"

#include "platform/config/DeploymentSettings.h"

StandinFixture::StandinFixture() : m_server(std::make_unique<StandinServer>()) {
    m_server->installDefaultModules();
    m_running = m_server->start(0);
    if (m_running)
        m_server->configure(DeploymentSettings::instance());
}

StandinFixture::~StandinFixture() { DeploymentSettings::instance().clear(); }
