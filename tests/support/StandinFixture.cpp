#include "StandinFixture.h"

#include "model/ModelLocator.h"
#include "platform/config/DeploymentSettings.h"
#include "platform/soap/WebService.h"

StandinFixture::StandinFixture()
    : m_server(std::make_unique<StandinServer>()) {
    m_server->installDefaultModules();
    m_running = m_server->start(0);
    if (m_running) {
        m_server->configure(DeploymentSettings::instance());
        // The session model's addresses follow the deployment.
        ModelLocator::getInstance()->applyDeploymentSettings();
    }
}

StandinFixture::~StandinFixture() {
    DeploymentSettings::instance().clear();
    // The next server is another run's.
    WebService::forgetDescriptions();
}
