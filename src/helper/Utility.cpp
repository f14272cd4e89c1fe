#include "helper/Utility.h"

#include "helper/DateUtils.h"
#include "helper/HtmlEntities.h"
#include "helper/HtmlWordGaps.h"
#include "helper/converter/ConverterRows.h"
#include "model/ModelLocator.h"
#include "model/UserDataVo.h"
#include "platform/amf/Record.h"
#include "toolkit/Density.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numeric>
#include <queue>
#include <vector>

QHash<QString, QVariant> Utility::keys;
QString Utility::fieldCompare;

namespace {

// A double-quoted attribute value the attribute removers take: nothing that could close
// the tag or carry a path, a list or a style rule.
const QString kAttributeValue = QStringLiteral("\"[A-Za-z0-9 ~!@#$%^&*()_+\\-]*\"");

const QStringList kRichTextAttributes = {QStringLiteral("STYLE"),         QStringLiteral("SIZE"),
                                         QStringLiteral("FACE"),          QStringLiteral("ALIGN"),
                                         QStringLiteral("LETTERSPACING"), QStringLiteral("KERNING"),
                                         QStringLiteral("LEADING")};

// The cleaners build the same few patterns on every call: each is compiled once (per thread)
// and shared; the table is bounded, as the kept-tag lists come from callers.
QRegularExpression cachedPattern(const QString& pattern,
                                 QRegularExpression::PatternOptions options = {}) {
    thread_local QHash<QPair<QString, int>, QRegularExpression> compiled;
    const QPair<QString, int> key(pattern, int(options));
    if (auto it = compiled.constFind(key); it != compiled.cend())
        return it.value();
    if (compiled.size() >= 256)
        compiled.clear();
    return compiled.insert(key, QRegularExpression(pattern, options)).value();
}

const QRegularExpression& anyTag() {
    static const QRegularExpression re(QStringLiteral("<[^>]*>"));
    return re;
}

bool isStringValue(const QVariant& value) {
    return value.metaType().id() == QMetaType::QString;
}

QString charFromCode(const QString& digits) {
    bool ok = false;
    const qulonglong code = digits.toULongLong(&ok);
    if (!ok || code > 0x10FFFF)
        return QString(QChar(QChar::ReplacementCharacter));
    if (code > 0xFFFF) {
        const char32_t ucs4 = char32_t(code);
        return QString::fromUcs4(&ucs4, 1);
    }
    return QString(QChar(char16_t(code)));
}

// How a value reads as text for comparing rows: missing and null fields each read as one value.
QString textForm(const QVariant& row, const QString& field) {
    const Record record = Record::from(row);
    if (!Record::isRecord(row) && row.metaType().id() != QMetaType::QVariantMap)
        return QStringLiteral("undefined");
    if (!record.contains(field))
        return QStringLiteral("undefined");
    const QVariant value = record.value(field);
    if (!value.isValid() || value.isNull())
        return QStringLiteral("null");
    if (Record::isRecord(value) || value.metaType().id() == QMetaType::QVariantMap)
        return QStringLiteral("[object Object]");
    if (value.metaType().id() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return ConverterRows::text(value);
}

// A tag's text starts with "<" and holds no ">" before its end, so each occurrence runs
// from a "<" to the next ">". Where no "<" stands between a "<" and that ">", occurrences
// neither overlap nor arise from a deletion, and one pass replaces them all exactly as a
// replacement of each tag in turn would.
bool hasPlainAngles(const QString& text) {
    bool open = false;
    for (const QChar c : text) {
        if (c == QLatin1Char('<')) {
            if (open)
                return false;
            open = true;
        } else if (c == QLatin1Char('>')) {
            open = false;
        }
    }
    return true;
}

QString replaceSpans(const QString& text, const QSet<QString>& spans, const QString& replacement) {
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype open = text.indexOf(QLatin1Char('<'), i);
        const qsizetype close = open < 0 ? -1 : text.indexOf(QLatin1Char('>'), open);
        if (close < 0) {
            out += QStringView(text).mid(i);
            break;
        }
        out += QStringView(text).mid(i, open - i);
        const QString span = text.mid(open, close - open + 1);
        out += spans.contains(span) ? replacement : span;
        i = close + 1;
    }
    return out;
}

using Spans = HtmlWordGaps::Spans;

// Where "<[^>\s]+(?:\s[^>]+)?>" matches, as a search from left to right finds it, in one
// pass. A match holds no ">" before its end, so it ends at a ">" and starts after the one
// before; it starts at the first "<" there that a name (no blank) follows and, after a
// first blank, at least one more character before the ">".
Spans tagFormSpans(QStringView text) {
    Spans spans;
    const qsizetype n = text.size();
    qsizetype from = 0;
    while (from < n) {
        const qsizetype close = text.indexOf(QLatin1Char('>'), from);
        if (close < 0)
            break;
        // The first blank at or after the current candidate's name, or `close`.
        qsizetype blank = from;
        for (qsizetype k = from; k < close; ++k) {
            if (text[k] != QLatin1Char('<') || k + 1 >= close || HtmlWordGaps::isBlank(text[k + 1]))
                continue;
            if (blank <= k + 1) {
                blank = k + 2;
                while (blank < close && !HtmlWordGaps::isBlank(text[blank]))
                    ++blank;
            }
            if (blank == close || blank < close - 1) {
                spans.append({k, close + 1});
                break;
            }
        }
        from = close + 1;
    }
    return spans;
}

// Where "<[^>]*>" matches: from the first "<" after a ">" to the next ">".
Spans anyTagSpans(QStringView text) {
    Spans spans;
    const qsizetype n = text.size();
    qsizetype from = 0;
    while (from < n) {
        const qsizetype close = text.indexOf(QLatin1Char('>'), from);
        if (close < 0)
            break;
        for (qsizetype k = from; k < close; ++k) {
            if (text[k] == QLatin1Char('<')) {
                spans.append({k, close + 1});
                break;
            }
        }
        from = close + 1;
    }
    return spans;
}

// text.replace(key, replacement) for each key in turn, in one pass over the text. Each key
// is a tag's text: it starts with "<" and its only ">" ends it, and the replacement holds
// neither angle. So an occurrence is known by the ">" that ends it; a replacement joins what
// stood before it to the text up to the next ">", where later keys may then be found (not
// the key being replaced: a replacement finds only what stood before it began).
//
// The text is a list of characters; every ">" learns the first key in turn that ends there
// by walking back through a trie of the reversed keys, and after a replacement the next ">"
// walks on from where it stopped into what joined it. So each character is looked at about
// once, however many keys there are.
QString replaceInTurn(const QString& text, const QStringList& keys, const QString& replacement) {
    // The trie is built from the reversed keys in their sorted order, so its nodes are
    // numbered depth first: a node's first child comes right after it, and a walk down a
    // chain of nodes reads memory in order. Each node's children sit together, by character.
    std::vector<int> order(size_t(keys.size()));
    std::iota(order.begin(), order.end(), 0);
    auto reversedLess = [&keys](int a, int b) {
        const QString &x = keys.at(a), &y = keys.at(b);
        for (qsizetype i = x.size() - 1, j = y.size() - 1; i >= 0 && j >= 0; --i, --j)
            if (x.at(i) != y.at(j))
                return x.at(i) < y.at(j);
        return x.size() < y.size();
    };
    std::sort(order.begin(), order.end(), reversedLess);
    std::vector<char16_t> nodeChar(1, 0);
    std::vector<int> parent(1, -1), rankAt(1, -1); // rankAt: the key ending at a node, or -1
    std::vector<int> path(1, 0);                   // the previous key's nodes by depth
    const QString* previous = nullptr;
    for (const int rank : order) {
        const QString& key = keys.at(rank);
        qsizetype shared = 0;
        if (previous)
            while (shared < key.size() && shared < previous->size() &&
                   key.at(key.size() - 1 - shared) == previous->at(previous->size() - 1 - shared))
                ++shared;
        path.resize(size_t(shared) + 1);
        for (qsizetype depth = shared; depth < key.size(); ++depth) {
            nodeChar.push_back(key.at(key.size() - 1 - depth).unicode());
            parent.push_back(path.back());
            rankAt.push_back(-1);
            path.push_back(int(nodeChar.size()) - 1);
        }
        rankAt[size_t(path.back())] = rank;
        previous = &key;
    }
    const size_t nodes = nodeChar.size();
    std::vector<int> firstKid(nodes + 1, 0), kids(nodes > 0 ? nodes - 1 : 0);
    for (size_t v = 1; v < nodes; ++v)
        ++firstKid[size_t(parent[v]) + 1];
    for (size_t v = 0; v < nodes; ++v)
        firstKid[v + 1] += firstKid[v];
    {
        std::vector<int> filled(firstKid.begin(), firstKid.end() - 1);
        for (size_t v = 1; v < nodes; ++v)
            kids[size_t(filled[size_t(parent[v])]++)] = int(v);
    }
    auto childOf = [&](int node, char16_t c) {
        auto from = kids.begin() + firstKid[size_t(node)];
        auto to = kids.begin() + firstKid[size_t(node) + 1];
        if (to - from <= 8) {
            for (; from != to; ++from)
                if (nodeChar[size_t(*from)] == c)
                    return *from;
            return -1;
        }
        const auto it = std::lower_bound(
            from, to, c, [&nodeChar](int kid, char16_t x) { return nodeChar[size_t(kid)] < x; });
        return it != to && nodeChar[size_t(*it)] == c ? *it : -1;
    };

    // Cell 0 stands before the text, as a ">" that no walk passes; cell i + 1 is text[i],
    // and inserted characters come after the text's.
    const qsizetype n = text.size();
    std::vector<char16_t> chars(size_t(n) + 1);
    std::vector<qint32> prev(size_t(n) + 1), next(size_t(n) + 1);
    chars[0] = u'>';
    std::vector<qint32> closes; // the text's ">" cells, in order
    for (qsizetype i = 0; i <= n; ++i) {
        if (i > 0) {
            chars[size_t(i)] = text.at(i - 1).unicode();
            if (chars[size_t(i)] == u'>')
                closes.push_back(qint32(i));
        }
        prev[size_t(i)] = qint32(i - 1);
        next[size_t(i)] = i < n ? qint32(i + 1) : -1;
    }
    // Per ">" of the text, by its place among them: the next and previous ones still
    // standing, the first key in turn found ending there, and the walk so far (trie node,
    // leftmost cell read, whether it can go on).
    constexpr int kNone = std::numeric_limits<int>::max();
    const size_t count = closes.size();
    struct Close {
        qint32 prev = -1, next = -1;
        int due = kNone;
        int walked = 0;
        qint32 leftmost = 0;
        bool stuck = false;
        bool standing = true;
    };
    std::vector<Close> at(count);
    using Due = std::pair<int, qint32>;
    std::priority_queue<Due, std::vector<Due>, std::greater<Due>> queue;

    auto walk = [&](qint32 index, int after) {
        Close& close = at[size_t(index)];
        if (close.stuck)
            return;
        int node = close.walked;
        int best = close.due;
        for (qint32 c = prev[size_t(close.leftmost)]; c >= 0 && chars[size_t(c)] != u'>';
             c = prev[size_t(c)]) {
            const int child = childOf(node, chars[size_t(c)]);
            if (child < 0) {
                close.stuck = true;
                break;
            }
            node = child;
            close.leftmost = c;
            const int rank = rankAt[size_t(node)];
            if (rank > after && rank < best)
                best = rank;
        }
        close.walked = node;
        if (best < close.due) {
            close.due = best;
            queue.push({best, index});
        }
    };

    const int start = childOf(0, u'>');
    for (size_t i = 0; i < count; ++i) {
        Close& close = at[i];
        close.prev = qint32(i) - 1;
        close.next = i + 1 < count ? qint32(i + 1) : -1;
        close.walked = start;
        close.leftmost = closes[i];
        close.stuck = start < 0;
        walk(qint32(i), -1);
    }

    std::vector<qint32> firing, joined;
    while (!queue.empty()) {
        const int rank = queue.top().first;
        firing.clear();
        while (!queue.empty() && queue.top().first == rank) {
            const qint32 index = queue.top().second;
            queue.pop();
            if (at[size_t(index)].standing && at[size_t(index)].due == rank)
                firing.push_back(index);
        }
        std::sort(firing.begin(), firing.end());
        firing.erase(std::unique(firing.begin(), firing.end()), firing.end());
        joined.clear();
        const qsizetype length = keys.at(rank).size();
        for (const qint32 index : firing) {
            Close& close = at[size_t(index)];
            const qint32 last = closes[size_t(index)];
            qint32 first = last;
            for (qsizetype i = 1; i < length; ++i)
                first = prev[size_t(first)];
            qint32 before = prev[size_t(first)];
            const qint32 after = next[size_t(last)];
            for (const QChar c : replacement) {
                const qint32 cell = qint32(chars.size());
                chars.push_back(c.unicode());
                prev.push_back(before);
                next.push_back(-1);
                next[size_t(before)] = cell;
                before = cell;
            }
            next[size_t(before)] = after;
            if (after >= 0)
                prev[size_t(after)] = before;
            close.standing = false;
            if (close.prev >= 0)
                at[size_t(close.prev)].next = close.next;
            if (close.next >= 0) {
                at[size_t(close.next)].prev = close.prev;
                joined.push_back(close.next);
            }
        }
        for (const qint32 index : joined)
            if (at[size_t(index)].standing)
                walk(index, rank);
    }

    std::vector<char16_t> out;
    out.reserve(size_t(n));
    for (qint32 c = next[0]; c >= 0; c = next[size_t(c)])
        out.push_back(chars[size_t(c)]);
    return QString(reinterpret_cast<const QChar*>(out.data()), qsizetype(out.size()));
}

int densityIndex(int densityClass) {
    switch (densityClass) {
    case 160:
        return 0;
    case 240:
        return 1;
    case 320:
        return 2;
    default:
        return 3;
    }
}

} // namespace

