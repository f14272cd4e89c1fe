#pragma once

#include <QString>
#include <QVariant>

// Reads and writes the fields the pickers keep on the caller's own list items. Items are
// records (shared handles), so a mark written here is seen by the screen that owns the list;
// plain maps can be read but not marked.
class ItemFields {
public:
    static bool has(const QVariant& item, const QString& field);
    static QVariant value(const QVariant& item, const QString& field);
    // The item's value under `field` as display text ("" when absent).
    static QString text(const QVariant& item, const QString& field);
    // Whether the item's value under `field` is the Boolean true.
    static bool isTrue(const QVariant& item, const QString& field);
    // Sets the field on a record item; other items are left as they are.
    static void set(const QVariant& item, const QString& field, const QVariant& value);
};
