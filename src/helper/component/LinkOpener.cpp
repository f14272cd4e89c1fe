#include "helper/component/LinkOpener.h"

#include "helper/alert/Alert.h"
#include "toolkit/UrlOpener.h"

#include <QUrl>

QString LinkOpener::refusedText(const QString& address) {
    if (address.trimmed().isEmpty())
        return QObject::tr("This link has no address, so it cannot be opened.");
    return QObject::tr("This link cannot be opened: \"%1\" is not a web, telephone or e-mail "
                       "address.")
        .arg(address.trimmed());
}

bool LinkOpener::open(const QString& address) {
    const QUrl url(address.trimmed());
    if (toolkit::UrlOpener::isAllowed(url) && toolkit::UrlOpener::open(url))
        return true;
    Alert::show(refusedText(address), QStringLiteral("Information"));
    return false;
}
