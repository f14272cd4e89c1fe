#pragma once

#include <QString>
#include <QVariantMap>

// The doctor and room filters keep a name-to-ticked dictionary; a name the dictionary
// does not hold counts as selected.
class FilterSelection {
public:
    static bool isSelected(const QVariantMap& dictionary, const QString& name) {
        const auto it = dictionary.constFind(name);
        return it == dictionary.cend() || it->toBool();
    }
};
