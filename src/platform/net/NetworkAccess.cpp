/*
 * Creates the shared manager on first use and decides which redirects an exchange may follow. The
 * manager and its cookie jar live as long as the application object, which must therefore exist
 * before the first call. The redirect policy makes Qt wait at each hop until the exchange, having
 * asked mayRedirect, allows it.
 */
#include "platform/net/NetworkAccess.h"

#include <QCoreApplication>
#include <QNetworkRequest>

#include "platform/config/DeploymentSettings.h"

namespace {
QNetworkAccessManager* g_manager = nullptr;
// Zero or less means no override, so the deployment's setting applies.
int g_timeoutMs = 0;

// Cookie jar that can be emptied in place, so the manager keeps its jar.
class SharedCookieJar : public QNetworkCookieJar {
public:
    using QNetworkCookieJar::QNetworkCookieJar;
    void clearAll() { setAllCookies({}); }
};
} // namespace

QNetworkAccessManager* NetworkAccess::manager() {
    if (!g_manager) {
        g_manager = new QNetworkAccessManager(QCoreApplication::instance());
        g_manager->setCookieJar(new SharedCookieJar(g_manager));
        g_manager->setRedirectPolicy(QNetworkRequest::UserVerifiedRedirectPolicy);
        // The manager dies with the application object; forget it then.
        QObject::connect(g_manager, &QObject::destroyed, [] { g_manager = nullptr; });
    }
    return g_manager;
}

QNetworkCookieJar* NetworkAccess::cookieJar() {
    return manager()->cookieJar();
}

int NetworkAccess::requestTimeoutMs() {
    return g_timeoutMs > 0 ? g_timeoutMs : DeploymentSettings::instance().requestTimeoutMs();
}

void NetworkAccess::setRequestTimeoutMs(int milliseconds) {
    g_timeoutMs = milliseconds;
}

void NetworkAccess::clearCookies() {
    // The cast holds because manager() installs this jar type; setting another kind of jar on the
    // manager would break it.
    static_cast<SharedCookieJar*>(cookieJar())->clearAll();
}

QNetworkRequest NetworkAccess::request(const QUrl& url) {
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    return request;
}

bool NetworkAccess::mayRedirect(const QUrl& from, const QUrl& to) {
    const QString fromScheme = from.scheme().toLower();
    const QString toScheme = to.scheme().toLower();
    const QString https = QStringLiteral("https");
    if (toScheme != https && toScheme != QLatin1String("http"))
        return false;
    if (fromScheme == https && toScheme != https)
        return false;
    const bool sameHost = from.host().compare(to.host(), Qt::CaseInsensitive) == 0;
    if (sameHost && fromScheme == toScheme && from.port() == to.port())
        return true;
    // Ports are not compared here: http on port 8080 may move to https on port 443 of the same
    // host.
    if (sameHost && toScheme == https)
        return true;
    return DeploymentSettings::instance().namesHost(to);
}
