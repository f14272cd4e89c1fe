#pragma once

#include <QString>
#include <QVariant>

class Record;

// The words the user reads for the codes the servers send, one table per kind of code. A code
// a table does not know shows as sent, through the display text.
class CodeWords {
public:
    CodeWords() = delete;

    // A record's status: "UnArchived" reads "Not archived".
    static QString status(const QVariant& code);
    // An appointment's flag: "1" reads "Kept" ... "5" "Late"; empty for a flag with no status.
    static QString appointmentStatus(const QVariant& flag);
    // A note's category: "ImagePDF" reads "Image/PDF", "Uncategories" "Uncategorized".
    static QString noteCategory(const QVariant& code);
    // An appointment tool by its type: "appointmentemailmsg" reads "Confirm by Email Message".
    // The tool's menu entry and its screen's title both read it.
    static QString appointmentTool(const QVariant& type);
    // A radiology study's modality: "DX" reads "Digital X-ray".
    static QString modality(const QVariant& code);
    // A menu entry by its stored label: "Setting" reads "Settings". The stored label stays the
    // entry's key in the member's saved menu order.
    static QString menuEntry(const QVariant& label);
    // A unit of measure by its key: "gm" reads "g", "ug" "µg". The key stays what the
    // conversions and the servers read.
    static QString unit(const QVariant& key);
    // A task's assignee by the name sent: "Dr. Former" (a member who left the hospital) reads
    // "Former staff member".
    static QString assignee(const QVariant& name);
    // The assignees of a task or message, {Name, UniqueId} each, as "Sam Lee, Dr. Hale": user
    // id 0 (the servers' "Unassigned") is no one, a name of no text is left out.
    static QString assignees(const QVariant& users);
    // The assignees of a task row: its `AssignedUsers`, else the names it was sent joined in
    // `StringAssign`.
    static QString assigneesOfTask(const Record& task);
};