namespace {
// The text with every tag's own text in lower case.
QString tagsInLowerCase(const QString& text) {
    const QStringView view(text);
    QString lowered;
    lowered.reserve(text.size());
    qsizetype last = 0;
    for (const auto& [start, end] : anyTagSpans(text)) {
        lowered += view.mid(last, start - last);
        lowered += view.mid(start, end - start).toString().toLower();
        last = end;
    }
    lowered += view.mid(last);
    return lowered;
}
} // namespace

QString Utility::setPhoneString(const QVariant& areaCode, const QVariant& number) {
    if (!isStringValue(number) || number.toString().trimmed().isEmpty())
        return {};
    QString result = number.toString();
    if (isStringValue(areaCode) && !areaCode.toString().trimmed().isEmpty())
        result = areaCode.toString() + QLatin1Char('-') + result;
    return result;
}

bool Utility::isNullOrEmpty(const QString& text) {
    return text.isNull() || text.trimmed().isEmpty();
}

QVariantList Utility::removedDuplicatesItemInArray(const QVariantList& rows, const QString& field) {
    keys.clear();
    fieldCompare = field;
    QVariantList result;
    for (const QVariant& row : rows) {
        const QString key = textForm(row, fieldCompare);
        if (keys.contains(key))
            continue;
        keys.insert(key, row);
        result.append(row);
    }
    return result;
}

