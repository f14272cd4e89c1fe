#include "StandinSession.h"

#include "bussiness/ServiceLocator.h"
#include "gateway/StandinJson.h"
#include "model/ModelLocator.h"
#include "model/UserDataVo.h"

#include <QDir>
#include <QFile>
#include <QJsonParseError>

namespace {
const QString SERVICES = QStringLiteral("services/");
}

StandinSession::StandinSession(const QString& userName) {
    // Without a server the singletons stay as they were, so callers check isRunning() before using
    // the session.
    if (!m_fixture.isRunning())
        return;
    // Wrappers made before this stand-in hold another one's addresses.
    ServiceLocator::clearInstance();
    ModelLocator::resetInstance();
    ModelLocator* model = ModelLocator::getInstance();
    // The fixture applied the settings to the model just discarded, so the new one needs them
    // again.
    model->applyDeploymentSettings();
    model->setHOSPITAL_KEY(54);
    model->USER_DATA()->setUsername(userName);
}

StandinSession::~StandinSession() {
    ServiceLocator::clearInstance();
    ModelLocator::resetInstance();
}

ServiceLocator* StandinSession::services() const {
    return ServiceLocator::getInstance();
}

UserDataVo* StandinSession::user() const {
    return ModelLocator::getInstance()->USER_DATA();
}

bool StandinSession::setServiceData(const QString& className, const QByteArray& text,
                                    QString* error) {
    QJsonParseError parsed{};
    const QJsonValue value = standinJsonParse(text, &parsed);
    // Text that fails to parse returns before setData(), leaving the class's earlier data in
    // place.
    if (parsed.error != QJsonParseError::NoError) {
        if (error)
            *error = parsed.errorString();
        return false;
    }
    server().setData(SERVICES + className, value);
    return true;
}

QStringList StandinSession::serviceFiles() {
    QStringList names;
    const QDir dir(StandinServer::defaultDataDir() + QLatin1Char('/') + SERVICES);
    // Chopping five characters drops ".json": "SchedulerService.json" becomes
    // "services/SchedulerService".
    for (const QString& file : dir.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name))
        names.append(SERVICES + file.chopped(5));
    return names;
}

QByteArray StandinSession::fileText(const QString& name) {
    QFile file(StandinServer::defaultDataDir() + QLatin1Char('/') + name + QStringLiteral(".json"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
