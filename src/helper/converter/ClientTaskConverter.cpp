/*
 * Prepares server rows for task lists and their filters by adding display fields, grouping users
 * and picking out unselected entries. The code relies on Record being a handle: a field set
 * through Record::from(row) shows in the row itself, so many functions change their input and
 * return the same rows. Tasks go through convertTasks(), which runs convertTask() on each record
 * and puts the output back into the envelope. User rows become either a flat list headed by "All"
 * or groups by position, whose children getUserHospitalFilter() reads.
 */
#include "helper/converter/ClientTaskConverter.h"

#include "helper/DateUtils.h"
#include "helper/RowCopy.h"
#include "helper/converter/ConverterRows.h"
#include "platform/amf/Record.h"

#include <QSet>

#include <algorithm>

namespace {

const QString kAll = QStringLiteral("All");
const QString kUnknown = QStringLiteral("Unknown");

QString positionOrUnknown(const Record& user) {
    const QString position = user.value(QStringLiteral("Position")).toString();
    return position.isEmpty() ? kUnknown : position;
}

// All three fields must match, so a real user who is merely named "All" is not taken for this row
// unless the label is the same and the position empty.
bool isAllRow(const QVariant& row) {
    const Record record = Record::from(row);
    return Record::isRecord(row) && record.value(QStringLiteral("Name")).toString() == kAll &&
           record.value(QStringLiteral("label")).toString() == kAll &&
           record.value(QStringLiteral("Position")).toString().isEmpty();
}

// Entries in order, each Name once (the first wins).
QVariantList distinctByName(const QVariantList& entries) {
    QSet<QString> seen;
    QVariantList distinct;
    for (const QVariant& entry : entries) {
        const QString name = Record::from(entry).value(QStringLiteral("Name")).toString();
        if (seen.contains(name))
            continue;
        seen.insert(name);
        distinct.append(entry);
    }
    return distinct;
}

QVariantList sortedByName(const QVariantList& entries) {
    return ConverterRows::sortedByText(entries, QStringLiteral("Name"));
}

QString joinedNames(const QVariant& list) {
    QStringList names;
    for (const QVariant& entry : list.toList()) {
        const QVariant name = Record::from(entry).value(QStringLiteral("Name"));
        // A missing name appears as the word "null" rather than leaving a gap between commas.
        names.append(name.isNull() ? QStringLiteral("null") : name.toString());
    }
    return names.join(QStringLiteral(", "));
}

// The assignees' names: an entry of user id 0 is the servers' stand-in for no one.
QString assigneeNames(const QVariant& list) {
    QVariantList people;
    for (const QVariant& entry : list.toList()) {
        const QVariant id = Record::from(entry).value(QStringLiteral("UniqueId"));
        // An entry without any id is kept; only an id that is present and converts to 0 is
        // dropped.
        if (!id.isValid() || id.toInt() != 0)
            people << entry;
    }
    return joinedNames(people);
}

// A missing `selected` field reads as false, so such entries are included.
QVariantList unselected(const QVariantList& entries) {
    QVariantList result;
    for (const QVariant& entry : entries)
        if (!Record::from(entry).value(QStringLiteral("selected")).toBool())
            result.append(entry);
    return result;
}

} // namespace

QVariant ClientTaskConverter::categoryTaskTreeDataConverter(const QVariant& result) {
    const QVariantList rows = ConverterRows::rows(result);
    for (const QVariant& row : rows) {
        Record category = Record::from(row);
        category.set(QStringLiteral("Name"), category.value(QStringLiteral("CategoryName")));
        category.set(QStringLiteral("selected"), true);
    }
    return rows;
}

// Puts one "All" row first and resets every user's mark. Running it on its own output adds no
// second "All" row.
QVariant ClientTaskConverter::ConvertHospitalUser(const QVariant& result) {
    const QVariantList rows = ConverterRows::rows(result);
    QVariantList users;
    // A list that already starts with its "All" row keeps that row rather than gaining one.
    QVariant all;
    if (!rows.isEmpty() && isAllRow(rows.first())) {
        all = rows.first();
    } else {
        Record allRow;
        allRow.set(QStringLiteral("selected"), false);
        allRow.set(QStringLiteral("label"), kAll);
        allRow.set(QStringLiteral("Name"), kAll);
        allRow.set(QStringLiteral("Position"), QString());
        all = QVariant::fromValue(allRow);
    }
    users.append(all);
    for (const QVariant& row : rows) {
        // The reused "All" row is recognised by identity, not by name, and is skipped because it
        // is already at the front.
        if (Record::from(row).isSameObject(Record::from(all)))
            continue;
        Record user = Record::from(row);
        user.set(QStringLiteral("selected"), false);
        user.set(QStringLiteral("label"), user.value(QStringLiteral("Name")));
        users.append(row);
    }
    return users;
}

