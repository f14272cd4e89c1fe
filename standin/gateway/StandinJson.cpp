/*
 * Turns sample JSON into the values the gateway encodes, in two stages. standinJsonParse marks
 * whole numbers written as decimals, a distinction that QJsonDocument would lose, and
 * standinJsonToVariant then walks the tree, with list and object calling back into it for nested
 * values. standinJsonDatesAsText resolves some of the same markers but keeps the result as JSON.
 * The fixed moment and the served address are shared static state, read at conversion and not at
 * parsing, so they have to be set before a value is converted.
 */
#include "StandinJson.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <cmath>
#include <limits>

#include "helper/wrapper/ConfigurationWrapper.h"
#include "platform/amf/AmfArrayCollection.h"
#include "platform/amf/Record.h"

namespace {
// Starts out as an invalid QDateTime, which standinNow takes as a sign to use the clock.
QDateTime& fixedNow() {
    static QDateTime moment;
    return moment;
}

QString& servedAddress() {
    static QString address = QStringLiteral("http://127.0.0.1");
    return address;
}

// Integers as written in the file stay integers; numbers with a point or exponent are doubles.
QVariant number(const QJsonValue& value) {
    const QVariant parsed = value.toVariant();
    if (parsed.typeId() == QMetaType::LongLong) {
        const qint64 whole = parsed.toLongLong();
        // The limits are inclusive: 2147483647 becomes an int, 2147483648 stays a qint64.
        if (whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max())
            return int(whole);
        return whole;
    }
    return value.toDouble();
}

QVariantList list(const QJsonArray& array) {
    QVariantList items;
    items.reserve(array.size());
    for (const QJsonValue& item : array)
        items.append(standinJsonToVariant(item));
    return items;
}

// "$today" and "$now": an offset from local midnight or from the current minute.
QVariant relativeDate(const QDateTime& origin, const QJsonValue& offset) {
    // A bare number counts as days. An object may give days, hours and minutes, and missing parts
    // count as 0.
    const QJsonObject parts = offset.isObject() ? offset.toObject() : QJsonObject();
    const int days =
        offset.isDouble() ? offset.toInt() : parts.value(QLatin1String("days")).toInt();
    // Each part is cut to a whole number before it is multiplied: 9 hours and 30 minutes give
    // 32400 + 1800 = 34200 seconds.
    const qint64 seconds = qint64(parts.value(QLatin1String("hours")).toDouble()) * 3600 +
                           qint64(parts.value(QLatin1String("minutes")).toDouble()) * 60;
    // Days move along the calendar and keep the local clock time; the seconds are then added as
    // elapsed time.
    const QDateTime moment = origin.addDays(days).addSecs(seconds);
    const QString format = parts.value(QLatin1String("format")).toString();
    // Formatted text shows local time, because the conversion to UTC is made only for the
    // unformatted value.
    if (!format.isEmpty())
        return QLocale::c().toString(moment, format);
    return moment.toUTC();
}

// Value markers count only as the sole key. Beside other fields, such a key is skipped like the
// rest of the "$" names and the object becomes a Record.
QVariant object(const QJsonObject& object) {
    if (object.size() == 1) {
        const QString marker = object.begin().key();
        const QJsonValue inner = object.begin().value();
        if (marker == QLatin1String("$today"))
            return relativeDate(standinNow().date().startOfDay(), inner);
        if (marker == QLatin1String("$now")) {
            const QDateTime now = standinNow();
            // Cuts the moment to its minute, so 10:15:42.300 counts as 10:15:00.000.
            return relativeDate(now.addSecs(-now.time().second()).addMSecs(-now.time().msec()),
                                inner);
        }
        if (marker == QLatin1String("$date")) {
            if (inner.isDouble())
                return QDateTime::fromMSecsSinceEpoch(qint64(inner.toDouble()), Qt::UTC);
            return QDateTime::fromString(inner.toString(), Qt::ISODateWithMs).toUTC();
        }
        if (marker == QLatin1String("$bytes"))
            return QByteArray::fromBase64(inner.toString().toLatin1());
        if (marker == QLatin1String("$double"))
            return standinJsonToVariant(inner).toDouble();
        // The two parts are joined as they are, so the path has to bring its own leading slash.
        if (marker == QLatin1String("$served"))
            return servedAddress() + inner.toString();
        if (marker == QLatin1String("$blob"))
            return ConfigurationWrapper::serialize(standinJsonToVariant(inner));
        if (marker == QLatin1String("$collection"))
            return QVariant::fromValue(AmfArrayCollection{list(inner.toArray())});
    }
    Record record(object.value(QLatin1String("$class")).toString());
    // Names listed in "$order" but absent from the object are skipped, so they do not appear as
    // null fields.
    for (const QJsonValue& name : object.value(QLatin1String("$order")).toArray())
        if (object.contains(name.toString()))
            record.set(name.toString(), standinJsonToVariant(object.value(name.toString())));
    // Adds the remaining fields in key order; the contains test leaves those already placed where
    // they are. With "$order" ["c"] and fields a, b and c, the record holds c, a, b.
    for (auto it = object.begin(); it != object.end(); ++it)
        if (!it.key().startsWith(QLatin1Char('$')) && !record.contains(it.key()))
            record.set(it.key(), standinJsonToVariant(it.value()));
    return QVariant::fromValue(record);
}
} // namespace

