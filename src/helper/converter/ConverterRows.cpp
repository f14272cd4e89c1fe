/*
 * Reads loosely typed results into rows, numbers and text that the converters can rely on, and
 * sorts rows by a field. A shape it does not recognise gives an empty list or NaN instead of an
 * error, so callers need no type checks of their own. Both sorts go through stableSortByKey, which
 * reads the field once per row.
 */
#include "helper/converter/ConverterRows.h"

#include "platform/amf/Record.h"

#include <algorithm>
#include <cmath>
#include <limits>

QVariantList ConverterRows::rows(const QVariant& result) {
    if (result.metaType().id() == QMetaType::QVariantList)
        return result.toList();
    if (isEnvelope(result)) {
        const QVariant inner = Record::from(result).value(QStringLiteral("Result"));
        if (inner.metaType().id() == QMetaType::QVariantList)
            return inner.toList();
    }
    // An empty result and one of the wrong shape look the same to the caller; one that must tell
    // them apart has to test isEnvelope first.
    return {};
}

bool ConverterRows::isEnvelope(const QVariant& result) {
    return Record::isRecord(result);
}

bool ConverterRows::isEmpty(const QVariant& value) {
    return !value.isValid() || value.isNull() || value.toString().isEmpty();
}

double ConverterRows::number(const QVariant& value) {
    if (!value.isValid() || value.isNull())
        return 0;
    switch (value.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return value.toDouble();
    case QMetaType::Bool:
        return value.toBool() ? 1 : 0;
    case QMetaType::QString: {
        const QString text = value.toString().trimmed();
        if (text.isEmpty())
            return 0;
        bool ok = false;
        const double parsed = text.toDouble(&ok);
        return ok ? parsed : std::numeric_limits<double>::quiet_NaN();
    }
    default:
        // NaN makes each ordered comparison false, so a caller's range tests simply do not match.
        return std::numeric_limits<double>::quiet_NaN();
    }
}

QString ConverterRows::text(const QVariant& value) {
    if (value.metaType().id() == QMetaType::Double) {
        const double number = value.toDouble();
        // Below 1e15 a whole double fits qint64 exactly: 5.0 gives "5", while 2.5 falls through to
        // toString.
        if (std::isfinite(number) && number == std::floor(number) && std::abs(number) < 1e15)
            return QString::number(qint64(number));
    }
    return value.toString();
}

QVariantList ConverterRows::sortedByNumber(QVariantList rows, const QString& field) {
    // Rows without a number go last, so the order stays a strict one.
    auto key = [&field](const QVariant& row) {
        // A null field reads as 0 and sorts among the zeros; a text such as "abc" reads as NaN and
        // goes last.
        const double value = number(Record::from(row).value(field));
        return std::isnan(value) ? std::numeric_limits<double>::infinity() : value;
    };
    stableSortByKey(rows, key);
    return rows;
}

QVariantList ConverterRows::sortedByText(QVariantList rows, const QString& field) {
    stableSortByKey(
        rows, [&field](const QVariant& row) { return Record::from(row).value(field).toString(); });
    return rows;
}
