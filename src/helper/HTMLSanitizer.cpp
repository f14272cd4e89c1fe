/*
 * Rewrites HTML in one walk from left to right: text is copied as it stands, while a tag is either
 * rebuilt from its name or left out. clean and text share that walk, sanitize, and differ only in
 * its markup flag. readTag finds a tag's end, name and href; no other part of the tag reaches the
 * output, which is how attributes disappear. isSafeLink decides whether the href is written.
 */
#include "helper/HTMLSanitizer.h"

#include <QSet>
#include <QUrl>

namespace {
const QSet<QString>& keptTags() {
    static const QSet<QString> tags{
        QStringLiteral("p"),      QStringLiteral("br"),         QStringLiteral("b"),
        QStringLiteral("strong"), QStringLiteral("i"),          QStringLiteral("em"),
        QStringLiteral("u"),      QStringLiteral("ul"),         QStringLiteral("ol"),
        QStringLiteral("li"),     QStringLiteral("blockquote"), QStringLiteral("a")};
    return tags;
}

// An opening tag named here takes the text up to its closing tag with it. sanitize looks here
// before keptTags and in both modes, so text() leaves out script code and titles too.
const QSet<QString>& droppedWithContent() {
    static const QSet<QString> tags{
        QStringLiteral("script"),   QStringLiteral("style"), QStringLiteral("iframe"),
        QStringLiteral("object"),   QStringLiteral("embed"), QStringLiteral("noscript"),
        QStringLiteral("template"), QStringLiteral("title"), QStringLiteral("head")};
    return tags;
}

// The other fields count only when end is set: a tag cut short by the end of the text or by an
// unclosed quote comes back with a name and end still -1.
struct Tag {
    QString name;
    bool closing = false;
    QString href;
    qsizetype end = -1; // index just past '>'
};

// Reads the tag starting at `at` (a '<'); end stays -1 when it is no tag.
Tag readTag(const QString& html, qsizetype at) {
    Tag tag;
    qsizetype i = at + 1;
    const qsizetype n = html.size();
    if (i < n && html.at(i) == QLatin1Char('/')) {
        tag.closing = true;
        ++i;
    }
    const qsizetype nameStart = i;
    while (i < n && (html.at(i).isLetterOrNumber()))
        ++i;
    // In "a < b" no name follows the "<", so end stays -1 and sanitize treats the "<" as text.
    if (i == nameStart)
        return tag;
    tag.name = html.mid(nameStart, i - nameStart).toLower();
    // Attributes up to the closing '>', quotes respected.
    while (i < n) {
        const QChar c = html.at(i);
        if (c == QLatin1Char('>')) {
            tag.end = i + 1;
            return tag;
        }
        // A slash between attributes is skipped like a blank, so "<br/>" reads as "br" without
        // attributes.
        if (c.isSpace() || c == QLatin1Char('/')) {
            ++i;
            continue;
        }
        const qsizetype attrStart = i;
        // This loop may stop at once on an "=", but that "=" is consumed below, so each round of
        // the outer loop moves i forward and the walk ends.
        while (i < n && !html.at(i).isSpace() && html.at(i) != QLatin1Char('=') &&
               html.at(i) != QLatin1Char('>'))
            ++i;
        const QString attribute = html.mid(attrStart, i - attrStart).toLower();
        while (i < n && html.at(i).isSpace())
            ++i;
        QString value;
        if (i < n && html.at(i) == QLatin1Char('=')) {
            ++i;
            while (i < n && html.at(i).isSpace())
                ++i;
            // A ">" inside quotes belongs to the value: in <a title="a>b"> the tag ends at the
            // second ">".
            if (i < n && (html.at(i) == QLatin1Char('"') || html.at(i) == QLatin1Char('\''))) {
                const QChar quote = html.at(i);
                const qsizetype close = html.indexOf(quote, i + 1);
                if (close < 0)
                    return tag;
                value = html.mid(i + 1, close - i - 1);
                i = close + 1;
            } else {
                const qsizetype valueStart = i;
                while (i < n && !html.at(i).isSpace() && html.at(i) != QLatin1Char('>'))
                    ++i;
                value = html.mid(valueStart, i - valueStart);
            }
        }
        // A repeated href overwrites the earlier one; sanitize tests and writes this same value.
        if (attribute == QLatin1String("href"))
            tag.href = value.trimmed();
    }
    return tag;
}

QString escapedAttribute(const QString& value) {
    QString text = value;
    // The ampersand must go first. Replaced last, it would change the entities written here as
    // well, and a quote would come out as "&amp;quot;".
    return text.replace(QLatin1Char('&'), QStringLiteral("&amp;"))
        .replace(QLatin1Char('"'), QStringLiteral("&quot;"))
        .replace(QLatin1Char('<'), QStringLiteral("&lt;"))
        .replace(QLatin1Char('>'), QStringLiteral("&gt;"));
}

// Walks the HTML; `markup` false writes the text alone.
QString sanitize(const QString& html, bool markup) {
    QString out;
    out.reserve(html.size());
    const qsizetype n = html.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = html.at(i);
        if (c != QLatin1Char('<')) {
            out += c;
            ++i;
            continue;
        }
        // Tested before the "<!" case below, which would end a comment at the first ">" inside it.
        // An unclosed comment takes the rest of the text with it.
        if (html.mid(i, 4) == QLatin1String("<!--")) {
            const qsizetype close = html.indexOf(QStringLiteral("-->"), i + 4);
            i = close < 0 ? n : close + 3;
            continue;
        }
        if (i + 1 < n &&
            (html.at(i + 1) == QLatin1Char('!') || html.at(i + 1) == QLatin1Char('?'))) {
            const qsizetype close = html.indexOf(QLatin1Char('>'), i);
            i = close < 0 ? n : close + 1;
            continue;
        }
        const Tag tag = readTag(html, i);
        if (tag.end < 0) {
            out += markup ? QStringLiteral("&lt;") : QStringLiteral("<");
            // Only the "<" is consumed; the characters after it go through the walk again as
            // ordinary text.
            ++i;
            continue;
        }
        i = tag.end;
        if (!tag.closing && droppedWithContent().contains(tag.name)) {
            // Everything up to its own closing tag goes, whatever it holds.
            const QString closing = QStringLiteral("</") + tag.name;
            qsizetype close = html.indexOf(closing, i, Qt::CaseInsensitive);
            // A longer name does not end the element: while looking for "</style", a "</styles>"
            // is passed over.
            while (close >= 0 && close + closing.size() < n &&
                   html.at(close + closing.size()).isLetterOrNumber())
                close = html.indexOf(closing, close + 1, Qt::CaseInsensitive);
            if (close < 0) {
                i = n;
            } else {
                const qsizetype gt = html.indexOf(QLatin1Char('>'), close);
                i = gt < 0 ? n : gt + 1;
            }
            continue;
        }
        if (!markup || !keptTags().contains(tag.name))
            continue;
        if (tag.closing) {
            // The opening form is already written as the complete "<br/>", so a closing one adds
            // nothing.
            if (tag.name != QLatin1String("br"))
                out += QStringLiteral("</") + tag.name + QLatin1Char('>');
            continue;
        }
        // A link whose address is refused still leaves a bare "<a>", so the "</a>" that follows
        // keeps its partner.
        if (tag.name == QLatin1String("a")) {
            out += HTMLSanitizer::isSafeLink(tag.href)
                       ? QStringLiteral("<a href=\"") + escapedAttribute(tag.href) +
                             QStringLiteral("\">")
                       : QStringLiteral("<a>");
            continue;
        }
        out += QLatin1Char('<') + tag.name +
               (tag.name == QLatin1String("br") ? QStringLiteral("/>") : QStringLiteral(">"));
    }
    return out;
}
} // namespace

QString HTMLSanitizer::clean(const QString& html) {
    return sanitize(html, true);
}

QString HTMLSanitizer::text(const QString& html) {
    return sanitize(html, false);
}

bool HTMLSanitizer::isSafeLink(const QString& address) {
    const QUrl url(address.trimmed());
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("mailto"))
        return !url.path().isEmpty();
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !url.host().isEmpty();
}
