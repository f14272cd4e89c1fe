#pragma once

#include <QVariant>
#include <QVariantList>

// Result converters of the staff-task screens and readers of their filter choices. Every
// converter gives the same rows when it is run again on its own output.
class ClientTaskConverter {
public:
    ClientTaskConverter() = delete;

    // Task categories: each row gets Name (its CategoryName) and selected true.
    static QVariant categoryTaskTreeDataConverter(const QVariant& result);
    // Staff users: an "All" row, then every user with selected false and label = Name.
    static QVariant ConvertHospitalUser(const QVariant& result);
    // Staff users grouped by position ({selected, Name, children}), sorted by Name.
    static QVariant hospitalUserConverter(const QVariant& result);
    // The positions of a user list that starts with its "All" row, "All" among them.
    static QVariantList getHospitalGroup(const QVariantList& users);
    // The member's tasks: display fields, date objects, and a midnight copy before each
    // row of a series.
    static QVariant globalTaskConverter(const QVariant& envelope);
    // A patient's tasks: as the member's, but a missing user list becomes empty and only a
    // recurring row of a series gets its midnight copy.
    static QVariant petTaskConverter(const QVariant& envelope);
    // The users not chosen, group by group.
    static QVariantList getUserHospitalFilter(const QVariantList& groups);
    // The entries not chosen.
    static QVariantList getTaskFilter(const QVariantList& entries);

private:
    enum class Rows { Member, Patient };
    static QVariant convertTasks(const QVariant& envelope, Rows rows);
    static void convertTask(const QVariant& row, QVariantList& output, Rows rows);
};