bool Utility::isShowNonHospitalmessage(const QString& title) {
    ModelLocator* model = ModelLocator::getInstance();
    const UserDataVo* user = model->USER_DATA();
    const bool show = user && user->isnonHospital() && model->isShowNonHospitalMessage() &&
                      model->nonHospitalMessageView() != title;
    model->setnonHospitalMessageView(title);
    return show;
}

double Utility::scaleNumberBaseOnDPI(double baseDpi, double dpi, double value) {
    return value * (dpi / baseDpi);
}

qint32 Utility::getListMenuIconWidthHeight() {
    return getListMenuIconWidthHeight(toolkit::Density::densityClass());
}

qint32 Utility::getwidthToogleButton() {
    return getwidthToogleButton(toolkit::Density::densityClass());
}

qint32 Utility::getheightToogleButton() {
    return getheightToogleButton(toolkit::Density::densityClass());
}

qint32 Utility::getListMenuIconWidthHeight(int densityClass) {
    static constexpr std::array<qint32, 4> sizes = {24, 36, 42, 32};
    return sizes[densityIndex(densityClass)];
}

qint32 Utility::getwidthToogleButton(int densityClass) {
    static constexpr std::array<qint32, 4> sizes = {94, 131, 169, 94};
    return sizes[densityIndex(densityClass)];
}

