/*
 * Reads a field in the same way from a record or a plain map, testing for a record first. An item
 * of another type acts as one without fields: has() is false and value() gives an invalid variant.
 */
#include "helper/component/ItemFields.h"

#include "helper/DisplayText.h"
#include "platform/amf/Record.h"

#include <QVariantMap>

bool ItemFields::has(const QVariant& item, const QString& field) {
    if (Record::isRecord(item))
        return Record::from(item).contains(field);
    if (item.typeId() == QMetaType::QVariantMap)
        return item.toMap().contains(field);
    return false;
}

QVariant ItemFields::value(const QVariant& item, const QString& field) {
    if (Record::isRecord(item))
        return Record::from(item).value(field);
    if (item.typeId() == QMetaType::QVariantMap)
        return item.toMap().value(field);
    return {};
}

QString ItemFields::text(const QVariant& item, const QString& field) {
    return DisplayText::of(value(item, field), DisplayText::Breaks::Blanks);
}

bool ItemFields::isTrue(const QVariant& item, const QString& field) {
    const QVariant v = value(item, field);
    // The type is tested as well, because toBool() alone would also accept the number 1 or the
    // text "true".
    return v.typeId() == QMetaType::Bool && v.toBool();
}

void ItemFields::set(const QVariant& item, const QString& field, const QVariant& value) {
    if (Record::isRecord(item))
        Record::from(item).set(field, value);
}
