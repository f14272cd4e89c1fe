#include "toolkit/UrlOpener.h"

#include <QDesktopServices>

namespace toolkit {

namespace {
UrlOpener::Opener& opener() {
    static UrlOpener::Opener current;
    return current;
}
} // namespace

bool UrlOpener::isAllowed(const QUrl& url) {
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return !url.host().isEmpty();
    if (scheme == QLatin1String("tel") || scheme == QLatin1String("mailto"))
        return !url.path().isEmpty();
    return false;
}

bool UrlOpener::open(const QUrl& url) {
    if (!isAllowed(url))
        return false;
    return opener() ? opener()(url) : QDesktopServices::openUrl(url);
}

void UrlOpener::setOpener(Opener replacement) {
    opener() = std::move(replacement);
}

} // namespace toolkit