// Groups users by position and marks users and groups as selected. Users with positions Nurse,
// none and Nurse give the groups Nurse with two children and Unknown with one.
QVariant ClientTaskConverter::hospitalUserConverter(const QVariant& result) {
    const QVariantList rows = ConverterRows::rows(result);
    // Groups given back again stay as they are.
    const bool grouped =
        !rows.isEmpty() && std::all_of(rows.begin(), rows.end(), [](const QVariant& row) {
            return Record::from(row).contains(QStringLiteral("children"));
        });
    // The children field on every row shows that grouping is done; only the sorting is repeated,
    // so the user's marks survive.
    if (grouped)
        return sortedByName(rows);

    QVariantList groups;
    for (const QVariant& row : rows) {
        Record user = Record::from(row);
        user.set(QStringLiteral("selected"), true);
        if (user.value(QStringLiteral("Position")).toString().isEmpty())
            user.set(QStringLiteral("Position"), kUnknown);
        Record group;
        group.set(QStringLiteral("selected"), true);
        group.set(QStringLiteral("Name"), user.value(QStringLiteral("Position")));
        groups.append(QVariant::fromValue(group));
    }
    // One group was made per user; duplicates go before the children are attached, so each
    // position is filled once.
    groups = distinctByName(groups);
    for (const QVariant& entry : groups) {
        Record group = Record::from(entry);
        const QString name = group.value(QStringLiteral("Name")).toString();
        QVariantList children;
        for (const QVariant& row : rows)
            if (Record::from(row).value(QStringLiteral("Position")).toString() == name)
                children.append(row);
        group.set(QStringLiteral("children"), children);
    }
    return sortedByName(groups);
}

// Builds the position filter from a list whose first row is the "All" row, which is why the loop
// starts at 1. Positions Nurse, none and Nurse yield the entries All, Nurse and Unknown; the last
// keeps its empty Position. "All" is sorted with the others and not pinned to the top.
QVariantList ClientTaskConverter::getHospitalGroup(const QVariantList& users) {
    Record all;
    all.set(QStringLiteral("Name"), kAll);
    all.set(QStringLiteral("Position"), QString());
    all.set(QStringLiteral("selected"), false);
    QVariantList entries = {QVariant::fromValue(all)};
    for (int i = 1; i < users.size(); ++i) {
        const Record user = Record::from(users.at(i));
        Record entry;
        entry.set(QStringLiteral("selected"), false);
        entry.set(QStringLiteral("Name"), positionOrUnknown(user));
        entry.set(QStringLiteral("Position"), user.value(QStringLiteral("Position")));
        entries.append(QVariant::fromValue(entry));
    }
    return sortedByName(distinctByName(entries));
}

