/*
 * Decides where a blank must stand so that words stay apart once tags, or the white space beside
 * them, are gone. beforeDropping runs ahead of a removal: it adds blanks and leaves the tags
 * themselves for its caller to take out. trimBesideTags rewrites the white space itself and keeps
 * the tags. Both rely on isBlockTag to tell which tags part words, and both build their result
 * from left to right.
 */
#include "helper/HtmlWordGaps.h"

#include <QRegularExpression>
#include <QSet>

namespace {
// Names are in lower case because isBlockTag lowers what it reads before looking here. The
// longest, "blockquote" and "textformat", have 10 letters; a longer one would also need the length
// limit in isBlockTag raised.
const QSet<QString>& blockNames() {
    static const QSet<QString> names = {
        QStringLiteral("address"),    QStringLiteral("article"),    QStringLiteral("aside"),
        QStringLiteral("blockquote"), QStringLiteral("br"),         QStringLiteral("caption"),
        QStringLiteral("dd"),         QStringLiteral("div"),        QStringLiteral("dl"),
        QStringLiteral("dt"),         QStringLiteral("footer"),     QStringLiteral("h1"),
        QStringLiteral("h2"),         QStringLiteral("h3"),         QStringLiteral("h4"),
        QStringLiteral("h5"),         QStringLiteral("h6"),         QStringLiteral("header"),
        QStringLiteral("hr"),         QStringLiteral("li"),         QStringLiteral("nav"),
        QStringLiteral("ol"),         QStringLiteral("p"),          QStringLiteral("pre"),
        QStringLiteral("section"),    QStringLiteral("table"),      QStringLiteral("tbody"),
        QStringLiteral("td"),         QStringLiteral("textformat"), QStringLiteral("tfoot"),
        QStringLiteral("th"),         QStringLiteral("thead"),      QStringLiteral("tr"),
        QStringLiteral("ul")};
    return names;
}

bool isAsciiLetter(QChar c) {
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

// Reads the tag's text in place, by hand: the texts looked at may be long stretches of a
// message, and a pattern match would look the whole stretch over first.
bool isBlockTag(QStringView tag) {
    qsizetype i = 0;
    const qsizetype n = tag.size();
    if (n == 0 || tag[0] != QLatin1Char('<'))
        return false;
    ++i;
    if (i < n && tag[i] == QLatin1Char('/'))
        ++i;
    // Blanks may stand between the bracket and the name, so "</ p>" counts as a p tag.
    while (i < n && HtmlWordGaps::isBlank(tag[i]))
        ++i;
    if (i >= n || !isAsciiLetter(tag[i]))
        return false;
    const qsizetype start = i;
    while (i < n &&
           (isAsciiLetter(tag[i]) || (tag[i] >= QLatin1Char('0') && tag[i] <= QLatin1Char('9'))))
        ++i;
    // No block name is longer than this.
    if (i - start > 10)
        return false;
    return blockNames().contains(tag.mid(start, i - start).toString().toLower());
}

// Positions outside the text count as white space, so a run of tags at the very start or end gets
// no blank.
bool isSpace(const QString& text, qsizetype at) {
    return at < 0 || at >= text.size() || text.at(at).isSpace();
}
} // namespace

bool HtmlWordGaps::isBlock(const QString& tag) {
    return isBlockTag(tag);
}

QString HtmlWordGaps::beforeDropping(const QString& text, const Spans& tags,
                                     const TagTest& dropped) {
    QList<qsizetype> blanks;
    qsizetype runStart = -1;
    qsizetype runEnd = -1;
    qsizetype firstDroppedBlock = -1;
    bool keepsBlock = false;
    auto endRun = [&] {
        // In "one</b></p><p>two" with all three tags dropped, the run covers 3 to 14 and its first
        // block tag starts at 7. Text stands on both sides, so a blank goes in at 7, and "one two"
        // is left once the tags are gone.
        if (runStart >= 0 && firstDroppedBlock >= 0 && !keepsBlock &&
            !isSpace(text, runStart - 1) && !isSpace(text, runEnd))
            blanks.append(firstDroppedBlock);
        runStart = -1;
        firstDroppedBlock = -1;
        keepsBlock = false;
    };
    const QStringView view(text);
    for (const auto& [start, end] : tags) {
        // Tags that touch form one run, and any character between them ends it. No start equals
        // the initial -1, so the first tag always opens a run.
        if (start != runEnd)
            endRun();
        if (runStart < 0)
            runStart = start;
        runEnd = end;
        const QStringView tag = view.mid(start, end - start);
        // An inline tag extends the run but neither asks for a blank nor prevents one.
        if (!isBlockTag(tag))
            continue;
        if (!dropped(tag.toString()))
            keepsBlock = true;
        else if (firstDroppedBlock < 0)
            firstDroppedBlock = start;
    }
    // The last run has no later tag to close it.
    endRun();
    if (blanks.isEmpty())
        return text;
    // The places come in ascending order: one pass puts every blank in.
    QString result;
    result.reserve(text.size() + blanks.size());
    qsizetype copied = 0;
    for (const qsizetype at : std::as_const(blanks)) {
        result += QStringView(text).mid(copied, at - copied);
        result += QLatin1Char(' ');
        copied = at;
    }
    result += QStringView(text).mid(copied);
    return result;
}

QString HtmlWordGaps::trimBesideTags(const QString& text) {
    static const QRegularExpression whiteSpace(QStringLiteral("\\s+"));
    // The runs come in order, so the nearest "<" before one and the nearest ">" after one
    // are found by scans that only move forward: linear in the text.
    qsizetype scanned = 0, lastOpen = -1;
    // Positions must be asked for in ascending order: the scan never goes back, so a smaller one
    // could get a "<" that stands after it.
    auto openAtOrBefore = [&](qsizetype at) {
        for (; scanned <= at; ++scanned)
            if (text.at(scanned) == QLatin1Char('<'))
                lastOpen = scanned;
        return lastOpen;
    };
    qsizetype nextClose = -2; // not looked for yet; -1: none in the rest of the text
    auto closeAtOrAfter = [&](qsizetype at) {
        // The last ">" found stays the answer until the asked position passes it, so no stretch is
        // searched twice.
        if (nextClose == -1 || nextClose >= at)
            return nextClose;
        nextClose = text.indexOf(QLatin1Char('>'), at);
        return nextClose;
    };
    const QStringView view(text);
    QString out;
    qsizetype last = 0;
    for (auto it = whiteSpace.globalMatch(text); it.hasNext();) {
        const auto match = it.next();
        const qsizetype start = match.capturedStart();
        const qsizetype end = match.capturedEnd();
        const bool afterTag = start > 0 && text.at(start - 1) == QLatin1Char('>');
        const bool beforeTag = end < text.size() && text.at(end) == QLatin1Char('<');
        // White space with no bracket beside it stays exactly as written, since last does not move
        // and the run is copied with the text around it.
        if (!afterTag && !beforeTag)
            continue;
        // Without a matching bracket the view stays empty, and isBlockTag answers false for it.
        QStringView tagBefore;
        if (afterTag) {
            const qsizetype open = openAtOrBefore(start - 1);
            if (open >= 0)
                tagBefore = view.mid(open, start - open);
        }
        QStringView tagAfter;
        if (beforeTag) {
            const qsizetype close = closeAtOrAfter(end);
            if (close >= 0)
                tagAfter = view.mid(end, close - end + 1);
        }
        // In "a</p> <b>b</b>" the </p> already parts the words and the blank goes; in "<b>a</b>
        // <i>b</i>" no block tag does, so the two blanks become one. At either end of the text
        // there is no second word to part.
        const bool parted =
            isBlockTag(tagBefore) || isBlockTag(tagAfter) || start == 0 || end == text.size();
        out += view.mid(last, start - last);
        if (!parted)
            out += QLatin1Char(' ');
        last = end;
    }
    out += view.mid(last);
    return out;
}
