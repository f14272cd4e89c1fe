#pragma once

#include <QString>
#include <functional>

class QRegularExpression;

// Keeps the words of an HTML text apart while tags, or the white space beside them, go. A
// block or line-break tag (p, div, br, li, ...) parts the words on its two sides; removing one
// must leave a blank in its place, and white space between words stays where no such tag
// stands beside it.
class HtmlWordGaps {
public:
    HtmlWordGaps() = delete;

    using TagTest = std::function<bool(const QString& tag)>;

    // Whether a tag's text ("<br/>", "</P>", "<p align=x>") names a block or line-break tag.
    static bool isBlock(const QString& tag);
    // Before tags matching `tagForm` for which `dropped` holds are removed: puts a blank where
    // the first dropped block tag of a run of tags stands, when the run has text on both sides
    // and keeps no block tag of its own.
    static QString beforeDropping(const QString& text, const QRegularExpression& tagForm,
                                  const TagTest& dropped);
    // Removes each run of white space that follows a ">" or precedes a "<" when a block tag
    // stands beside it; elsewhere the run separates words and becomes one blank.
    static QString trimBesideTags(const QString& text);
};