// Appends the row itself and, for a task belonging to a series, a separate copy just before it.
// The order of steps matters: the copy is taken after the display fields are set and before
// RecurringId is overwritten.
void ClientTaskConverter::convertTask(const QVariant& row, QVariantList& output, Rows rows) {
    Record task = Record::from(row);
    // A row that has been through here already (its field is set) is taken as it stands,
    // so a second run neither copies it again nor makes a series row look like a member.
    if (task.contains(QStringLiteral("RecurringFieldId"))) {
        output.append(row);
        return;
    }
    const QVariant users = task.value(QStringLiteral("AssignedUsers"));
    if (rows == Rows::Patient && (!users.isValid() || users.isNull()))
        task.set(QStringLiteral("AssignedUsers"), QVariantList());
    task.set(QStringLiteral("StringAssign"),
             assigneeNames(task.value(QStringLiteral("AssignedUsers"))));
    task.set(QStringLiteral("CategoryName"), joinedNames(task.value(QStringLiteral("Categories"))));
    const QDateTime assigned = DateUtils::toDate(task.value(QStringLiteral("AssignedDate")));
    task.set(QStringLiteral("AssignedDateObject"), assigned);
    task.set(QStringLiteral("DueDateObject"),
             DateUtils::toDate(task.value(QStringLiteral("DueDate"))));

    const QVariant rule = task.value(QStringLiteral("RecurringRule"));
    if (rule.isValid() && !rule.isNull()) {
        QString text = rule.toString();
        // Only the first doubled separator is reduced: "A;;B;;C" becomes "A;B;;C".
        const qsizetype doubled = text.indexOf(QStringLiteral(";;"));
        if (doubled >= 0)
            text.replace(doubled, 2, QStringLiteral(";"));
        task.set(QStringLiteral("RecurringRule"), text);
    }

    const QVariant expiry = task.value(QStringLiteral("ExpiredRecurringDate"));
    if (!ConverterRows::isEmpty(expiry)) {
        const QDateTime expiryDate = DateUtils::toDate(expiry);
        task.set(QStringLiteral("ExpiredRecurringDateObject"), expiryDate);
        // An expiry before 1990 counts as no expiry. The field is cleared here, ahead of the
        // copy's ExpDate, which reads it again; the parsed date object keeps its value.
        if (expiryDate.isValid() && expiryDate.date().year() < 1990)
            task.set(QStringLiteral("ExpiredRecurringDate"), QVariant());
    }

    const QVariant recurringId = task.value(QStringLiteral("RecurringId"));
    const bool recurring = task.value(QStringLiteral("IsRecurring")).toBool();
    // Member rows need only a positive series id, while Patient rows must also be flagged as
    // recurring.
    if (ConverterRows::number(recurringId) > 0 && (rows == Rows::Member || recurring)) {
        const QString seriesId = ConverterRows::text(recurringId);
        // A deep copy is needed because the changes below would otherwise show in the original row
        // as well.
        Record copy = Record::from(RowCopy::deep(row));
        copy.set(QStringLiteral("IsRecurringException"), true);
        // Hour and minute are set to 0 but the seconds stay: 14:30:45 becomes 0:00:45 on the same
        // day. The copy's due date also moves to the assigned day. An invalid assigned date leaves
        // both texts empty.
        const QString midnight = assigned.isValid()
                                     ? assigned.toString(QStringLiteral("MM/dd/yyyy")) +
                                           QStringLiteral(" 0:00:") +
                                           assigned.toString(QStringLiteral("ss"))
                                     : QString();
        copy.set(QStringLiteral("AssignedDate"), midnight);
        copy.set(QStringLiteral("DueDate"), midnight);
        copy.set(QStringLiteral("RecurringFieldId"), seriesId);
        copy.set(QStringLiteral("ExpDate"), task.value(QStringLiteral("ExpiredRecurringDate")));
        output.append(QVariant::fromValue(copy));
        task.set(QStringLiteral("RecurringFieldId"), seriesId);
    } else {
        // The empty value still matters: the presence of this field marks the row as converted.
        task.set(QStringLiteral("RecurringFieldId"), QString());
    }

    // Done last, since the series id above comes from the old value. A recurring task 7 with
    // RecurringId 3 ends with RecurringId 7, while its copy keeps 3 and both have a
    // RecurringFieldId made from 3.
    if (task.value(QStringLiteral("IsRecurring")).toBool())
        task.set(QStringLiteral("RecurringId"), task.value(QStringLiteral("TaskId")));
    output.append(row);
}

QVariant ClientTaskConverter::globalTaskConverter(const QVariant& envelope) {
    return convertTasks(envelope, Rows::Member);
}

QVariant ClientTaskConverter::petTaskConverter(const QVariant& envelope) {
    return convertTasks(envelope, Rows::Patient);
}

QVariant ClientTaskConverter::convertTasks(const QVariant& envelope, Rows rows) {
    // Anything that is not an envelope goes back unchanged, and elements that are not records keep
    // their place in the output.
    if (!ConverterRows::isEnvelope(envelope))
        return envelope;
    QVariantList output;
    for (const QVariant& row : ConverterRows::rows(envelope)) {
        if (Record::isRecord(row))
            convertTask(row, output, rows);
        else
            output.append(row);
    }
    // Setting Result through the handle updates the envelope that is returned, so the caller's own
    // envelope changes too.
    Record(Record::from(envelope)).set(QStringLiteral("Result"), output);
    return envelope;
}

// Joins the unselected children of all groups into one flat list, in group order; a group's own
// mark is not looked at.
QVariantList ClientTaskConverter::getUserHospitalFilter(const QVariantList& groups) {
    QVariantList users;
    for (const QVariant& group : groups) {
        const QVariant children = Record::from(group).value(QStringLiteral("children"));
        users.append(unselected(children.toList()));
    }
    return users;
}

QVariantList ClientTaskConverter::getTaskFilter(const QVariantList& entries) {
    return unselected(entries);
}
