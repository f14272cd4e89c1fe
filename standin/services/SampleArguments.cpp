/*
 * Finds values inside call arguments by dotted paths, compares them with JSON from the sample
 * data, and writes argument values out as JSON. caseApplies joins the first two: it resolves the
 * paths of a "when" and hands the values found to matches. Arguments may be plain values, lists,
 * AmfArrayCollection objects, records, gadgets or maps, and the local helpers give these one way
 * of access. Nothing is kept between calls.
 */
#include "services/SampleArguments.h"

#include <QDateTime>
#include <QJsonArray>
#include <QMetaProperty>

#include "gateway/StandinJson.h"
#include "platform/amf/AmfArrayCollection.h"
#include "platform/amf/Record.h"

namespace {
QVariantList itemsOf(const QVariant& value) {
    if (value.metaType() == QMetaType::fromType<AmfArrayCollection>())
        return value.value<AmfArrayCollection>().items;
    return value.toList();
}

// An AmfArrayCollection counts as a list, so paths and expected arrays treat it like a
// QVariantList.
bool isList(const QVariant& value) {
    return value.typeId() == QMetaType::QVariantList ||
           value.metaType() == QMetaType::fromType<AmfArrayCollection>();
}

// The typed value objects of the client arrive as gadgets; their properties are their fields.
bool isGadget(const QVariant& value) {
    // The meta object must exist because gadgetField and toJson read the properties through it.
    return value.isValid() && (value.metaType().flags() & QMetaType::IsGadget) &&
           value.metaType().metaObject();
}

// present tells a missing property from one that exists but holds an invalid value; both return an
// invalid QVariant.
QVariant gadgetField(const QVariant& value, const QString& name, bool* present) {
    const QMetaObject* meta = value.metaType().metaObject();
    const int index = meta->indexOfProperty(name.toLatin1().constData());
    *present = index >= 0;
    return index >= 0 ? meta->property(index).readOnGadget(value.constData()) : QVariant();
}

// {"$date": "..."} is a marker; with a second key beside it the object is compared field by field.
bool isMarker(const QJsonObject& object) {
    return object.size() == 1 && object.begin().key().startsWith(QLatin1Char('$'));
}

// Goes down one step per call, and at counts the steps already taken. When none are left, the
// value itself is a hit. A step that leads nowhere adds nothing and raises no error. For example,
// "0.items.*.id" over a first argument with two items that have an id finds two values, in list
// order.
void walk(const QVariant& value, const QStringList& steps, int at, QVariantList& found) {
    if (at == steps.size()) {
        found.append(value);
        return;
    }
    const QString& step = steps.at(at);
    if (isList(value)) {
        const QVariantList items = itemsOf(value);
        // The star fans out over lists only; on a record, gadget or map it is looked up as an
        // ordinary name.
        if (step == QLatin1String("*")) {
            for (const QVariant& item : items)
                walk(item, steps, at + 1, found);
            return;
        }
        // ok is needed because toInt gives 0 for a word, which would pass as the first index.
        // Negative and too large indexes find nothing.
        bool ok = false;
        const int index = step.toInt(&ok);
        if (ok && index >= 0 && index < items.size())
            walk(items.at(index), steps, at + 1, found);
        return;
    }
    if (Record::isRecord(value)) {
        const Record record = Record::from(value);
        // Presence is tested and not the value, so a field that holds null still counts as found.
        if (record.contains(step))
            walk(record.value(step), steps, at + 1, found);
        return;
    }
    if (isGadget(value)) {
        bool present = false;
        const QVariant field = gadgetField(value, step, &present);
        if (present)
            walk(field, steps, at + 1, found);
        return;
    }
    if (value.typeId() == QMetaType::QVariantMap && value.toMap().contains(step))
        walk(value.toMap().value(step), steps, at + 1, found);
}

bool numberOf(const QVariant& value, double* number) {
    // Bool is not in the list, so true does not count as 1.
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        *number = value.toDouble();
        return true;
    // A text counts when all of it is a number after trimming: " 8 " reads as 8, while "8a" fails.
    case QMetaType::QString: {
        bool ok = false;
        *number = value.toString().trimmed().toDouble(&ok);
        return ok;
    }
    default:
        return false;
    }
}

QVariant fieldOf(const QVariant& value, const QString& name, bool* present) {
    if (isGadget(value))
        return gadgetField(value, name, present);
    if (Record::isRecord(value)) {
        const Record record = Record::from(value);
        *present = record.contains(name);
        return record.value(name);
    }
    // A value that is not a map converts to an empty one, so the field is reported as absent.
    const QVariantMap map = value.toMap();
    *present = map.contains(name);
    return map.value(name);
}
} // namespace

QVariantList SampleArguments::resolve(const QVariant& root, const QString& path) {
    QVariantList found;
    // An empty path yields the root itself. It needs its own branch because splitting an empty
    // string gives one empty step and not zero steps.
    walk(root, path.isEmpty() ? QStringList() : path.split(QLatin1Char('.')), 0, found);
    return found;
}

QVariantList SampleArguments::resolve(const QVariantList& arguments, const QString& path) {
    // The argument list becomes the root, so the first step is an argument index: "1.name" is the
    // field name of the second argument.
    return resolve(QVariant(arguments), path);
}

