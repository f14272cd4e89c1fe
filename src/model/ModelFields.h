#pragma once

#include <QObject>
#include <QStringList>
#include <QVariant>

class Record;

// Reading and writing a model's fields by name, as the settings store and the desktop
// settings blob need it.
class ModelFields {
public:
    // The mark of a persisted field: Q_CLASSINFO("Config", "fieldName") in the class.
    static constexpr const char* ConfigMark = "Config";

    // The marked properties of a class and its bases, in declaration order.
    static QStringList markedFields(const QMetaObject* metaObject);

    // Writes one field, converting the value to the field's type; a nested model given as
    // an untyped record is filled in place. False when the model has no such writable
    // field or the value does not fit it (the field then keeps its value).
    static bool assign(QObject* model, const QString& field, const QVariant& value);
    // Writes every member of the record that the model has as a field; returns how many.
    static int assignAll(QObject* model, const Record& members);

    // Deletes the models inside a decoded value that nobody adopted.
    static void releaseUnowned(const QVariant& value);
};
