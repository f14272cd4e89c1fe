/*
 * Checks an address before handing it to the system and shows an alert when that fails, so callers
 * need only the returned flag. openWeb() first runs the address through webAddress() and then
 * joins the same path as open(). The two texts keep the failures apart: one for an address that is
 * refused, one for an allowed address that could not be opened.
 */
#include "helper/component/LinkOpener.h"

#include "helper/alert/Alert.h"
#include "toolkit/UrlOpener.h"

#include <QRegularExpression>
#include <QUrl>

QString LinkOpener::refusedText(const QString& address) {
    if (address.trimmed().isEmpty())
        return QObject::tr("This link has no address, so it cannot be opened.");
    return QObject::tr("This link cannot be opened: \"%1\" is not a web, telephone or e-mail "
                       "address.")
        .arg(address.trimmed());
}

QString LinkOpener::unopenedText(const QString& address) {
    // A telephone number or a mail address reads as itself, without its scheme.
    const QString text = address.trimmed();
    const QString scheme = QUrl(text).scheme().toLower();
    // Skips the scheme and its colon: for "tel:12345" the scheme has 3 characters, so the text
    // from position 4 is "12345".
    const QString bare = text.mid(scheme.size() + 1).trimmed();
    if (scheme == QLatin1String("tel"))
        return QObject::tr("No application on this device can call %1.").arg(bare);
    if (scheme == QLatin1String("mailto"))
        return QObject::tr("No application on this device can write to %1.").arg(bare);
    return QObject::tr("No application on this device could open \"%1\".").arg(text);
}

bool LinkOpener::open(const QString& address) {
    const QUrl url(address.trimmed());
    if (!toolkit::UrlOpener::isAllowed(url)) {
        Alert::show(refusedText(address), QStringLiteral("Information"));
        return false;
    }
    if (toolkit::UrlOpener::open(url))
        return true;
    // A sound address the system has no application for (no dialler, no mail program).
    Alert::show(unopenedText(address), QStringLiteral("Information"));
    return false;
}

QString LinkOpener::webAddress(const QString& address) {
    const QString text = address.trimmed();
    if (text.isEmpty())
        return {};
    // A scheme is letters, digits, "+", "-" or "." before the first ":", and no host name:
    // "www.x.org:8080" has none.
    static const QRegularExpression scheme(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*):"));
    const QRegularExpressionMatch match = scheme.match(text);
    const bool hasScheme = match.hasMatch() && !match.captured(1).contains(QLatin1Char('.'));
    if (!hasScheme)
        return QStringLiteral("http://") + text;
    const QString name = match.captured(1).toLower();
    return name == QLatin1String("http") || name == QLatin1String("https") ? text : QString();
}

bool LinkOpener::openWeb(const QString& address) {
    const QString web = webAddress(address);
    if (web.isEmpty()) {
        Alert::show(refusedText(address), QStringLiteral("Information"));
        return false;
    }
    return open(web);
}
