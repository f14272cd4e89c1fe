/*
 * Reads and writes QObject properties by name through Qt's meta-object system. assign() writes one
 * value and hands a nested record to assignAll(), which calls assign() again for each member, so a
 * tree of records fills a tree of models. releaseUnowned() walks a value in a similar way and
 * deletes the objects that have no parent.
 */
#include "model/ModelFields.h"

#include <QMetaProperty>

#include "platform/amf/Record.h"

namespace {
// The value passed in has depth 0 and its items depth 1, so an object inside eight nested
// containers is still reached and one inside nine is left alone.
constexpr int kMaxReleaseDepth = 8;

bool isObjectPointer(const QMetaType& type) {
    return type.flags() & QMetaType::PointerToQObject;
}

void releaseUnowned(const QVariant& value, int depth) {
    if (depth > kMaxReleaseDepth)
        return;
    if (isObjectPointer(value.metaType())) {
        QObject* object = value.value<QObject*>();
        // A parent means that another object owns this one and will delete it, so only parentless
        // objects go here.
        if (object && !object->parent())
            delete object;
        return;
    }
    if (Record::isRecord(value)) {
        const Record record = value.value<Record>();
        for (const QString& key : record.keys())
            releaseUnowned(record.value(key), depth + 1);
    } else if (value.metaType().id() == QMetaType::QVariantList) {
        for (const QVariant& item : value.toList())
            releaseUnowned(item, depth + 1);
    } else if (value.metaType().id() == QMetaType::QVariantMap) {
        for (const QVariant& item : value.toMap())
            releaseUnowned(item, depth + 1);
    }
}
} // namespace

QStringList ModelFields::markedFields(const QMetaObject* metaObject) {
    QStringList marks;
    // A class may carry many entries named Config, so all are scanned; a lookup by name would find
    // only one.
    for (int i = 0; i < metaObject->classInfoCount(); ++i) {
        const QMetaClassInfo info = metaObject->classInfo(i);
        if (qstrcmp(info.name(), ConfigMark) == 0)
            marks << QString::fromLatin1(info.value()).trimmed();
    }
    QStringList fields;
    // Walking the properties rather than the marks puts base class fields first and drops a mark
    // that names no property.
    for (int i = 0; i < metaObject->propertyCount(); ++i) {
        const QString name = QString::fromLatin1(metaObject->property(i).name());
        if (marks.contains(name))
            fields << name;
    }
    return fields;
}

bool ModelFields::assign(QObject* model, const QString& field, const QVariant& value) {
    const QMetaObject* meta = model->metaObject();
    const int index = meta->indexOfProperty(field.toLatin1().constData());
    if (index < 0)
        return false;
    const QMetaProperty property = meta->property(index);
    if (!property.isWritable())
        return false;
    const QMetaType target = property.metaType();
    if (isObjectPointer(target)) {
        if (isObjectPointer(value.metaType())) {
            QObject* object = value.value<QObject*>();
            // Null is refused, so a nested model can be replaced but not cleared through this
            // method.
            if (!object || !target.metaObject() ||
                !object->metaObject()->inherits(target.metaObject()))
                return false;
            return property.write(model, QVariant(target, &object));
        }
        // An untyped record of a nested model: fill the model already in place.
        QObject* nested = property.read(model).value<QObject*>();
        if (!nested || !Record::isRecord(value))
            return false;
        // The count is dropped: a record that matches no field of the nested model still gives
        // true.
        assignAll(nested, value.value<Record>());
        return true;
    }
    if (target.id() == QMetaType::QVariant)
        return property.write(model, value);
    // Conversion works on a copy, because convert() can fail on a value although canConvert()
    // accepts the two types: for an int field "12" becomes 12, but "abc" gives false and the field
    // is not touched.
    QVariant converted = value;
    if (converted.metaType() != target) {
        if (!QMetaType::canConvert(converted.metaType(), target) || !converted.convert(target))
            return false;
    }
    return property.write(model, converted);
}

int ModelFields::assignAll(QObject* model, const Record& members) {
    int written = 0;
    for (const QString& key : members.keys())
        written += assign(model, key, members.value(key)) ? 1 : 0;
    return written;
}

void ModelFields::releaseUnowned(const QVariant& value) {
    ::releaseUnowned(value, 0);
}
