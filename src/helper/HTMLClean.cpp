#include "helper/HTMLClean.h"

#include "helper/Utility.h"

namespace {
// A mail keeps its words apart wherever a tag or the white space beside one goes.
constexpr Utility::WordGaps kGaps = Utility::WordGaps::Keep;
} // namespace

QString HTMLClean::betterFormatHTML(const QString& text) {
    return Utility::cleanRichText(text,
                                  {QStringLiteral("STYLE"), QStringLiteral("SIZE"),
                                   QStringLiteral("FACE"), QStringLiteral("ALIGN"),
                                   QStringLiteral("LETTERSPACING"), QStringLiteral("KERNING"),
                                   QStringLiteral("LEADING"), QStringLiteral("COLOR")},
                                  kGaps);
}

QString HTMLClean::betterFormatHTMLNotRemoveFontAndAlign(const QString& text) {
    return Utility::cleanRichText(text,
                                  {QStringLiteral("STYLE"), QStringLiteral("SIZE"),
                                   QStringLiteral("FACE"), QStringLiteral("LETTERSPACING"),
                                   QStringLiteral("KERNING"), QStringLiteral("LEADING")},
                                  kGaps);
}

QString HTMLClean::wellformatHtmlText(const QString& text) {
    // Mail clients take "</br>" as a line break too; both forms begin with "<b", so a
    // second pass leaves them alone.
    return Utility::rewriteParagraphs(text, QStringLiteral("<br>"), QStringLiteral("</br>"));
}

QString HTMLClean::stripHtmlTags(const QString& text, const QString& keptTags) {
    return Utility::stripHtmlTags(text, keptTags, kGaps);
}

QString HTMLClean::cleanHtmlAtribute(const QString& text, const QStringList& attributes) {
    return Utility::cleanHtmlAtribute(text, attributes);
}

QString HTMLClean::removeTagsFromString(const QString& text, const QStringList& tags) {
    return Utility::removeTagsFromString(text, tags, kGaps);
}

QString HTMLClean::removeAttributesFromString(const QString& text, const QStringList& attributes) {
    return Utility::removeAttributesFromString(text, attributes);
}

QString HTMLClean::lowerCaseAllTags(const QString& text) {
    return Utility::lowerCaseAllTags(text);
}
