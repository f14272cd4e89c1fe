/*
 * Maps two differently shaped sources, hospital notes and the member's own documents, onto one set
 * of note fields, and orders notes by NoteTimeStamp. Hospital notes are changed inside their
 * envelope, while member documents come back as a plain list. Neither path sorts; the caller does
 * that with one of the sortNoteByTimeStamp overloads, which share the same comparison.
 */
#include "helper/converter/NotesConverter.h"

#include "helper/DateUtils.h"
#include "helper/converter/ConverterRows.h"
#include "model/ModelLocator.h"
#include "model/UserDataVo.h"
#include "platform/amf/Record.h"
#include "toolkit/ArrayCollection.h"

#include <algorithm>

namespace {

const QString kVeDuzov = QStringLiteral("VeDuzov");
const QString kEncryptedMarker = QStringLiteral("||ENC||");

QVariant timeStampOf(const QVariant& note) {
    return Record::from(note).value(QStringLiteral("NoteTimeStamp"));
}

// Dates compare as dates, anything else as text.
bool newerStamp(const QVariant& x, const QVariant& y) {
    // Both sides must be dates for a date comparison; a date next to a text is compared by its
    // text form. The strict > gives false for equal stamps, as a sort needs.
    const bool dates =
        x.metaType().id() == QMetaType::QDateTime && y.metaType().id() == QMetaType::QDateTime;
    if (dates)
        return x.toDateTime() > y.toDateTime();
    return x.toString() > y.toString();
}

// Compares whole notes for the collection, whereas the list overload passes the stamps themselves
// to newerStamp.
bool newerThan(const QVariant& a, const QVariant& b) {
    return newerStamp(timeStampOf(a), timeStampOf(b));
}

// A lone record is wrapped as a list of one, so the caller can index the parts the same way in
// both cases.
QVariantList subDocuments(const QVariant& value) {
    if (value.metaType().id() == QMetaType::QVariantList)
        return value.toList();
    if (Record::isRecord(value))
        return {value};
    return {};
}

} // namespace

QVariant NotesConverter::transformHospitalNotes(const QVariant& result) {
    // A bare list is turned away here as well as a text.
    if (!ConverterRows::isEnvelope(result))
        return QVariantList();
    const QVariantList rows = ConverterRows::rows(result);
    for (const QVariant& row : rows) {
        Record note = Record::from(row);
        // The source fields stay in place under their own names, so a second run derives the same
        // values again.
        note.set(QStringLiteral("NoteTimeStamp"),
                 DateUtils::toDate(note.value(QStringLiteral("DateAdded"))));
        note.set(QStringLiteral("FromUserFullName"), note.value(QStringLiteral("UserFullName")));
        note.set(QStringLiteral("NoteTypeString"), note.value(QStringLiteral("NoteType")));
        note.set(QStringLiteral("Note"), note.value(QStringLiteral("Content")));
        note.set(QStringLiteral("Archived"), note.value(QStringLiteral("IsArchived")));
        note.set(QStringLiteral("PatientName"), note.value(QStringLiteral("PetName")));
        note.set(QStringLiteral("subject"), note.value(QStringLiteral("Subject")));
        QVariant childNote;
        // A count that is no number reads as NaN, which is not above 0, so such a note gets no
        // placeholder.
        if (ConverterRows::number(note.value(QStringLiteral("TotalReplies"))) > 0) {
            // Shown until the replies are loaded.
            Record placeholder;
            placeholder.set(QStringLiteral("isDummy"), true);
            placeholder.set(QStringLiteral("NoteTimeStamp"), QStringLiteral("Loading..."));
            childNote = QVariantList{QVariant::fromValue(placeholder)};
        }
        // Set in both cases: a note without replies gets a null ChildNote, and replies loaded
        // earlier are replaced by the placeholder when the result is shaped again.
        note.set(QStringLiteral("ChildNote"), childNote);
        note.set(QStringLiteral("isReply"), false);
    }
    Record(Record::from(result)).set(QStringLiteral("Result"), rows);
    return result;
}

QVariant NotesConverter::transformGlobalNote(const QVariant& result) {
    return transformHospitalNotes(result);
}

QVariant NotesConverter::transformClientNote(const QVariant& result) {
    return transformHospitalNotes(result);
}

QVariant NotesConverter::GetNoteForCategoryConverter(const QVariant& result) {
    const UserDataVo* user = ModelLocator::getInstance()->USER_DATA();
    // Each row gets the same author, taken from the current user data. Without a user the full
    // name is a single space and the user name is empty.
    const QString fullName =
        user ? user->FirstName() + QLatin1Char(' ') + user->LastName() : QString(QLatin1Char(' '));
    const QString userName = user ? user->Username() : QString();
    QVariantList notes;
    for (const QVariant& row : ConverterRows::rows(result)) {
        if (!Record::isRecord(row))
            continue;
        // The document itself becomes the row, so its own fields stay the source of every
        // derived one and a second run gives the same row.
        Record note = Record::from(row);
        const QVariantList parts = subDocuments(note.value(QStringLiteral("SubDocuments")));
        // The first part holds the note's text; a document without parts gives an empty note.
        QString text = parts.isEmpty()
                           ? QString()
                           : Record::from(parts.at(0)).value(QStringLiteral("Content")).toString();
        // A second part is what marks a note as encrypted, and its content becomes the SearchKey
        // below. The marker is cut just for such notes, so "||ENC||abc" with two parts gives
        // "abc", while with one part it stays whole. The text is not decrypted here.
        const bool encrypted = parts.size() >= 2;
        if (encrypted && text.startsWith(kEncryptedMarker))
            text.remove(0, kEncryptedMarker.size());
        // The stamp is taken as it comes, without the date conversion used for hospital notes, so
        // newerStamp may have to compare texts.
        note.set(QStringLiteral("NoteTimeStamp"), note.value(QStringLiteral("DateEntered")));
        note.set(QStringLiteral("FromUserFullName"), fullName);
        note.set(QStringLiteral("NoteTypeString"), kVeDuzov);
        note.set(QStringLiteral("Note"), text);
        note.set(QStringLiteral("Archived"), false);
        note.set(QStringLiteral("Title"), note.value(QStringLiteral("Title")));
        note.set(QStringLiteral("NoteId"), note.value(QStringLiteral("DocumentID")));
        note.set(QStringLiteral("Encrypted"), encrypted);
        note.set(QStringLiteral("SearchKey"),
                 encrypted ? Record::from(parts.at(1)).value(QStringLiteral("Content")).toString()
                           : QString());
        note.set(QStringLiteral("FromUser"), userName);
        note.set(QStringLiteral("Filter"), kVeDuzov);
        note.set(QStringLiteral("ExpireDate"), note.value(QStringLiteral("ExpireDate")));
        note.set(QStringLiteral("SubDocuments"), note.value(QStringLiteral("SubDocuments")));
        notes.append(row);
    }
    return notes;
}

QVariantList NotesConverter::sortNoteByTimeStamp(const QVariantList& list) {
    QVariantList sorted = list;
    // Sorts a copy, leaving the caller's list as it was; notes with equal stamps keep their order.
    ConverterRows::stableSortByKey(sorted, timeStampOf, newerStamp);
    return sorted;
}

toolkit::ArrayCollection* NotesConverter::sortNoteByTimeStamp(toolkit::ArrayCollection* list) {
    // Hands the comparison to the given collection and returns that same collection; a null
    // pointer comes back as null.
    if (list)
        list->setSortFunction(newerThan);
    return list;
}