QDateTime standinNow() {
    return fixedNow().isValid() ? fixedNow() : QDateTime::currentDateTime();
}

void setStandinNow(const QDateTime& moment) {
    fixedNow() = moment;
}

void setStandinServedAddress(const QString& baseAddress) {
    servedAddress() = baseAddress;
}

// Parses twice, with a rewrite of the text between. The scanner does no syntax checks of its own,
// because it runs only on text that the first parse accepted. On an error the result is a null
// value.
QJsonValue standinJsonParse(const QByteArray& text, QJsonParseError* error) {
    // The text as written first, so that an error names its place in the file.
    QJsonParseError parseError{};
    QJsonDocument document = QJsonDocument::fromJson(text, &parseError);
    if (error)
        *error = parseError;
    if (parseError.error != QJsonParseError::NoError)
        return QJsonValue();
    QByteArray marked;
    marked.reserve(text.size() + text.size() / 8);
    const qsizetype size = text.size();
    qsizetype i = 0;
    while (i < size) {
        const char c = text.at(i);
        if (c == '"') {
            // Strings are copied whole, escapes included.
            const qsizetype start = i++;
            // A backslash skips the next character too, so an escaped quote does not end the
            // string and digits after it are not taken for a number.
            while (i < size && text.at(i) != '"')
                i += text.at(i) == '\\' ? 2 : 1;
            i = qMin(i + 1, size);
            marked.append(text.constData() + start, i - start);
            continue;
        }
        if (c == '-' || (c >= '0' && c <= '9')) {
            const qsizetype start = i;
            bool written = false; // with a point or an exponent
            while (i < size) {
                const char d = text.at(i);
                if (d == '.' || d == 'e' || d == 'E')
                    written = true;
                else if (!(d == '-' || d == '+' || (d >= '0' && d <= '9')))
                    break;
                ++i;
            }
            const QByteArray token = text.mid(start, i - start);
            bool ok = false;
            const double number = token.toDouble(&ok);
            // 30.0 and 1e3 get the marker. 2.5 needs none, since it can only be read as a double,
            // and 30 stays an integer. The token is copied as written, not reformatted.
            if (written && ok && std::isfinite(number) && number == std::floor(number))
                marked += "{\"$double\":" + token + '}';
            else
                marked += token;
            continue;
        }
        marked.append(c);
        ++i;
    }
    document = QJsonDocument::fromJson(marked);
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

QVariant standinJsonToVariant(const QJsonValue& value) {
    switch (value.type()) {
    case QJsonValue::Bool:
        return value.toBool();
    case QJsonValue::Double:
        return number(value);
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Array:
        return list(value.toArray());
    case QJsonValue::Object:
        return object(value.toObject());
    // Null and undefined both give an invalid QVariant, so a key that is missing reads like an
    // explicit null.
    default:
        return QVariant();
    }
}

// Markers not handled here, such as "$date" or "$bytes", are copied with their key like ordinary
// fields.
QJsonValue standinJsonDatesAsText(const QJsonValue& value) {
    if (value.isArray()) {
        QJsonArray array;
        for (const QJsonValue& item : value.toArray())
            array.append(standinJsonDatesAsText(item));
        return array;
    }
    if (!value.isObject())
        return value;
    const QJsonObject object = value.toObject();
    if (object.size() == 1 && object.contains(QLatin1String("$double")))
        return standinJsonToVariant(object).toDouble();
    if (object.size() == 1 &&
        (object.contains(QLatin1String("$today")) || object.contains(QLatin1String("$now")) ||
         object.contains(QLatin1String("$served")))) {
        // Only a date without a format arrives as a QDateTime; formatted dates and served
        // addresses are already text.
        const QVariant date = standinJsonToVariant(object);
        if (date.typeId() == QMetaType::QDateTime)
            return date.toDateTime().toString(Qt::ISODate);
        return date.toString();
    }
    QJsonObject result;
    for (auto it = object.begin(); it != object.end(); ++it)
        result.insert(it.key(), standinJsonDatesAsText(it.value()));
    return result;
}
