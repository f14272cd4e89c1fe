#pragma once

#include <QMetaType>
#include <QString>
#include <QVariantList>

// A typed vector of the wire: of 32-bit signed or unsigned integers, of doubles, or of
// objects of one type name. Items hold int, uint, double or any value respectively.
struct AmfVector {
    enum class Kind { Int, UInt, Double, Object };

    Kind kind = Kind::Object;
    bool fixed = false;
    QString typeName; // object vectors only; empty for "any"
    QVariantList items;

    bool operator==(const AmfVector& other) const {
        return kind == other.kind && fixed == other.fixed && typeName == other.typeName &&
               items == other.items;
    }
};

Q_DECLARE_METATYPE(AmfVector)