qint32 Utility::getheightToogleButton(int densityClass) {
    static constexpr std::array<qint32, 4> sizes = {27, 38, 49, 27};
    return sizes[densityIndex(densityClass)];
}

qint32 Utility::calculateWeekNumber(const QDateTime& date) {
    if (!date.isValid())
        return 0;
    const QDateTime local = date.toLocalTime();
    const QDateTime newYear = QDate(local.date().year(), 1, 1).startOfDay();
    return qint32(newYear.msecsTo(local) / qint64(MILLISECONDS_IN_WEEK));
}

qint32 Utility::getShortMonthIndex(const QString& text) {
    static const std::array<const char*, 12> names = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (int i = 0; i < int(names.size()); ++i)
        if (text.compare(QLatin1String(names[i]), Qt::CaseInsensitive) == 0)
            return i;
    return 0;
}

QString Utility::dateToString(const QDateTime& date) {
    if (!date.isValid())
        return {};
    return date.toLocalTime().toString(QStringLiteral("MM/dd/yyyy"));
}

QString Utility::convertMM_DD_YYYY(const QDateTime& date) {
    if (!date.isValid())
        return {};
    return date.toLocalTime().toString(QStringLiteral("M/dd/yyyy"));
}

QDateTime Utility::stringToDate(const QString& text) {
    const QStringList parts = text.split(QLatin1Char('/'));
    if (parts.size() < 3)
        return {};
    auto dayPart = [](QString part) {
        if (part.startsWith(QLatin1Char('0')))
            part.remove(0, 1);
        bool ok = false;
        const int value = part.toInt(&ok);
        return ok ? value : 0;
    };
    bool yearOk = false;
    const int year = parts[2].trimmed().toInt(&yearOk);
    if (!yearOk)
        return {};
    return DateUtils::fromFields(year, dayPart(parts[0]) - 1, dayPart(parts[1]));
}

