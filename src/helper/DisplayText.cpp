#include "helper/DisplayText.h"
#include "helper/HtmlEntities.h"
#include "helper/HtmlWordGaps.h"

namespace {

bool isNameChar(QChar c) {
    return c.unicode() < 128 && (c.isLetterOrNumber() || c == QLatin1Char('-') ||
                                 c == QLatin1Char(':') || c == QLatin1Char('_'));
}

struct Tag {
    QString name; // lower case
    bool closing = false;
    qsizetype end = -1; // just past '>', -1 when no tag starts here
};

// A tag is "<", an optional "/", a letter and then anything up to a ">" outside quotes.
Tag readTag(const QString& text, qsizetype at) {
    Tag tag;
    const qsizetype n = text.size();
    qsizetype i = at + 1;
    if (i < n && text.at(i) == QLatin1Char('/')) {
        tag.closing = true;
        ++i;
    }
    if (i >= n || text.at(i).unicode() >= 128 || !text.at(i).isLetter())
        return tag;
    const qsizetype nameStart = i;
    while (i < n && isNameChar(text.at(i)))
        ++i;
    tag.name = text.mid(nameStart, i - nameStart).toLower();
    if (i < n && !text.at(i).isSpace() && text.at(i) != QLatin1Char('>') &&
        text.at(i) != QLatin1Char('/'))
        return tag;
    // A "<" before the closing ">" means the first one was text ("a <b c <i>"): each
    // character is then read by one attempt only.
    QChar quote;
    for (; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('<'))
            return tag;
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
        } else if (c == QLatin1Char('>')) {
            tag.end = i + 1;
            return tag;
        }
    }
    return tag;
}

bool dropsContent(const QString& name) {
    return name == QLatin1String("script") || name == QLatin1String("style") ||
           name == QLatin1String("head") || name == QLatin1String("title") ||
           name == QLatin1String("template") || name == QLatin1String("noscript");
}

// Past the element's own closing tag, or the end of the text.
qsizetype afterElement(const QString& text, qsizetype from, const QString& name) {
    const QString closing = QStringLiteral("</") + name;
    for (qsizetype at = text.indexOf(closing, from, Qt::CaseInsensitive); at >= 0;
         at = text.indexOf(closing, at + 1, Qt::CaseInsensitive)) {
        const Tag tag = readTag(text, at);
        if (tag.end > 0 && tag.name == name)
            return tag.end;
    }
    return text.size();
}

QString decodedReference(const QString& text, qsizetype at, qsizetype* length) {
    const qsizetype n = text.size();
    qsizetype i = at + 1;
    if (i < n && text.at(i) == QLatin1Char('#')) {
        ++i;
        const bool hex =
            i < n && (text.at(i) == QLatin1Char('x') || text.at(i) == QLatin1Char('X'));
        if (hex)
            ++i;
        const qsizetype digits = i;
        while (i < n && i - digits < 8 && text.at(i).unicode() < 128 &&
               (hex ? isxdigit(text.at(i).unicode()) : text.at(i).isDigit()))
            ++i;
        if (i == digits)
            return {};
        bool ok = false;
        const uint code = QStringView(text).mid(digits, i - digits).toUInt(&ok, hex ? 16 : 10);
        // The ";" may be left out after a number.
        if (i < n && text.at(i) == QLatin1Char(';'))
            ++i;
        *length = i - at;
        if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return QString(QChar::ReplacementCharacter);
        const char32_t c = code;
        return QString::fromUcs4(&c, 1);
    }
    const qsizetype nameStart = i;
    while (i < n && i - nameStart < 32 && text.at(i).unicode() < 128 &&
           text.at(i).isLetterOrNumber())
        ++i;
    if (i == nameStart || i >= n || text.at(i) != QLatin1Char(';'))
        return {};
    const QString name = text.mid(nameStart, i - nameStart);
    QString character = HtmlEntities::character(name);
    if (character.isNull()) {
        // Names sent in capitals by some mail programs.
        character = HtmlEntities::character(name.toLower());
        if (character.isNull())
            return {};
    }
    *length = i + 1 - at;
    return character;
}

} // namespace

QString DisplayText::of(const QVariant& serverText, Breaks breaks) {
    if (!serverText.isValid() || serverText.isNull())
        return {};
    const QString text = serverText.toString();
    const qsizetype n = text.size();
    const QChar lineBreak = breaks == Breaks::Lines ? QLatin1Char('\n') : QLatin1Char(' ');
    const QChar lineFeed(QChar::LineSeparator);
    bool markup = false;

    // Tags out, breaks in.
    QString plain;
    plain.reserve(n);
    for (qsizetype i = 0; i < n;) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('<')) {
            // A line feed breaks the line of a plain text; in markup it is a blank. Which of
            // the two the text is shows only once a tag is found: marked for now.
            plain += c == QLatin1Char('\r') || c == QLatin1Char('\n') ? lineFeed : c;
            ++i;
            continue;
        }
        if (QStringView(text).mid(i, 4) == QLatin1String("<!--")) {
            const qsizetype close = text.indexOf(QStringLiteral("-->"), i + 4);
            i = close < 0 ? n : close + 3;
            continue;
        }
        if (i + 1 < n &&
            (text.at(i + 1) == QLatin1Char('!') || text.at(i + 1) == QLatin1Char('?'))) {
            const qsizetype close = text.indexOf(QLatin1Char('>'), i);
            i = close < 0 ? n : close + 1;
            continue;
        }
        const Tag tag = readTag(text, i);
        if (tag.end < 0) {
            plain += c;
            ++i;
            continue;
        }
        i = tag.end;
        markup = true;
        if (!tag.closing && dropsContent(tag.name)) {
            i = afterElement(text, i, tag.name);
            continue;
        }
        if (HtmlWordGaps::isBlock(QLatin1Char('<') + tag.name + QLatin1Char('>')))
            plain += lineBreak;
    }

    plain.replace(lineFeed, markup ? QLatin1Char(' ') : lineBreak);

    // Entities once, then blanks: a decoded "&lt;b&gt;" is text, not a tag.
    QString decoded;
    decoded.reserve(plain.size());
    for (qsizetype i = 0; i < plain.size();) {
        if (plain.at(i) == QLatin1Char('&')) {
            qsizetype length = 0;
            const QString character = decodedReference(plain, i, &length);
            if (length > 0) {
                decoded += character;
                i += length;
                continue;
            }
        }
        decoded += plain.at(i);
        ++i;
    }

    QString out;
    out.reserve(decoded.size());
    bool blank = false;  // a blank is owed before the next character of the line
    bool broken = false; // a line break is owed before the next character
    for (const QChar c : std::as_const(decoded)) {
        if (c == QLatin1Char('\n')) {
            broken = !out.isEmpty();
            blank = false;
        } else if (c.isSpace() || c == QChar(0x00A0)) {
            blank = !out.isEmpty() && !broken;
        } else {
            if (broken)
                out += QLatin1Char('\n');
            else if (blank)
                out += QLatin1Char(' ');
            broken = blank = false;
            out += c;
        }
    }
    return out;
}

QString DisplayText::edited(const QVariant& serverText, const QString& shown, Breaks breaks) {
    return shown == of(serverText, breaks) ? serverText.toString() : shown;
}