bool SampleArguments::matches(const QVariant& actual, const QJsonValue& expected) {
    switch (expected.type()) {
    case QJsonValue::Null:
        return !actual.isValid() || actual.isNull();
    case QJsonValue::Bool:
        // Strict on type: neither the text "true" nor the number 1 matches true.
        return actual.typeId() == QMetaType::Bool && actual.toBool() == expected.toBool();
    case QJsonValue::Double: {
        double number = 0;
        // Compared as doubles, so the int 8, the double 8.0 and the text "8" all match 8.
        return numberOf(actual, &number) && number == expected.toDouble();
    }
    case QJsonValue::String:
        if (actual.typeId() == QMetaType::QString)
            return actual.toString() == expected.toString();
        // Other single values are compared by their text form, so the int 54 matches "54". Lists,
        // records and gadgets do not match a text.
        return !isList(actual) && !Record::isRecord(actual) && !isGadget(actual) &&
               actual.isValid() && actual.toString() == expected.toString();
    case QJsonValue::Array: {
        const QJsonArray array = expected.toArray();
        const QVariantList items = itemsOf(actual);
        // Length and order must agree. isList is asked as well, because a plain number gives no
        // items and would otherwise match an empty array.
        if (!isList(actual) || items.size() != array.size())
            return false;
        for (qsizetype i = 0; i < array.size(); ++i)
            if (!matches(items.at(i), array.at(i)))
                return false;
        return true;
    }
    case QJsonValue::Object: {
        const QJsonObject object = expected.toObject();
        if (isMarker(object)) {
            const QVariant value = standinJsonToVariant(object);
            // Dates are compared as moments, so the same instant matches even when the two sides
            // use different time zones.
            if (value.typeId() == QMetaType::QDateTime)
                return actual.toDateTime() == value.toDateTime();
            // Other markers are compared once more as the plain value they stand for; one that
            // converts to a double follows the number rule.
            return matches(actual, QJsonValue::fromVariant(value));
        }
        if (!Record::isRecord(actual) && !isGadget(actual) &&
            actual.typeId() != QMetaType::QVariantMap)
            return false;
        // Fields not named in expected are ignored, and an absent field is passed on as an invalid
        // value, which null matches. So {"id": 8, "note": null} fits a record with id 8 and no
        // note.
        for (auto it = object.begin(); it != object.end(); ++it) {
            bool present = false;
            const QVariant field = fieldOf(actual, it.key(), &present);
            if (!matches(present ? field : QVariant(), it.value()))
                return false;
        }
        return true;
    }
    default:
        return false;
    }
}

bool SampleArguments::caseApplies(const QJsonObject& when, const QVariantList& arguments) {
    // All conditions must hold. An empty "when", or a case without one, therefore applies to any
    // call.
    for (auto it = when.begin(); it != when.end(); ++it) {
        const QVariantList found = resolve(arguments, it.key());
        if (found.isEmpty()) {
            // A missing argument is null to a case that asks for null.
            if (!it.value().isNull())
                return false;
            continue;
        }
        // One hit is enough for a path with a star: {"0.*": 5} holds for the list 3, 5.
        bool any = false;
        for (const QVariant& value : found)
            any = any || matches(value, it.value());
        if (!any)
            return false;
    }
    return true;
}

QJsonValue SampleArguments::toJson(const QVariant& value) {
    if (Record::isRecord(value)) {
        const Record record = Record::from(value);
        QJsonObject object;
        if (!record.className().isEmpty())
            object.insert(QStringLiteral("$class"), record.className());
        // QJsonObject sorts its keys, so the record's own field order is written down separately
        // under $order.
        QJsonArray order;
        for (const QString& key : record.keys()) {
            object.insert(key, toJson(record.value(key)));
            order.append(key);
        }
        object.insert(QStringLiteral("$order"), order);
        return object;
    }
    if (isGadget(value)) {
        const QMetaObject* meta = value.metaType().metaObject();
        QJsonObject object;
        QJsonArray order;
        // Counting from 0 takes in inherited properties too, in the order in which they are
        // declared.
        for (int i = 0; i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            object.insert(QString::fromLatin1(property.name()),
                          toJson(property.readOnGadget(value.constData())));
            order.append(QString::fromLatin1(property.name()));
        }
        object.insert(QStringLiteral("$order"), order);
        return object;
    }
    if (isList(value)) {
        QJsonArray array;
        for (const QVariant& item : itemsOf(value))
            array.append(toJson(item));
        return array;
    }
    switch (value.typeId()) {
    case QMetaType::QDateTime:
        // Written in UTC with milliseconds, so the text does not depend on the machine's time
        // zone.
        return QJsonObject{
            {QStringLiteral("$date"), value.toDateTime().toUTC().toString(Qt::ISODateWithMs)}};
    case QMetaType::QByteArray:
        return QJsonObject{
            {QStringLiteral("$bytes"), QString::fromLatin1(value.toByteArray().toBase64())}};
    case QMetaType::Double:
    case QMetaType::Float:
        // JSON has one number type, so 3.0 would look just like the integer 3. The marker keeps
        // the difference.
        return QJsonObject{{QStringLiteral("$double"), value.toDouble()}};
    default:
        // Integers, booleans and texts need no marker. A QVariantMap also ends here and gets Qt's
        // own conversion, nested values included.
        return QJsonValue::fromVariant(value);
    }
}
