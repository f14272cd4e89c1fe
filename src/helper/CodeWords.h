#pragma once

#include <QString>
#include <QVariant>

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
};
