/*
 * Turns a bookmark's text into a web address and hands it to the device's browser. `openOrSay`
 * calls `open`, which calls `webAddress`, and an empty QUrl is the sign between them that there is
 * nothing to open.
 */
#include "helper/veduzov/BookmarkAddress.h"

#include "helper/alert/Alert.h"
#include "toolkit/UrlOpener.h"

#include <QCoreApplication>

#include <QRegularExpression>

namespace {

// The scheme a text names: the letters before "://", or before a ":" when they hold no dot
// (so "www.x.org:8080" names none); empty when there is none.
QString schemeOf(const QString& text) {
    static const QRegularExpression scheme(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*):(//)?"));
    const QRegularExpressionMatch match = scheme.match(text);
    if (!match.hasMatch())
        return QString();
    const QString name = match.captured(1);
    if (match.captured(2).isEmpty() && name.contains(QLatin1Char('.')))
        return QString();
    return name.toLower();
}

} // namespace

QUrl BookmarkAddress::webAddress(const QString& text) {
    const QString address = text.trimmed();
    if (address.isEmpty())
        return QUrl();
    const QString scheme = schemeOf(address);
    // Stays invalid for a scheme other than http and https, so the check below turns those down
    // too.
    QUrl url;
    if (scheme.isEmpty())
        url = QUrl(QStringLiteral("http://") + address, QUrl::TolerantMode);
    else if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        url = QUrl(address, QUrl::TolerantMode);
    if (!url.isValid() || url.host().isEmpty())
        return QUrl();
    return url;
}

bool BookmarkAddress::open(const QString& text) {
    const QUrl url = webAddress(text);
    return !url.isEmpty() && toolkit::UrlOpener::open(url);
}

void BookmarkAddress::openOrSay(const QString& text) {
    if (!open(text))
        Alert::show(
            QCoreApplication::translate("BookmarkAddress", "This address cannot be opened."),
            QStringLiteral("Information"));
}
