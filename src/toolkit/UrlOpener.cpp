/*
 * Decides which addresses may leave the application and passes them to the system or to a
 * replacement opener. handedOn() holds the rules: web addresses with a host go on whole, telephone
 * and mail addresses are rebuilt from their checked path alone, and the rest become empty.
 * isAllowed() and open() both rely on it, so they cannot disagree.
 */
#include "toolkit/UrlOpener.h"

#include <QDesktopServices>
#include <QRegularExpression>

#include <algorithm>

namespace toolkit {

namespace {
UrlOpener::Opener& opener() {
    static UrlOpener::Opener current;
    return current;
}

// One mail address: a local part, "@" and a domain, nothing that adds header fields or
// recipients.
QString mailAddress(const QString& path) {
    // The pattern is anchored at both ends, and the domain takes no comma, semicolon or second
    // "@", so a list of recipients fails as a whole instead of being cut to its first.
    static const QRegularExpression address(
        QStringLiteral("^[A-Za-z0-9._+'\\-]+@[^\\s@,;:<>()\\[\\]\\\\\"?&#/%]+$"));
    const QString candidate = path.trimmed();
    // The domain is checked apart because the pattern would let a dot stand at its start or end.
    const QString domain = candidate.section(QLatin1Char('@'), 1);
    if (!address.match(candidate).hasMatch() || domain.startsWith(QLatin1Char('.')) ||
        domain.endsWith(QLatin1Char('.')))
        return {};
    return candidate;
}

// The number up to the first character a telephone number does not have: digits, a
// leading "+" and the visual separators stay; dial codes ("*", "#") and parameters go.
QString telephoneNumber(const QString& path) {
    // Trimmed first, so that a leading "+" is at index 0, the one place it is accepted.
    const QString trimmed = path.trimmed();
    QString number;
    for (qsizetype i = 0; i < trimmed.size(); ++i) {
        const QChar c = trimmed.at(i);
        const bool separator = c == QLatin1Char(' ') || c == QLatin1Char('-') ||
                               c == QLatin1Char('.') || c == QLatin1Char('(') ||
                               c == QLatin1Char(')');
        if (!(c >= QLatin1Char('0') && c <= QLatin1Char('9')) && !separator &&
            !(c == QLatin1Char('+') && i == 0))
            break;
        number += c;
    }
    // Stopping early can leave a space at the end: "12 *3" stops at the star with "12 ", which
    // becomes "12".
    number = number.trimmed();
    // Separators alone, such as "()", are no number and give an empty result.
    const bool hasDigit =
        std::any_of(number.cbegin(), number.cend(), [](QChar c) { return c.isDigit(); });
    return hasDigit ? number : QString();
}

QUrl addressOnly(const QString& scheme, const QString& path) {
    if (path.isEmpty())
        return {};
    QUrl url;
    url.setScheme(scheme);
    // Decoded mode takes the path literally, so a "?" in it is encoded instead of starting a
    // query.
    url.setPath(path, QUrl::DecodedMode);
    return url;
}
} // namespace

QUrl UrlOpener::handedOn(const QUrl& url) {
    if (!url.isValid())
        return {};
    const QString scheme = url.scheme().toLower();
    // A web address without a host is refused; otherwise its path and query are kept.
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return url.host().isEmpty() ? QUrl() : url;
    // Fully decoded, so that an escaped character is checked as the character it stands for.
    if (scheme == QLatin1String("tel"))
        return addressOnly(scheme, telephoneNumber(url.path(QUrl::FullyDecoded)));
    if (scheme == QLatin1String("mailto"))
        return addressOnly(scheme, mailAddress(url.path(QUrl::FullyDecoded)));
    return {};
}

bool UrlOpener::isAllowed(const QUrl& url) {
    return !handedOn(url).isEmpty();
}

bool UrlOpener::open(const QUrl& url) {
    // The checked address is opened, not the one passed in, which may carry more.
    const QUrl address = handedOn(url);
    if (address.isEmpty())
        return false;
    // An empty opener tests as false and leaves the address to the system.
    return opener() ? opener()(address) : QDesktopServices::openUrl(address);
}

void UrlOpener::setOpener(Opener replacement) {
    opener() = std::move(replacement);
}

} // namespace toolkit
