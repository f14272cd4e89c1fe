/*
 * Fills the stored server bases from the deployment settings and can derive the session's gateway
 * addresses from them. Construction applies the defaults, so a new object is usable before
 * anything is restored into it; values set later replace them. createServiceURLs works on the
 * instance held by ModelLocator, and writes its results back to that locator.
 */
#include "model/ServiceURLModel.h"

#include "model/ModelLocator.h"
#include "model/ModelValues.h"
#include "platform/config/DeploymentSettings.h"

ServiceURLModel::ServiceURLModel(QObject* parent)
    : QObject(parent) {
    // The setters emit here too, but nobody can be connected to an object still under
    // construction.
    applyDeploymentDefaults();
}

// Calling it again overwrites the five addresses, restored ones included, and leaves isConfigured
// as it is.
void ServiceURLModel::applyDeploymentDefaults() {
    const DeploymentSettings& deployment = DeploymentSettings::instance();
    // With a web address W this base is W/telumapractice, and createServiceURLs later makes
    // W/telumapractice/gateway.aspx of it.
    setTELUMA_REMOTE_OBJECT(deployment.webAddress() + QLatin1String("/telumapractice"));
    setTELUMA_WEBSERVICE(deployment.webAddress());
    // Spaces around a configured host name would become part of the address, so they are cut off.
    setCHAT_SERVICE(deployment.text(ChatHostKey).trimmed());
    setHALVERNS_SERVICE(deployment.websiteServiceAddress());
    setHALVERNS_CHAT_SERVICE(deployment.text(WebsiteChatHostKey).trimmed());
}

void ServiceURLModel::createServiceURLs() {
    ModelLocator* model = ModelLocator::getInstance();
    // Reads the locator's stored object, so this must run after any bases it should use have been
    // set there.
    const ServiceURLModel* stored = model->SERVICE_URL();
    model->setREMOTE_OBJECT_URL(stored->TELUMA_REMOTE_OBJECT() + QLatin1String("/gateway.aspx"));
    model->setREMOTE_HALVERN_URL(stored->HALVERNS_SERVICE() + QLatin1String("/gateway.aspx"));
}

void ServiceURLModel::setisConfigured(bool value) {
    if (ModelValues::assign(m_isConfigured, value))
        emit isConfiguredChanged();
}

void ServiceURLModel::setTELUMA_REMOTE_OBJECT(const QString& value) {
    if (ModelValues::assign(m_TELUMA_REMOTE_OBJECT, value))
        emit TELUMA_REMOTE_OBJECTChanged();
}

void ServiceURLModel::setTELUMA_WEBSERVICE(const QString& value) {
    if (ModelValues::assign(m_TELUMA_WEBSERVICE, value))
        emit TELUMA_WEBSERVICEChanged();
}

void ServiceURLModel::setCHAT_SERVICE(const QString& value) {
    if (ModelValues::assign(m_CHAT_SERVICE, value))
        emit CHAT_SERVICEChanged();
}

void ServiceURLModel::setHALVERNS_SERVICE(const QString& value) {
    if (ModelValues::assign(m_HALVERNS_SERVICE, value))
        emit HALVERNS_SERVICEChanged();
}

void ServiceURLModel::setHALVERNS_CHAT_SERVICE(const QString& value) {
    if (ModelValues::assign(m_HALVERNS_CHAT_SERVICE, value))
        emit HALVERNS_CHAT_SERVICEChanged();
}