QDateTime Utility::stringToDateTime(const QString& text) {
    const QStringList words = text.split(QLatin1Char(' '));
    const QStringList date = words.value(0).split(QLatin1Char('/'));
    if (date.size() < 3)
        return {};
    bool okMonth = false, okDay = false, okYear = false;
    const int month = date[0].toInt(&okMonth);
    const int day = date[1].toInt(&okDay);
    const int year = date[2].toInt(&okYear);
    if (!okMonth || !okDay || !okYear)
        return {};
    const QStringList time = words.size() > 1 ? words[1].split(QLatin1Char(':')) : QStringList();
    auto timePart = [&time](int index) { return time.value(index).toInt(); };
    const int seconds = time.size() == 2 ? 0 : timePart(2);
    return DateUtils::fromFields(year, month - 1, day, timePart(0), timePart(1), seconds);
}

bool Utility::isDate(const QString& text) {
    return DateUtils::isDate(text);
}

double Utility::convertWight(const QVariant& weight, const QString& from, const QString& to) {
    bool ok = false;
    const double value =
        isStringValue(weight) ? weight.toString().trimmed().toDouble(&ok) : weight.toDouble(&ok);
    const double number = ok ? value : std::numeric_limits<double>::quiet_NaN();
    const QString f = from.toLower(), t = to.toLower();
    const QString lbs = QStringLiteral("lbs"), kg = QStringLiteral("kg");
    if (f == lbs && t == kg)
        return number * 0.45359237;
    if (f == kg && t == lbs)
        return number * 2.20462;
    if ((f == lbs && t == lbs) || (f == kg && t == kg))
        return number;
    return std::numeric_limits<double>::quiet_NaN();
}

QString Utility::decodeNumericReferences(const QString& text) {
    static const QRegularExpression numeric(QStringLiteral("&#(\\d+);?"));
    QStringList codes;
    for (auto it = numeric.globalMatch(text); it.hasNext();)
        codes.append(it.next().captured(1));
    if (codes.isEmpty())
        return text;

    // The i-th listed number replaces the first reference still in the text. That reference
    // lies after the previous replacement, or starts at most two characters before the
    // character just decoded (when it completes an "&" or "&#"); the text after the previous
    // one is still the original. So the work keeps a finished part and a read position.
    QString done;
    qsizetype pos = 0;
    const qsizetype n = text.size();
    auto at = [&](qsizetype i) -> QChar {
        if (i < done.size())
            return done[i];
        const qsizetype j = pos + i - done.size();
        return j < n ? text[j] : QChar();
    };
    // Length of a reference starting at virtual position i, or 0.
    auto referenceAt = [&](qsizetype i) -> qsizetype {
        if (at(i) != QLatin1Char('&') || at(i + 1) != QLatin1Char('#'))
            return 0;
        qsizetype end = i + 2;
        while (at(end).isDigit() && at(end).unicode() < 128)
            ++end;
        if (end == i + 2)
            return 0;
        if (at(end) == QLatin1Char(';'))
            ++end;
        return end - i;
    };
    for (const QString& code : codes) {
        qsizetype start = -1, length = 0;
        for (qsizetype i = qMax<qsizetype>(0, done.size() - 3); i < done.size(); ++i) {
            if ((length = referenceAt(i)) > 0) {
                start = i;
                break;
            }
        }
        if (start < 0) {
            // The next reference of the original text after the read position.
            qsizetype next = pos;
            while ((next = text.indexOf(QStringLiteral("&#"), next)) >= 0) {
                if (next + 2 < n && text[next + 2].isDigit() && text[next + 2].unicode() < 128)
                    break;
                ++next;
            }
            if (next < 0)
                break;
            done += QStringView(text).mid(pos, next - pos);
            pos = next;
            start = done.size();
            length = referenceAt(start);
        }
        const qsizetype fromOriginal = qMax<qsizetype>(0, start + length - done.size());
        done.truncate(start);
        done += charFromCode(code);
        pos += fromOriginal;
    }
    return done + text.mid(pos);
}

