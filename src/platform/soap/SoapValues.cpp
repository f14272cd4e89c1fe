#include "platform/soap/SoapValues.h"

#include <QDateTime>
#include <QSet>

namespace {
const QSet<QString>& smallIntegerTypes() {
    static const QSet<QString> names{QStringLiteral("int"), QStringLiteral("short"),
                                     QStringLiteral("byte"), QStringLiteral("unsignedShort"),
                                     QStringLiteral("unsignedByte")};
    return names;
}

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
    return value.toUTC();
}
} // namespace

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
        const QDate date = QDate::fromString(trimmed.left(10), Qt::ISODate);
        return date.isValid() ? QVariant(QDateTime(date, QTime(0, 0), Qt::UTC)) : QVariant(text);
    }
    if (builtinType == QLatin1String("base64Binary"))
        return QByteArray::fromBase64(trimmed.toLatin1());
    // An empty element is an empty text, not a missing one.
    return text.isNull() ? QStringLiteral("") : text;
}
