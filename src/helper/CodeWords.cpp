/*
 * Translates server codes into words for the user through small fixed tables, one per kind of
 * code. Most lookups go through wordOf(), which falls back to the display text of the code;
 * appointmentStatus() uses knownWord() directly and so returns nothing for an unknown flag. The
 * tables hold untranslated source texts, and translation happens at each lookup. The assignee
 * methods build on this by filtering and joining the names of a task's users.
 */
#include "helper/CodeWords.h"
#include "helper/DisplayText.h"
#include "platform/amf/Record.h"

#include <QCoreApplication>
#include <QHash>

namespace {

using Table = QHash<QString, const char*>;

// The table's word for the code, translated; null when the table does not know it.
QString knownWord(const Table& table, const QVariant& code) {
    // A missing key gives a null pointer, the sign of an unknown code. Blanks around the code are
    // ignored but case counts: "dx" doesn't find "DX". The number 1 and the text "1" find the same
    // entry, since the code is turned into text first.
    const char* word = table.value(code.toString().trimmed());
    return word ? QCoreApplication::translate("CodeWords", word) : QString();
}

// Tests for a null string rather than an empty one, because null is how knownWord() reports a code
// outside the table.
QString wordOf(const Table& table, const QVariant& code) {
    const QString word = knownWord(table, code);
    return word.isNull() ? DisplayText::of(code, DisplayText::Breaks::Blanks) : word;
}

} // namespace

QString CodeWords::status(const QVariant& code) {
    // QT_TRANSLATE_NOOP only marks the text for the translation tools and leaves it as it is. The
    // static table can thus be filled before a translator is installed, and a later language
    // change still takes effect.
    static const Table words{{"UnArchived", QT_TRANSLATE_NOOP("CodeWords", "Not archived")}};
    return wordOf(words, code);
}

QString CodeWords::appointmentStatus(const QVariant& flag) {
    static const Table words{{"1", QT_TRANSLATE_NOOP("CodeWords", "Kept")},
                             {"2", QT_TRANSLATE_NOOP("CodeWords", "Canceled")},
                             {"3", QT_TRANSLATE_NOOP("CodeWords", "No show")},
                             {"4", QT_TRANSLATE_NOOP("CodeWords", "Rescheduled")},
                             {"5", QT_TRANSLATE_NOOP("CodeWords", "Late")}};
    // Not wordOf(): a flag outside 1 to 5, such as "0", must give an empty text instead of showing
    // the bare number.
    return knownWord(words, flag);
}

QString CodeWords::noteCategory(const QVariant& code) {
    static const Table words{{"ImagePDF", QT_TRANSLATE_NOOP("CodeWords", "Image/PDF")},
                             {"InvoicesItem", QT_TRANSLATE_NOOP("CodeWords", "Invoice Items")},
                             {"PostToOrv", QT_TRANSLATE_NOOP("CodeWords", "Post to Orv")},
                             {"Uncategories", QT_TRANSLATE_NOOP("CodeWords", "Uncategorized")}};
    return wordOf(words, code);
}

QString CodeWords::appointmentTool(const QVariant& type) {
    // The keys are all lower case and matched exactly, so a type sent in another case would show
    // as its display text.
    static const Table words{
        {"appointmentconfirmbyemail", QT_TRANSLATE_NOOP("CodeWords", "Confirmed Appointments")},
        {"appointmentemails", QT_TRANSLATE_NOOP("CodeWords", "Appointments Without Email")},
        {"appointmentsbounce", QT_TRANSLATE_NOOP("CodeWords", "Appointments With Bounced Email")},
        {"appointmentsms", QT_TRANSLATE_NOOP("CodeWords", "Confirm by Text Message")},
        {"appointmentcall", QT_TRANSLATE_NOOP("CodeWords", "Confirm by Phone")},
        {"appointmentemailmsg", QT_TRANSLATE_NOOP("CodeWords", "Confirm by Email Message")},
        {"sendsurvey", QT_TRANSLATE_NOOP("CodeWords", "Send a Survey")},
        {"sendreview", QT_TRANSLATE_NOOP("CodeWords", "Send a Review")},
        {"appointmentschedule", QT_TRANSLATE_NOOP("CodeWords", "Overdue Pets Not Scheduled")},
        {"appointmentphotos", QT_TRANSLATE_NOOP("CodeWords", "Appointments Without Photos")},
        {"appointmentnewclient", QT_TRANSLATE_NOOP("CodeWords", "New Clients With Appointments")},
        {"unassociatedlab", QT_TRANSLATE_NOOP("CodeWords", "Unassociated Labwork")}};
    return wordOf(words, type);
}

QString CodeWords::modality(const QVariant& code) {
    static const Table words{{"CR", QT_TRANSLATE_NOOP("CodeWords", "Computed radiography")},
                             {"CT", QT_TRANSLATE_NOOP("CodeWords", "CT scan")},
                             {"DX", QT_TRANSLATE_NOOP("CodeWords", "Digital X-ray")},
                             {"MR", QT_TRANSLATE_NOOP("CodeWords", "MRI")},
                             {"NM", QT_TRANSLATE_NOOP("CodeWords", "Nuclear medicine")},
                             {"US", QT_TRANSLATE_NOOP("CodeWords", "Ultrasound")},
                             {"XA", QT_TRANSLATE_NOOP("CodeWords", "Angiography")}};
    return wordOf(words, code);
}

QString CodeWords::menuEntry(const QVariant& label) {
    static const Table words{{"Setting", QT_TRANSLATE_NOOP("CodeWords", "Settings")}};
    return wordOf(words, label);
}

QString CodeWords::unit(const QVariant& key) {
    // Lists only the units whose written form differs from the key; a key such as "mg" passes
    // through the fallback.
    static const Table words{{"gm", QT_TRANSLATE_NOOP("CodeWords", "g")},
                             {"ug", QT_TRANSLATE_NOOP("CodeWords", "µg")},
                             {"ul", QT_TRANSLATE_NOOP("CodeWords", "µl")}};
    return wordOf(words, key);
}

QString CodeWords::assignee(const QVariant& name) {
    // Matches the whole name only, so other names go on to the display text.
    static const Table words{{"Dr. Former", QT_TRANSLATE_NOOP("CodeWords", "Former staff member")}};
    return wordOf(words, name);
}

// Keeps the order of the list. For example, {Unassigned, 0} and {Dr. Former, 7} give "Former staff
// member": the first is dropped by its id, the second is replaced by its word. A value that
// doesn't convert to a list gives an empty text.
QString CodeWords::assignees(const QVariant& users) {
    QStringList names;
    for (const QVariant& user : users.toList()) {
        const Record entry = Record::from(user);
        const QVariant id = entry.value(QStringLiteral("UniqueId"));
        // A missing or null id would also convert to 0, so both are ruled out first; such an entry
        // keeps its name in the result.
        if (id.isValid() && !id.isNull() && id.toInt() == 0)
            continue;
        const QString name = assignee(entry.value(QStringLiteral("Name")));
        // Leaving out empty names avoids stray separators in the joined text.
        if (!name.isEmpty())
            names << name;
    }
    return names.join(QStringLiteral(", "));
}

QString CodeWords::assigneesOfTask(const Record& task) {
    const QVariant users = task.value(QStringLiteral("AssignedUsers"));
    // The type decides, not the content: an empty list gives an empty text and does not fall back
    // to StringAssign. The fallback serves rows where AssignedUsers is absent or not a list.
    if (users.metaType().id() == QMetaType::QVariantList)
        return assignees(users);
    return DisplayText::of(task.value(QStringLiteral("StringAssign")), DisplayText::Breaks::Blanks);
}
