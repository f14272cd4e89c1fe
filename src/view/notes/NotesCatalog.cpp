#include "view/notes/NotesCatalog.h"

#include "toolkit/ViewRegistry.h"
#include "view/notes/Notes.h"

void NotesCatalog::registerScreens() {
    using toolkit::ViewRegistry;
    ViewRegistry::add<Notes>(QStringLiteral("Notes"));
}
