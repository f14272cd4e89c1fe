/*
 * Reads a deployment's INI file into one map of key to text, which the shared instance holds for
 * the whole process. Loading picks a path from the arguments, the environment or the default
 * location, then replaces the map. The getters here parse the stored text again on each call, so a
 * later setText shows in the next answer.
 */
#include "platform/config/DeploymentSettings.h"

#include "platform/net/AddressScheme.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

namespace {
constexpr int kDefaultTimeoutMs = 30000;
}

DeploymentSettings& DeploymentSettings::instance() {
    static DeploymentSettings settings;
    return settings;
}

// The first match wins. A final "--config" with nothing after it is passed over, while "--config="
// with nothing after it returns empty at once, without consulting the environment, and
// loadFromArguments then uses the default path.
QString DeploymentSettings::pathFromArguments(const QStringList& arguments) {
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == QLatin1String("--config") && i + 1 < arguments.size())
            return arguments.at(i + 1);
        if (argument.startsWith(QLatin1String("--config=")))
            return argument.mid(9);
    }
    return qEnvironmentVariable("TELUMA_CONFIG");
}

QString DeploymentSettings::defaultPath() {
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    return QDir(dir).filePath(QStringLiteral("deployment.ini"));
}

void DeploymentSettings::loadFromArguments(const QStringList& arguments) {
    const QString path = pathFromArguments(arguments);
    loadFile(path.isEmpty() ? defaultPath() : path);
}

// Loads do not merge: the old values go before the file is checked, so an unreadable path leaves
// no settings but is still remembered in m_path.
void DeploymentSettings::loadFile(const QString& path) {
    m_values.clear();
    m_path = path;
    if (path.isEmpty() || !QFileInfo(path).isReadable())
        return;
    QSettings file(path, QSettings::IniFormat);
    for (const QString& key : file.allKeys()) {
        const QVariant value = file.value(key);
        // QSettings splits unquoted commas into lists; the keys here are plain texts.
        m_values.insert(key, value.metaType().id() == QMetaType::QStringList
                                 ? value.toStringList().join(QLatin1Char(','))
                                 : value.toString());
    }
}

QString DeploymentSettings::text(const char* key) const {
    return m_values.value(QString::fromLatin1(key));
}

// Changes memory only; the next loadFile discards it.
void DeploymentSettings::setText(const char* key, const QString& value) {
    m_values.insert(QString::fromLatin1(key), value);
}

void DeploymentSettings::clear() {
    m_values.clear();
    m_path.clear();
}

// "host/app//" becomes "host/app", and a lone "/" becomes empty, which the callers treat as unset.
QString DeploymentSettings::trimmedAddress(const char* key) const {
    QString address = text(key).trimmed();
    while (address.endsWith(QLatin1Char('/')))
        address.chop(1);
    return address;
}

QString DeploymentSettings::avatarProfileAddress() const {
    const QString explicitAddress = trimmedAddress(AvatarProfileAddress);
    return explicitAddress.isEmpty() ? avatarAddress() : explicitAddress;
}

QString DeploymentSettings::secureWebAddress() const {
    QString address = trimmedAddress(SecureWebAddress);
    if (address.isEmpty())
        address = webAddress();
    // Text without a scheme, such as "host/app", parses as a bare path with no host and so gives
    // an empty result.
    const QUrl url(address);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return {};
    // Even a setting cannot send the member's credentials over plain http off this machine.
    return AddressScheme::secureForm(address);
}

bool DeploymentSettings::namesHost(const QUrl& address) const {
    // Lets an https address without a port equal one that spells out 443; any other scheme
    // defaults to 80.
    const auto effectivePort = [](const QUrl& url) {
        return url.port(
            url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ? 443 : 80);
    };
    const QString host = address.host().toLower();
    // An unset setting also parses to an empty host, so without this check a hostless address
    // could match it.
    if (host.isEmpty())
        return false;
    for (const char* key :
         {WebAddress, SecureWebAddress, WebsiteServiceAddress, ClientEducationAddress,
          ReviewServiceEndpoint, HelpAddress, ReputationHelpAddress, AvatarAddress,
          AvatarProfileAddress, SmsRestBaseAddress}) {
        const QUrl named(trimmedAddress(key));
        if (named.host().toLower() == host && effectivePort(named) == effectivePort(address))
            return true;
    }
    // An entry without a port takes the host on any port.
    for (const QString& entry : text(RedirectHosts).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        // The leading slashes make QUrl read "shop:8443" as host and port; without them "shop"
        // would be taken for a scheme.
        const QUrl named(QStringLiteral("//") + entry.trimmed());
        if (named.host().toLower() == host &&
            (named.port() < 0 || named.port() == effectivePort(address)))
            return true;
    }
    return false;
}

int DeploymentSettings::requestTimeoutMs() const {
    bool ok = false;
    const int value = text(RequestTimeoutMs).toInt(&ok);
    // Missing, non-numeric, overflowing, zero and negative values all give the default: "5000" is
    // used, "30s" is not.
    return ok && value > 0 ? value : kDefaultTimeoutMs;
}

QList<quint32> DeploymentSettings::superUserIds() const {
    QList<quint32> ids;
    const QStringList parts = text(SuperUserIds).split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        bool ok = false;
        const quint32 id = part.trimmed().toUInt(&ok);
        // Bad parts are dropped singly: "7, x, -1, 12" gives 7 and 12.
        if (ok)
            ids.append(id);
    }
    return ids;
}
