/*
 * Turns the loosely typed fields of a health-log entry into dates, texts and statuses for the list
 * and detail screens. The functions are static and keep no state, so they can be called in any
 * order. What can't be read comes back as an invalid date or an empty optional, and callers test
 * for that. copyText builds on valueText, which calls itself for nested lists and records.
 */
#include "view/halverns/healthlog/HealthLogEntry.h"

#include "helper/ShownDate.h"

#include <QLocale>
#include <QUrl>

namespace halverns {

namespace {
// The ways the web site writes a day and a time of day.
const char* const DATE_TIME_FORMATS[] = {
    "MM/dd/yyyy hh:mm AP", "M/d/yyyy h:mm AP", "MM/dd/yyyy hh:mm:ss AP",
    "M/d/yyyy h:mm:ss AP", "MM/dd/yyyy HH:mm", "M/d/yyyy H:mm",
    "MM/dd/yyyy HH:mm:ss", "yyyy-MM-dd HH:mm", "yyyy-MM-dd HH:mm:ss"};
} // namespace

// "3/5/2024" and "2:07 PM" join to "3/5/2024 2:07 PM", read as 5 March, 14:07. The first format
// that fits wins, and the slashed ones put the month first. An empty time leaves a bare day, which
// no format accepts.
QDateTime HealthLogEntry::dateOf(const Record& entry) {
    const QString joined = (entry.value(QStringLiteral("LogDate")).toString() + QLatin1Char(' ') +
                            entry.value(QStringLiteral("LogTime")).toString())
                               .simplified();
    // The C locale keeps AM and PM readable whatever language the device uses.
    const QLocale c = QLocale::c();
    for (const char* format : DATE_TIME_FORMATS) {
        QDateTime date = c.toDateTime(joined, QString::fromLatin1(format));
        if (date.isValid()) {
            date.setTimeSpec(Qt::LocalTime);
            return date;
        }
    }
    return QDateTime();
}

QString HealthLogEntry::dateText(const QDateTime& date) {
    return ShownDate::dayAndTime(date);
}

// A LogInfo that is missing or not a list converts to an empty list, so it counts as no info.
// Elements after the first are ignored.
std::optional<Record> HealthLogEntry::infoOf(const Record& entry) {
    const QVariantList info = entry.value(QStringLiteral("LogInfo")).toList();
    if (info.isEmpty() || !Record::isRecord(info.first()))
        return std::nullopt;
    return Record::from(info.first());
}

// Nested values are written recursively: a list of 4 and true gives "[4, true]", and a record with
// the single field Unit gives "{Unit: kg}".
QString HealthLogEntry::valueText(const QVariant& value) {
    if (Record::isRecord(value)) {
        QStringList fields;
        const Record record = Record::from(value);
        for (const QString& key : record.keys())
            fields << key + QStringLiteral(": ") + valueText(record.value(key));
        return QStringLiteral("{") + fields.join(QStringLiteral(", ")) + QStringLiteral("}");
    }
    if (value.typeId() == QMetaType::QVariantList) {
        QStringList items;
        for (const QVariant& item : value.toList())
            items << valueText(item);
        return QStringLiteral("[") + items.join(QStringLiteral(", ")) + QStringLiteral("]");
    }
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().toLocalTime().toString(Qt::ISODate);
    return value.toString();
}

QString HealthLogEntry::copyText(const std::optional<Record>& info) {
    QString text;
    if (!info)
        return text;
    // Covers every field, Photos included, although the detail page leaves that one out of its
    // rows.
    for (const QString& key : info->keys())
        text += key + QStringLiteral(": ") + valueText(info->value(key)) + QLatin1Char('\n');
    return text;
}

QString HealthLogEntry::toggledStatus(const QVariant& status) {
    return status.toString() == PENDING ? REVIEWED : PENDING;
}

// Relative paths fail for want of a host, and "file" or "data" addresses by their scheme. QUrl
// lowers the scheme's case, so "HTTPS" passes too.
bool HealthLogEntry::isWebAddress(const QString& address) {
    const QUrl url(address, QUrl::StrictMode);
    return url.isValid() && !url.host().isEmpty() &&
           (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}

} // namespace halverns
