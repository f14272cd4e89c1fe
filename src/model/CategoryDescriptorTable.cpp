/*
 * Turns a fixed table of categories into QVariant-wrapped Records for display. all walks the whole
 * table, while the three tool lists pass row numbers to cut. Both count their output from 0, so a
 * record's index is its place in the returned list and not its table row.
 */
#include "model/CategoryDescriptorTable.h"

#include "platform/amf/Record.h"

namespace {
struct Category {
    const char* title;
    const char* type;
    int days;
    int perPage;
    bool expand;
    const char* extra; // "sms" or "call", else nullptr
};

// The tool lists pick rows by position, so add new rows at the end; inserting or moving one means
// renumbering those lists.
constexpr Category kCategories[] = {
    {"CONFIRMED APPOINTMENTS", "appointmentconfirmbyemail", 5, 5, true, nullptr},
    {"APPOINTMENT WITHOUT EMAIL ADDRESS", "appointmentemails", 7, 5, true, nullptr},
    {"APPOINTMENT WITH BOUNCED EMAILS", "appointmentsbounce", 7, 5, true, nullptr},
    {"APPOINTMENT TO CONFIRM BY TEXT MESSAGE", "appointmentsms", 5, 5, false, "sms"},
    {"APPOINTMENT TO CONFIRM BY PHONE MESSAGE", "appointmentcall", 5, 5, false, "call"},
    {"APPOINTMENT TO CONFIRM BY EMAIL MESSAGE", "appointmentemailmsg", 5, 5, false, nullptr},
    {"SEND A SURVEY", "sendsurvey", 5, 5, false, nullptr},
    {"SEND A REVIEW", "sendreview", 5, 5, false, nullptr},
    {"APPOINTMENT WITHOUT NON-SCHEDULED PETS OVERDUE", "appointmentschedule", 7, 10, false,
     nullptr},
    {"PATIENT APPOINTMENT WITHOUT PHOTOS'S IN HALVERNS", "appointmentphotos", 7, 10, false,
     nullptr},
    {"NEW CLIENTS W/APPOINTMENS ON", "appointmentnewclient", 7, 5, false, nullptr},
    {"UNASSOCIATED LABWORK", "unassociatedlab", 7, 5, false, nullptr},
};

QVariant descriptor(const Category& category, int index) {
    Record record;
    record.set(QStringLiteral("title"), QString::fromLatin1(category.title));
    record.set(QStringLiteral("index"), index);
    record.set(QStringLiteral("days"), category.days);
    record.set(QStringLiteral("perPage"), category.perPage);
    record.set(QStringLiteral("visible"), true);
    record.set(QStringLiteral("type"), QString::fromLatin1(category.type));
    record.set(QStringLiteral("expand"), category.expand);
    record.set(QStringLiteral("print"), true);
    // The text itself becomes the field name: row 3 gains sms = true, while a nullptr row gains no
    // field.
    if (category.extra)
        record.set(QString::fromLatin1(category.extra), true);
    return QVariant::fromValue(record);
}
} // namespace

QVariantList CategoryDescriptorTable::all() {
    QVariantList list;
    int index = 0;
    for (const Category& category : kCategories)
        list.append(descriptor(category, index++));
    return list;
}

// Each row must lie in 0 to 11, the table's bounds. Rows {1, 2, 8, 9} come out with index 0, 1, 2,
// 3.
QVariantList CategoryDescriptorTable::cut(std::initializer_list<int> rows) {
    QVariantList list;
    int index = 0;
    for (int row : rows)
        list.append(descriptor(kCategories[row], index++));
    return list;
}

QVariantList CategoryDescriptorTable::taskTools() {
    return cut({1, 2, 8, 9});
}

QVariantList CategoryDescriptorTable::confirmationTools() {
    return cut({0, 3, 4, 5});
}

// Rows 6 and 7 get index 0 and 1 here, but 6 and 7 in all.
QVariantList CategoryDescriptorTable::followUpTools() {
    return cut({6, 7});
}
