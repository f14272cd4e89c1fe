#pragma once

#include <QVariant>
#include <QVariantList>

namespace toolkit {
class ArrayCollection;
}

// Shapes the hospital's notes and the member's own notes into the rows the notes list and
// the note detail read. Lists are returned as QVariantList; a screen shows them in its own
// collection.
class NotesConverter {
public:
    NotesConverter() = delete;

    // The envelope with Result replaced by the note rows; an empty list for a text result.
    static QVariant transformGlobalNote(const QVariant& result);
    static QVariant transformClientNote(const QVariant& result);
    // The member's note documents as note rows typed "VeDuzov", in the same order.
    static QVariant GetNoteForCategoryConverter(const QVariant& result);
    // Newest first.
    static QVariantList sortNoteByTimeStamp(const QVariantList& list);
    static toolkit::ArrayCollection* sortNoteByTimeStamp(toolkit::ArrayCollection* list);

private:
    static QVariant transformHospitalNotes(const QVariant& result);
};
