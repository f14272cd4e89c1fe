#pragma once

#include <QMetaType>
#include <QString>
#include <functional>
#include <type_traits>

class QObject;
struct QMetaObject;

// Maps class aliases of the wire to C++ value objects, so that they encode typed and
// decode typed. A registered type is either
//  - a Q_GADGET value type: a QVariant holding it encodes from its Q_PROPERTYs in
//    declaration order; decoding the alias gives a QVariant holding a new value, or
//  - a QObject subclass: a QVariant holding a pointer to it encodes from its stored
//    Q_PROPERTYs in declaration order (objectName left out); decoding gives a QVariant
//    holding a pointer to a new object without parent, which the caller owns.
// Decoding sets the properties present in the stream; the others keep their defaults.
// Register at start-up, on the UI thread.
class ClassAliasRegistry {
public:
    struct Entry {
        QString alias;
        const QMetaObject* metaObject = nullptr;
        QMetaType valueType; // T for gadgets, T* for QObject subclasses
        bool isQObject = false;
        std::function<QObject*()> createObject;
    };

    template <class T> static void registerClass(const QString& alias) {
        Entry entry;
        entry.alias = alias;
        entry.metaObject = &T::staticMetaObject;
        if constexpr (std::is_base_of_v<QObject, T>) {
            entry.isQObject = true;
            entry.valueType = QMetaType::fromType<T*>();
            entry.createObject = [] { return static_cast<QObject*>(new T); };
        } else {
            entry.valueType = QMetaType::fromType<T>();
        }
        add(std::move(entry));
    }

    static void unregisterClass(const QString& alias);

    static const Entry* find(const QString& alias);
    // The entry of a gadget value type or a QObject class (or its nearest registered base).
    static const Entry* findByMetaObject(const QMetaObject* metaObject);
    // The registered alias of the value's type, or empty.
    static QString aliasOf(const QVariant& value);

private:
    static void add(Entry entry);
};