QString Utility::htmlDecode(const QVariant& text) {
    if (!text.isValid() || text.isNull())
        return {};
    const QString source = decodeNumericReferences(text.toString());
    QString out;
    out.reserve(source.size());
    const qsizetype n = source.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = source[i];
        if (c != QLatin1Char('&')) {
            out += c;
            ++i;
            continue;
        }
        // Only a name of letters and digits, or "#" and digits, closed by ";" is a
        // reference; any other "&" is text and stays.
        qsizetype end = i + 1;
        const bool numeric = end < n && source[end] == QLatin1Char('#');
        if (numeric)
            ++end;
        const qsizetype nameStart = end;
        while (end < n && source[end].unicode() < 128 &&
               (numeric ? source[end].isDigit() : source[end].isLetterOrNumber()))
            ++end;
        if (end == nameStart || end >= n || source[end] != QLatin1Char(';')) {
            out += c;
            ++i;
            continue;
        }
        const QString name = source.mid(nameStart, end - nameStart);
        if (numeric)
            out += charFromCode(name);
        else if (name == QLatin1String("lt") || name == QLatin1String("gt"))
            out += source.mid(i, end - i + 1);
        else
            out += HtmlEntities::character(name);
        i = end + 1;
    }
    return out;
}

QString Utility::replaceFunction(const QString& name) {
    if (name == QLatin1String("lt"))
        return QStringLiteral("<");
    if (name == QLatin1String("gt"))
        return QStringLiteral(">");
    if (name == QLatin1String("nbsp"))
        return QStringLiteral(" ");
    return HtmlEntities::character(name);
}

QString Utility::convertHTMLTagsToString(const QVariant& text, bool clearTags) {
    if (!text.isValid() || text.isNull())
        return {};
    QString source = decodeNumericReferences(text.toString());
    if (clearTags)
        source = clearHtmlTags(source);
    static const QRegularExpression reference(QStringLiteral("&([A-Za-z0-9]+|#[0-9]+);"));
    QString out;
    qsizetype last = 0;
    for (auto it = reference.globalMatch(source); it.hasNext();) {
        const auto match = it.next();
        out += source.mid(last, match.capturedStart() - last);
        const QString name = match.captured(1);
        out +=
            name.startsWith(QLatin1Char('#')) ? charFromCode(name.mid(1)) : replaceFunction(name);
        last = match.capturedEnd();
    }
    out += source.mid(last);
    return out;
}

QString Utility::clearHtmlTags(const QString& text) {
    // The tags go, then every run of white space (line ends too) becomes one blank, runs
    // that the removed tags joined included.
    const QStringView view(text);
    QString out;
    out.reserve(text.size());
    bool blank = false;
    auto copy = [&out, &blank](QStringView part) {
        for (const QChar c : part) {
            if (HtmlWordGaps::isBlank(c)) {
                if (!blank)
                    out += QLatin1Char(' ');
                blank = true;
            } else {
                out += c;
                blank = false;
            }
        }
    };
    qsizetype last = 0;
    for (const auto& [start, end] : anyTagSpans(text)) {
        copy(view.mid(last, start - last));
        last = end;
    }
    copy(view.mid(last));
    return out;
}

