/*
 * Ties each notes screen class to the text name it is registered under. Notes opens "NotesFilter"
 * and "NotesDetail" by these names, so a change here must be made there as well.
 */
#include "view/notes/NotesCatalog.h"

#include "toolkit/ViewRegistry.h"
#include "view/notes/AddNote.h"
#include "view/notes/AttachmentVeDuzovGallery.h"
#include "view/notes/Notes.h"
#include "view/notes/NotesDetail.h"
#include "view/notes/NotesFilter.h"

void NotesCatalog::registerScreens() {
    using toolkit::ViewRegistry;
    ViewRegistry::add<Notes>(QStringLiteral("Notes"));
    ViewRegistry::add<NotesFilter>(QStringLiteral("NotesFilter"));
    ViewRegistry::add<NotesDetail>(QStringLiteral("NotesDetail"));
    ViewRegistry::add<AddNote>(QStringLiteral("AddNote"));
    ViewRegistry::add<AttachmentVeDuzovGallery>(QStringLiteral("AttachmentVeDuzovGallery"));
}
