/*
 * Converts between the text forms of XML Schema and Qt values in two independent functions: one
 * decodes text by the name of its builtin type, the other checks text about to be sent against the
 * bounds of the integer types. Both take the type's local name without a prefix and compare it
 * exactly. Decoding reports no errors: a number or date that does not parse comes back as a
 * string, so a caller has to look at the variant's type to notice.
 */
#include "platform/soap/SoapValues.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QSet>
#include <limits>

namespace {
// Values of these types fit the 32-bit int that toInt yields. unsignedInt is absent because it
// reaches 4294967295, past the largest int, 2147483647.
const QSet<QString>& smallIntegerTypes() {
    static const QSet<QString> names{QStringLiteral("int"), QStringLiteral("short"),
                                     QStringLiteral("byte"), QStringLiteral("unsignedShort"),
                                     QStringLiteral("unsignedByte")};
    return names;
}

// fromText reads these as 64-bit numbers and falls back to a double when that overflows:
// 18446744073709551615 becomes about 1.8446744073709552e19, so the last digits are lost but the
// magnitude stays.
const QSet<QString>& largeIntegerTypes() {
    static const QSet<QString> names{QStringLiteral("long"),
                                     QStringLiteral("unsignedInt"),
                                     QStringLiteral("unsignedLong"),
                                     QStringLiteral("integer"),
                                     QStringLiteral("positiveInteger"),
                                     QStringLiteral("nonNegativeInteger"),
                                     QStringLiteral("negativeInteger"),
                                     QStringLiteral("nonPositiveInteger")};
    return names;
}

QVariant dateTimeFrom(const QString& text) {
    QDateTime value = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!value.isValid())
        value = QDateTime::fromString(text, Qt::ISODate);
    if (!value.isValid())
        return text;
    // A time without a zone is taken as UTC, so every date reads the same everywhere.
    if (value.timeSpec() == Qt::LocalTime)
        value.setTimeSpec(Qt::UTC);
    // An explicit offset is converted here: 10:00:00+02:00 becomes 08:00 UTC. For a time without a
    // zone the step above has only relabelled the clock reading, so 10:00:00 stays 10:00 UTC
    // whatever the machine's zone is.
    return value.toUTC();
}
} // namespace

// Checks the form first and the size second. A number that fits into qint64 is held against the
// row's two bounds; one that does not is judged by its sign and the row's last two columns.
QString SoapValues::rangeProblem(const QString& text, const QString& builtinType) {
    // How far each integer type reaches: a bound past 64 bits is "none"; unsignedLong reaches
    // 2^64 - 1, past the signed numbers.
    enum class Past { None, Unsigned64, Unbounded };
    struct Range {
        const char* type;
        qint64 lowest;
        qint64 highest;
        bool unboundedBelow;
        Past above;
    };
    constexpr qint64 kMin = std::numeric_limits<qint64>::min();
    constexpr qint64 kMax = std::numeric_limits<qint64>::max();
    static const Range ranges[] = {
        {"byte", -128, 127, false, Past::None},
        {"short", -32768, 32767, false, Past::None},
        {"int", -2147483648LL, 2147483647LL, false, Past::None},
        {"long", kMin, kMax, false, Past::None},
        {"unsignedByte", 0, 255, false, Past::None},
        {"unsignedShort", 0, 65535, false, Past::None},
        {"unsignedInt", 0, 4294967295LL, false, Past::None},
        {"unsignedLong", 0, kMax, false, Past::Unsigned64},
        {"integer", kMin, kMax, true, Past::Unbounded},
        {"nonNegativeInteger", 0, kMax, false, Past::Unbounded},
        {"positiveInteger", 1, kMax, false, Past::Unbounded},
        {"nonPositiveInteger", kMin, 0, true, Past::None},
        {"negativeInteger", kMin, -1, true, Past::None},
    };
    for (const Range& range : ranges) {
        if (builtinType != QLatin1String(range.type))
            continue;
        // The form has to be settled before the conversion, because below a failed toLongLong is
        // read as overflow. Without this test "abc" would count as a huge positive number and pass
        // for "integer".
        static const QRegularExpression whole(QStringLiteral("^[+-]?[0-9]+$"));
        QString number = text.trimmed();
        if (!whole.match(number).hasMatch())
            return QStringLiteral("%1 is not a whole number").arg(number);
        // The message shows the number without its plus: "+300" for byte is reported as "300 is
        // out of the range of byte".
        if (number.startsWith(QLatin1Char('+')))
            number.remove(0, 1);
        bool fits = false;
        const qint64 value = number.toLongLong(&fits);
        bool inside = false;
        if (fits) {
            inside = value >= range.lowest && value <= range.highest;
        } else if (number.startsWith(QLatin1Char('-'))) {
            // Below the 64-bit range: -9223372036854775809 passes for "integer" and is refused for
            // "long".
            inside = range.unboundedBelow;
        } else {
            // Above the 64-bit signed range: 18446744073709551615 still passes for unsignedLong,
            // while 18446744073709551616 passes only in the rows marked Unbounded.
            bool unsigned64 = false;
            number.toULongLong(&unsigned64);
            inside =
                range.above == Past::Unbounded || (range.above == Past::Unsigned64 && unsigned64);
        }
        if (!inside)
            return QStringLiteral("%1 is out of the range of %2").arg(number, builtinType);
        return {};
    }
    return {};
}

QVariant SoapValues::fromText(const QString& text, const QString& builtinType) {
    const QString trimmed = text.trimmed();
    bool ok = false;
    if (smallIntegerTypes().contains(builtinType)) {
        const int value = trimmed.toInt(&ok);
        return ok ? QVariant(value) : QVariant(text);
    }
    if (largeIntegerTypes().contains(builtinType)) {
        const qlonglong value = trimmed.toLongLong(&ok);
        if (ok)
            return value;
        const double big = trimmed.toDouble(&ok);
        return ok ? QVariant(big) : QVariant(text);
    }
    if (builtinType == QLatin1String("double") || builtinType == QLatin1String("float") ||
        builtinType == QLatin1String("decimal")) {
        // XML Schema spells the special values exactly so, in this case, and they are matched
        // literally before the ordinary number conversion.
        if (trimmed == QLatin1String("NaN"))
            return qQNaN();
        if (trimmed == QLatin1String("INF"))
            return qInf();
        if (trimmed == QLatin1String("-INF"))
            return -qInf();
        const double value = trimmed.toDouble(&ok);
        return ok ? QVariant(value) : QVariant(text);
    }
    if (builtinType == QLatin1String("boolean")) {
        if (trimmed == QLatin1String("true") || trimmed == QLatin1String("1"))
            return true;
        if (trimmed == QLatin1String("false") || trimmed == QLatin1String("0"))
            return false;
        return text;
    }
    if (builtinType == QLatin1String("dateTime"))
        return dateTimeFrom(trimmed);
    if (builtinType == QLatin1String("date")) {
        // The first ten characters hold the day, so a zone suffix is dropped and not applied:
        // "2024-03-01+02:00" gives midnight UTC of 2024-03-01, and the day cannot shift.
        const QDate date = QDate::fromString(trimmed.left(10), Qt::ISODate);
        return date.isValid() ? QVariant(QDateTime(date, QTime(0, 0), Qt::UTC)) : QVariant(text);
    }
    if (builtinType == QLatin1String("base64Binary"))
        return QByteArray::fromBase64(trimmed.toLatin1());
    // An empty element is an empty text, not a missing one.
    return text.isNull() ? QStringLiteral("") : text;
}