QString Utility::filterTags(const QString& source, const QString& keptTags,
                            const QString& replacement, WordGaps gaps) {
    static const QRegularExpression separator(QStringLiteral("\\s*,\\s*"));
    const QStringList names = keptTags.split(separator, Qt::SkipEmptyParts);
    QRegularExpression kept;
    if (!names.isEmpty()) {
        QStringList escaped;
        for (const QString& name : names)
            escaped.append(QRegularExpression::escape(name));
        kept = cachedPattern(
            QStringLiteral("</?(?:%1)(?:>| [^>]*>)").arg(escaped.join(QLatin1Char('|'))),
            QRegularExpression::CaseInsensitiveOption);
    }
    auto isDropped = [&names, &kept](const QString& tag) {
        return names.isEmpty() || !kept.match(tag).hasMatch();
    };
    Spans spans = tagFormSpans(source);
    QString text = source;
    if (gaps == WordGaps::Keep && replacement.isEmpty()) {
        text = HtmlWordGaps::beforeDropping(source, spans, isDropped);
        if (text.size() != source.size())
            spans = tagFormSpans(text);
    }
    // Each distinct tag once, in the order of first appearance: every occurrence of a tag's
    // text goes at once.
    QSet<QString> seen;
    QSet<QString> dropped;
    QStringList droppedInOrder;
    seen.reserve(spans.size());
    for (const auto& [start, end] : std::as_const(spans)) {
        QString tag = text.mid(start, end - start);
        if (seen.contains(tag))
            continue;
        seen.insert(tag);
        if (isDropped(tag)) {
            dropped.insert(tag);
            droppedInOrder.append(std::move(tag));
        }
    }
    if (droppedInOrder.isEmpty())
        return text;
    const bool plainReplacement =
        !replacement.contains(QLatin1Char('<')) && !replacement.contains(QLatin1Char('>'));
    if (plainReplacement && hasPlainAngles(text))
        return replaceSpans(text, dropped, replacement);
    if (plainReplacement)
        return replaceInTurn(text, droppedInOrder, replacement);
    QString result = text;
    for (const QString& tag : std::as_const(droppedInOrder))
        result.replace(tag, replacement, Qt::CaseSensitive);
    return result;
}

QString Utility::stripHtmlTags(const QString& text, const QString& keptTags, WordGaps gaps) {
    return cleanHtmlAtribute(filterTags(text, keptTags, QString(), gaps),
                             {QStringLiteral("STYLE")});
}

QString Utility::replaceHtmlTags(const QString& text, const QString& keptTags,
                                 const QString& replacement) {
    return filterTags(text, keptTags, replacement);
}

QString Utility::removeSimpleAttribute(const QString& text, const QString& name) {
    QString result = text;
    return result.remove(cachedPattern(QRegularExpression::escape(name) + QStringLiteral("=") +
                                           kAttributeValue + QStringLiteral(" ?"),
                                       QRegularExpression::CaseInsensitiveOption));
}

QString Utility::cleanHtmlAtribute(const QString& text, const QStringList& attributes) {
    if (text.isEmpty())
        return text;
    QString result = text;
    for (const QString& name : attributes)
        result = removeSimpleAttribute(result, name);
    return tagsInLowerCase(result);
}

QString Utility::removeAttributesFromString(const QString& text, const QStringList& attributes) {
    if (text.isEmpty())
        return text;
    static const QRegularExpression styleLike(
        QStringLiteral("\\s*(?:STYLE|letter-spacing|class)\\s*=\\s*\"[^\"]*\"\\s*"));
    QString result = text;
    for (const QString& name : attributes) {
        if (name == QLatin1String("STYLE"))
            result.remove(styleLike);
        else
            result = removeSimpleAttribute(result, name);
    }
    return result;
}

QString Utility::removeTagsFromString(const QString& text, const QStringList& tags, WordGaps gaps) {
    if (text.isEmpty())
        return text;
    // DIV becomes P; every other named tag (a prefix of the tag's name) goes.
    auto isDropped = [&tags](const QString& tag) {
        const qsizetype nameAt = tag.startsWith(QLatin1String("</")) ? 2 : 1;
        for (const QString& name : tags)
            if (name != QLatin1String("DIV") &&
                QStringView(tag).mid(nameAt).startsWith(name, Qt::CaseInsensitive))
                return true;
        return tags.isEmpty();
    };
    QString result = gaps == WordGaps::Keep
                         ? HtmlWordGaps::beforeDropping(text, anyTagSpans(text), isDropped)
                         : text;
    if (tags.isEmpty())
        return result.remove(anyTag());
    for (const QString& name : tags) {
        const QString escaped = QRegularExpression::escape(name);
        const QRegularExpression start =
            cachedPattern(QStringLiteral("<") + escaped + QStringLiteral("[^>]*>"),
                          QRegularExpression::CaseInsensitiveOption);
        const QRegularExpression end =
            cachedPattern(QStringLiteral("</") + escaped + QStringLiteral("[^>]*>"),
                          QRegularExpression::CaseInsensitiveOption);
        const bool toParagraph = name == QLatin1String("DIV");
        result.replace(start, toParagraph ? QStringLiteral("<P>") : QString());
        result.replace(end, toParagraph ? QStringLiteral("</P>") : QString());
    }
    return result;
}

