#pragma once

#include <QMetaProperty>
#include <QObject>
#include <QStringList>

#include "platform/amf/Record.h"

// Field-by-field comparison of two models: the names of the stored properties that
// differ, nested models compared the same way (by their type and fields).
inline QStringList modelDifferences(const QObject* a, const QObject* b, const QString& path = {},
                                    int depth = 0);

inline bool modelValuesEqual(const QVariant& a, const QVariant& b, int depth) {
    const bool aObject = a.metaType().flags() & QMetaType::PointerToQObject;
    const bool bObject = b.metaType().flags() & QMetaType::PointerToQObject;
    if (aObject || bObject) {
        const QObject* oa = aObject ? a.value<QObject*>() : nullptr;
        const QObject* ob = bObject ? b.value<QObject*>() : nullptr;
        if (!oa || !ob)
            return oa == ob;
        return modelDifferences(oa, ob, {}, depth + 1).isEmpty();
    }
    if (a.metaType().id() == QMetaType::QVariantMap &&
        b.metaType().id() == QMetaType::QVariantMap) {
        const QVariantMap ma = a.toMap(), mb = b.toMap();
        if (ma.keys() != mb.keys())
            return false;
        for (auto it = ma.cbegin(); it != ma.cend(); ++it)
            if (!modelValuesEqual(it.value(), mb.value(it.key()), depth + 1))
                return false;
        return true;
    }
    if (a.metaType().id() == QMetaType::QVariantList &&
        b.metaType().id() == QMetaType::QVariantList) {
        const QVariantList la = a.toList(), lb = b.toList();
        if (la.size() != lb.size())
            return false;
        for (qsizetype i = 0; i < la.size(); ++i)
            if (!modelValuesEqual(la[i], lb[i], depth + 1))
                return false;
        return true;
    }
    return variantDeepEquals(a, b);
}

inline QStringList modelDifferences(const QObject* a, const QObject* b, const QString& path,
                                    int depth) {
    if (depth > 16)
        return {path + "(too deep)"};
    if (a->metaObject() != b->metaObject())
        return {path + "(type)"};
    QStringList differences;
    const QMetaObject* meta = a->metaObject();
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (!property.isStored())
            continue;
        if (!modelValuesEqual(property.read(a), property.read(b), depth))
            differences << path + QString::fromLatin1(property.name());
    }
    return differences;
}
