/*
 * Checks the arguments a call sent against those a test expects and words the first mismatch.
 * Control enters at difference(), which turns the expected side into its wire form, compares the
 * sizes and then the items with same(). describe() only supplies message text. Both helpers
 * recurse through lists and records, and no state is kept between calls.
 */
#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>
#include <cmath>

#include "bussiness/OperationTable.h"
#include "platform/amf/Record.h"

// Strict comparison of wire arguments: same type and value (NaN equals NaN, lists deep).
namespace WireCheck {
// The type name is part of the text, so an int 1 and a double 1 read differently: int(1) and
// double(1).
inline QString describe(const QVariant& value) {
    if (!value.isValid())
        return QStringLiteral("null");
    if (value.typeId() == QMetaType::QVariantList) {
        QStringList items;
        for (const QVariant& item : value.toList())
            items.append(describe(item));
        return QLatin1Char('[') + items.join(QStringLiteral(", ")) + QLatin1Char(']');
    }
    if (Record::isRecord(value)) {
        const Record record = Record::from(value);
        QStringList fields;
        for (const QString& key : record.keys())
            fields.append(key + QLatin1Char('=') + describe(record.value(key)));
        return record.className() + QLatin1Char('{') + fields.join(QStringLiteral(", ")) +
               QLatin1Char('}');
    }
    const QString text = value.canConvert<QString>() ? value.toString() : QStringLiteral("?");
    return QStringLiteral("%1(%2)").arg(QString::fromLatin1(value.typeName()), text);
}

inline bool same(const QVariant& actual, const QVariant& expected) {
    if (!actual.isValid() || !expected.isValid())
        return actual.isValid() == expected.isValid();
    // QVariant's own == converts between number types, so an int 8 would equal a double 8.0
    // without this test.
    if (actual.metaType() != expected.metaType())
        return false;
    // NaN is unequal to itself under ==, so it needs its own case.
    if (actual.typeId() == QMetaType::Double && std::isnan(actual.toDouble()))
        return std::isnan(expected.toDouble());
    if (actual.typeId() == QMetaType::QVariantList) {
        const QVariantList a = actual.toList();
        const QVariantList b = expected.toList();
        if (a.size() != b.size())
            return false;
        for (qsizetype i = 0; i < a.size(); ++i)
            if (!same(a[i], b[i]))
                return false;
        return true;
    }
    if (Record::isRecord(actual) && Record::isRecord(expected)) {
        const Record a = Record::from(actual);
        const Record b = Record::from(expected);
        // Equal keys are settled first, so a field absent on one side is not mistaken for one
        // holding null.
        if (a.className() != b.className() || a.keys() != b.keys())
            return false;
        for (const QString& key : a.keys())
            if (!same(a.value(key), b.value(key)))
                return false;
        return true;
    }
    return actual == expected;
}

// Empty when the lists agree, else the first difference. Expected value objects are
// compared in their wire form.
inline QString difference(const QVariantList& actual, const QVariantList& expectedValues) {
    const QVariantList expected = OperationTable::wireForm(expectedValues).toList();
    if (actual.size() != expected.size())
        return QStringLiteral("%1 arguments sent, %2 expected: %3")
            .arg(actual.size())
            .arg(expected.size())
            .arg(describe(actual));
    // The index in the message counts from 0.
    for (qsizetype i = 0; i < actual.size(); ++i)
        if (!same(actual[i], expected[i]))
            return QStringLiteral("argument %1 is %2, expected %3")
                .arg(i)
                .arg(describe(actual[i]), describe(expected[i]));
    return QString();
}
} // namespace WireCheck
