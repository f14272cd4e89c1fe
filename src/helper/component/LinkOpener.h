#pragma once

#include <QString>

// Opens a web, "tel:" or "mailto:" address through the toolkit's URL opener and tells the
// user plainly when it cannot: an empty, malformed or other kind of address is never handed on.
class LinkOpener {
public:
    // Returns whether the address was handed to the system.
    static bool open(const QString& address);
    static QString refusedText(const QString& address);
    // What the user reads when the system found no application for a sound address.
    static QString unopenedText(const QString& address);
    // A saved web address as it is opened: an "http" or "https" address as it stands, one
    // without a scheme ("www.x.org") after "http://", host kept; empty for any other scheme.
    static QString webAddress(const QString& address);
    // Opens webAddress(address); says so when there is none.
    static bool openWeb(const QString& address);
};
