#pragma once

#include <QString>
#include <QUrl>

// Where a bookmark's address leads. An http or https address opens as it stands; one without
// a scheme is a web address ("www.x.org" opens as "http://www.x.org"); any other scheme
// (javascript:, file:, mailto: ...) opens nothing.
class BookmarkAddress {
public:
    BookmarkAddress() = delete;

    // The address to open; empty when the text leads nowhere.
    static QUrl webAddress(const QString& text);
    // Opens the address in the device's browser; false when there is nothing to open.
    static bool open(const QString& text);
    // Opens it, or says that it cannot be opened.
    static void openOrSay(const QString& text);
};
