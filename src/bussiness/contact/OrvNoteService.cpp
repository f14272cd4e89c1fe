/*
 * Prepares hospital notes for sending and flattens them into the long argument lists of the remote
 * side. AddNote first settles the hospital key and copies the record, then send() applies the
 * AddNote row, which spreads the record's fields over separate values. FilterNote is spread in the
 * same way, and its adjust function then corrects the finished list.
 */
#include "bussiness/contact/OrvNoteService.h"

#include "vo/notes/AddHalvernNoteVo.h"

namespace {
// The notes list sends -1 for "no patient" or "no client"; the server wants 0 there.
void zeroForUnsetRecord(QString&, QVariantList& arguments) {
    // Positions 4 and 5 are filter.petId and filter.clientId in the FilterNote wire string,
    // counted from $hospKey at 0, so a change to that string has to be matched here. A petId of -1
    // with clientId 42 becomes 0.0 and 42. value() yields an empty QVariant past the end, which
    // reads as 0, so a short list is not written to.
    for (const int index : {4, 5})
        if (arguments.value(index).toDouble() == -1)
            arguments[index] = 0.0;
}
} // namespace

AsyncToken* OrvNoteService::AddNote(Arg note) {
    // A hospital key of 0 means the selected hospital; the record keeps the key it was sent with.
    QVariant value = note.value();
    // The exact type is tested before the pointer is read. A null record fails this test and the
    // next one, and goes to send() unchanged, as does a value of another type.
    if (value.metaType() == QMetaType::fromType<AddHalvernNoteVo*>() &&
        value.value<AddHalvernNoteVo*>()) {
        AddHalvernNoteVo* record = value.value<AddHalvernNoteVo*>();
        // This writes to the caller's own object: with hospital 12 selected, a key of 0 becomes 12
        // there, while a key of 7 stays.
        if (record->hospitalKey == 0)
            record->hospitalKey = OperationTable::toInt32(session().hospitalKey);
        // From here on the value is a copy, so it no longer depends on how long the caller's
        // object lives.
        value = QVariant::fromValue(*record);
    } else if (value.metaType() == QMetaType::fromType<AddHalvernNoteVo>()) {
        // A record passed by value is changed only in this local copy, so the caller's record
        // keeps its 0.
        AddHalvernNoteVo record = value.value<AddHalvernNoteVo>();
        if (record.hospitalKey == 0)
            record.hospitalKey = OperationTable::toInt32(session().hospitalKey);
        value = QVariant::fromValue(record);
    }
    return send(__func__, {value});
}

OrvNoteService::OrvNoteService(QObject* parent)
    : ServiceWrapperBase(QStringLiteral("OrvNoteService"), operations(), parent)
    , service(remote(0)) {}

const OperationTable& OrvNoteService::operations() {
    // Dotted names pick fields out of one argument: FilterNote turns two arguments into fourteen
    // values, and AddNote turns one into twelve, with $user and $member placed after the hospital
    // key.
    static const OperationTable table{
        {.method = "FilterNote",
         .params = "filter:a page:a",
         .wire =
             "$hospKey filter.clue filter.currentUserId filter.userId filter.petId filter.clientId "
             "filter.noteType filter.startDate filter.endDate filter.hasAttachment "
             "filter.ignoreAttachment filter.isArchive filter.ignoreArchive page",
         .adjust = zeroForUnsetRecord},
        {"SearchNote", "hospitalId:i text:s page:a"},
        {"SetArchiveNote", "noteIds:l archived:b"},
        {"SetCheckedNote", "noteIds:l flag:b"},
        {"GetAssociatedNotesByClient", "hospitalId:i clientId:i first:b second:b page:a"},
        {"GetAssociatedNotesByPet", "hospitalId:i petId:i first:b second:b page:a"},
        {"AddNote", "note:a",
         "note.hospitalKey $user $member note.clientId note.animalId note.parentNode note.noteType "
         "note.subject note.note note.paramType note.parameter note.isChecked"},
        {"GetNewlyUpdatedNote", "hospitalId:i text1:s text2:s"},
    };
    return table;
}
