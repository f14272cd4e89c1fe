#pragma once

#include <QString>

// The one whitelist that server HTML passes before it is shown: a few text tags stay (without
// attributes), a link keeps only a web or mail `href`; script, style, iframe, object and
// embed go with their content, comments go, every other tag goes and leaves its text. Text
// stays as written (entities included); a stray "<" becomes "&lt;".
class HTMLSanitizer {
public:
    HTMLSanitizer() = delete;

    static QString clean(const QString& html);
    // The text of the HTML without any markup, for one-line previews: dropped elements give
    // nothing.
    static QString text(const QString& html);
    // Whether a link address may be kept: http, https or mailto.
    static bool isSafeLink(const QString& address);
};
