#pragma once

#include <QString>
#include <QVariant>

// The entries of filter lists: doctor, room or kind entries, either ScheduleFilterEntityVO
// values or records with `name` and `selected`.
class FilterEntries {
public:
    FilterEntries() = delete;

    static QString name(const QVariant& entry);
    static bool isSelected(const QVariant& entry);
    // The entry with `selected` set; a record entry is copied first, so the original stays.
    static QVariant withSelected(const QVariant& entry, bool selected);
    // Deep copies of every entry.
    static QVariantList copies(const QVariantList& entries);
    // `field` of every selected entry ("idDoctor" for doctor ids), in list order; entries
    // whose value is 0 or missing are left out.
    static QVariantList selectedValues(const QVariantList& entries, const QString& field);
};
