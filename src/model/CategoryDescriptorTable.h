#pragma once

#include <QVariantList>
#include <initializer_list>

// The twelve daily-overview categories and the default lists the appointment tools start
// with. The desktop settings take their defaults from here; the screens read them through
// ReceptionistCategoryDescirptorFactory. Every call builds new records.
class CategoryDescriptorTable {
public:
    static QVariantList all();
    static QVariantList taskTools();
    static QVariantList confirmationTools();
    static QVariantList followUpTools();

private:
    // The rows of the full table at the given positions, indexed afresh from 0.
    static QVariantList cut(std::initializer_list<int> rows);
};
