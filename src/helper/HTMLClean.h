#pragma once

#include <QString>
#include <QStringList>

// Turns the rich-text editor's HTML into the HTML of an outgoing mail. Unlike the same-named
// operations of Utility, no words run together where a tag or the white space beside it goes.
class HTMLClean {
public:
    HTMLClean() = delete;

    static QString betterFormatHTML(const QString& text);
    static QString betterFormatHTMLNotRemoveFontAndAlign(const QString& text);
    static QString wellformatHtmlText(const QString& text);

    static QString stripHtmlTags(const QString& text, const QString& keptTags = QString());
    static QString cleanHtmlAtribute(const QString& text, const QStringList& attributes = {
                                                              QStringLiteral("LETTERSPACING"),
                                                              QStringLiteral("KERNING")});
    static QString removeTagsFromString(const QString& text, const QStringList& tags = {});
    static QString removeAttributesFromString(const QString& text, const QStringList& attributes);
    static QString lowerCaseAllTags(const QString& text);
};
