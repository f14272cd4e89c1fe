#pragma once

#include <QList>
#include <QMetaType>
#include <QPair>
#include <QVariant>

// A dictionary of the wire: keys of any type, in the order they arrived.
struct AmfDictionary {
    bool weakKeys = false;
    QList<QPair<QVariant, QVariant>> entries;

    bool operator==(const AmfDictionary& other) const {
        return weakKeys == other.weakKeys && entries == other.entries;
    }
};

Q_DECLARE_METATYPE(AmfDictionary)