QString Utility::lowerCaseAllTags(const QString& text) {
    if (text.isEmpty())
        return text;
    QString lowered = tagsInLowerCase(text);
    // Then each placeholder, "{" word characters "}", in capitals.
    auto isWord = [](QChar c) {
        return c.unicode() < 128 && (c.isLetterOrNumber() || c == QLatin1Char('_'));
    };
    const qsizetype n = lowered.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (lowered.at(i) != QLatin1Char('{'))
            continue;
        qsizetype end = i + 1;
        while (end < n && isWord(lowered.at(end)))
            ++end;
        if (end > i + 1 && end < n && lowered.at(end) == QLatin1Char('}')) {
            for (qsizetype k = i + 1; k < end; ++k)
                lowered[k] = lowered.at(k).toUpper();
            i = end;
        }
    }
    return lowered;
}

QString Utility::rewriteParagraphs(const QString& text, const QString& startTag,
                                   const QString& endTag) {
    // A prefix test: any tag whose name begins with p is taken alike.
    static const QRegularExpression start(QStringLiteral("<p[^>]*>"),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression end(QStringLiteral("</p[^>]*>"),
                                        QRegularExpression::CaseInsensitiveOption);
    QString result = text;
    result.replace(start, startTag);
    result.replace(end, endTag);
    return result;
}

QString Utility::wellformatHtmlText(const QString& text) {
    return rewriteParagraphs(text, QString(), QStringLiteral("<br/>"));
}

QString Utility::htmlEmailFormat(const QString& text) {
    return wellformatHtmlText(text);
}

QString Utility::removeFirstLineFeedAndTrim(const QString& text) {
    QString result = text;
    const qsizetype lineFeed = result.indexOf(QLatin1Char('\n'));
    if (lineFeed >= 0)
        result.remove(lineFeed, 1);
    return result.trimmed();
}

QString Utility::removeWhiteSpaceAroundTags(const QString& text, WordGaps gaps) {
    if (gaps == WordGaps::Keep)
        return HtmlWordGaps::trimBesideTags(text);
    // A run of white space goes after a ">" and before a "<" (runs are whole, so removing
    // those after a ">" first joins no other run to a "<").
    QString out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n;) {
        if (!HtmlWordGaps::isBlank(text.at(i))) {
            out += text.at(i++);
            continue;
        }
        qsizetype end = i;
        while (end < n && HtmlWordGaps::isBlank(text.at(end)))
            ++end;
        const bool afterTag = i > 0 && text.at(i - 1) == QLatin1Char('>');
        const bool beforeTag = end < n && text.at(end) == QLatin1Char('<');
        if (!afterTag && !beforeTag)
            out += QStringView(text).mid(i, end - i);
        i = end;
    }
    return out;
}

QString Utility::cleanRichText(const QString& text, const QStringList& attributes, WordGaps gaps) {
    QString result = removeFirstLineFeedAndTrim(text);
    result = removeAttributesFromString(result, attributes);
    result = removeTagsFromString(result,
                                  {QStringLiteral("DIV"), QStringLiteral("SPAN"),
                                   QStringLiteral("FONT"), QStringLiteral("TEXTFORMAT")},
                                  gaps);
    result = removeWhiteSpaceAroundTags(result, gaps);
    return lowerCaseAllTags(result);
}

QString Utility::betterFormatHTML(const QString& text) {
    return wellformatHtmlText(cleanRichText(text, kRichTextAttributes));
}

QString Utility::formatClientMessageText(const QString& text) {
    static const QRegularExpression lineBreaks(QStringLiteral("\\r?\\n+|\\r+"));
    QString result = removeFirstLineFeedAndTrim(text);
    result = removeAttributesFromString(result, kRichTextAttributes);
    result = removeTagsFromString(
        result, {QStringLiteral("DIV"), QStringLiteral("SPAN"), QStringLiteral("TEXTFORMAT")});
    result = wellformatHtmlText(result);
    result.replace(lineBreaks, QStringLiteral("\n"));
    return result.trimmed();
}

QString Utility::replaceFirst(QString text, const QString& what, const QString& with) {
    const qsizetype at = text.indexOf(what);
    if (at >= 0)
        text.replace(at, what.size(), with);
    return text;
}
