/*
 * Changes the scheme of http(s) addresses after a strict parse of the trimmed text; secureForm
 * chooses the scheme by the loopback test and leaves the change to withScheme.
 */
#include "platform/net/AddressScheme.h"

#include <QHostAddress>

namespace {
bool isWebAddress(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}
} // namespace

namespace AddressScheme {

bool isLoopback(const QUrl& url) {
    const QString host = url.host();
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

QString withScheme(const QString& address, const QString& scheme) {
    QUrl url(address.trimmed(), QUrl::StrictMode);
    if (!isWebAddress(url))
        return address;
    url.setScheme(scheme);
    return url.toString();
}

QString secureForm(const QString& address) {
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    if (isWebAddress(url) &&
        url.scheme().compare(QLatin1String("http"), Qt::CaseInsensitive) == 0 && isLoopback(url))
        return withScheme(address, QStringLiteral("http"));
    return withScheme(address, QStringLiteral("https"));
}

} // namespace AddressScheme
