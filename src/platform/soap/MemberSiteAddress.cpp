/*
 * Replaces the plain web address at the start of an address with the secure one, both read from
 * the deployment settings at each call.
 */
#include "platform/soap/MemberSiteAddress.h"

#include "platform/config/DeploymentSettings.h"

QString MemberSiteAddress::secureForm(const QString& address) {
    const DeploymentSettings& settings = DeploymentSettings::instance();
    const QString plain = settings.webAddress();
    const QString secure = settings.secureWebAddress();
    // An empty plain address would match the start of every address, so both settings must be
    // present.
    if (plain.isEmpty() || secure.isEmpty() || !address.startsWith(plain, Qt::CaseInsensitive))
        return address;
    const QString rest = address.mid(plain.size());
    // Only a whole host matches: "http://site" must not take "http://site.other".
    if (!rest.isEmpty() && !rest.startsWith(QLatin1Char('/')) &&
        !rest.startsWith(QLatin1Char('?')) && !rest.startsWith(QLatin1Char('#')))
        return address;
    return secure + rest;
}

QUrl MemberSiteAddress::secureForm(const QUrl& address) {
    return QUrl(secureForm(address.toString()));
}
