/*
 * Compares two object graphs by value instead of by pointer. The snapshot walks models, lists and
 * maps recursively and copies them into plain containers; the difference check snapshots each
 * stored property of both objects and collects the names whose copies are unequal. Neither
 * function changes the models or keeps pointers to those it expands.
 */
#pragma once

#include <QMetaProperty>
#include <QObject>
#include <QStringList>

#include "platform/amf/Record.h"

// A model's stored fields as plain values: each nested model becomes a record named
// after its class, so two graphs compare with variantDeepEquals.
inline QVariant modelSnapshot(const QVariant& value, int depth = 0) {
    // Ends the recursion when models refer back to each other. Depths 0 to 16 are expanded and
    // depth 17 becomes this text, so differences further down go unnoticed.
    if (depth > 16)
        return QStringLiteral("(too deep)");
    if (value.metaType().flags() & QMetaType::PointerToQObject) {
        const QObject* object = value.value<QObject*>();
        if (!object)
            return QVariant();
        const QMetaObject* meta = object->metaObject();
        Record record(QString::fromLatin1(meta->className()));
        // Starting past QObject's own properties leaves out objectName, which would otherwise
        // count as a difference.
        for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i)
            if (meta->property(i).isStored())
                record.set(QString::fromLatin1(meta->property(i).name()),
                           modelSnapshot(meta->property(i).read(object), depth + 1));
        return QVariant::fromValue(record);
    }
    // Only this exact type is walked; a QStringList, for example, is returned unchanged at the
    // end.
    if (value.metaType().id() == QMetaType::QVariantList) {
        QVariantList items;
        for (const QVariant& item : value.toList())
            items << modelSnapshot(item, depth + 1);
        return items;
    }
    if (value.metaType().id() == QMetaType::QVariantMap) {
        QVariantMap items;
        const QVariantMap map = value.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            items.insert(it.key(), modelSnapshot(it.value(), depth + 1));
        return items;
    }
    return value;
}

// The names of the stored fields in which two models of one class differ.
inline QStringList modelDifferences(const QObject* a, const QObject* b) {
    // Both pointers must be non-null. A class and its subclass have different meta-objects, so
    // they give "(type)" without any field being compared.
    if (a->metaObject() != b->metaObject())
        return {QStringLiteral("(type)")};
    QStringList differences;
    const QMetaObject* meta = a->metaObject();
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (property.isStored() &&
            !variantDeepEquals(modelSnapshot(property.read(a)), modelSnapshot(property.read(b))))
            differences << QString::fromLatin1(property.name());
    }
    return differences;
}
