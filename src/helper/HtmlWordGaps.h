#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <utility>

// Keeps the words of an HTML text apart while tags, or the white space beside them, go. A
// block or line-break tag (p, div, br, li, ...) parts the words on its two sides; removing one
// must leave a blank in its place, and white space between words stays where no such tag
// stands beside it.
class HtmlWordGaps {
public:
    HtmlWordGaps() = delete;

    using TagTest = std::function<bool(const QString& tag)>;
    // Where the tags of a text stand, in order: [start, end) of each.
    using Spans = QList<std::pair<qsizetype, qsizetype>>;

    // The white space of the patterns the cleaners use: ASCII blanks and line ends only.
    static bool isBlank(QChar c) {
        return c == QLatin1Char(' ') || (c >= QLatin1Char('\t') && c <= QLatin1Char('\r'));
    }

    // Whether a tag's text ("<br/>", "</P>", "<p align=x>") names a block or line-break tag.
    static bool isBlock(const QString& tag);
    // Before the tags at `tags` for which `dropped` holds are removed: puts a blank where the
    // first dropped block tag of a run of tags stands, when the run has text on both sides and
    // keeps no block tag of its own.
    static QString beforeDropping(const QString& text, const Spans& tags, const TagTest& dropped);
    // Removes each run of white space that follows a ">" or precedes a "<" when a block tag
    // stands beside it; elsewhere the run separates words and becomes one blank.
    static QString trimBesideTags(const QString& text);
};
