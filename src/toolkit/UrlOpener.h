#pragma once

#include <QUrl>

#include <functional>

namespace toolkit {

// Opens addresses outside the application: web pages, telephone calls (tel:) and mail
// (mailto:). Any other kind of address is refused, so text from a server can never start
// a local program or open a file. A mail or telephone address is handed on alone: header
// fields ("?attach=..."), further recipients, dial codes and parameters are dropped.
// Tests replace the opener to see what would be opened.
class UrlOpener {
public:
    using Opener = std::function<bool(const QUrl&)>;

    static bool isAllowed(const QUrl& url);
    // What open() hands on for the address: an empty address when it is refused.
    static QUrl handedOn(const QUrl& url);
    // Returns whether the address was handed on.
    static bool open(const QUrl& url);
    static bool open(const QString& address) { return open(QUrl(address.trimmed())); }
    // Replaces the system's opener (QDesktopServices); an empty one restores it.
    static void setOpener(Opener opener);
};

} // namespace toolkit
