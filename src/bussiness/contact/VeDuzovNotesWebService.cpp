/*
 * Loads the description of the notes service and declares the rows behind its note calls. The
 * constructor gives the table to the base class, then takes web service 0, on which both load
 * methods work.
 */
#include "bussiness/contact/VeDuzovNotesWebService.h"

#include "bussiness/BindOperation.h"
#include "platform/soap/WebService.h"

void VeDuzovNotesWebService::LoadWSDL() {
    wsVeDuzov->loadWsdl(QUrl(soapDescriptionAddress(ServiceCatalog::Gateway::NotesWebService)));
}

// LoadWSDL has no check of its own, so this test keeps a load already under way from being started
// twice.
void VeDuzovNotesWebService::ensureWSDL() {
    if (!wsVeDuzov->isReady() && !wsVeDuzov->isLoading())
        LoadWSDL();
}

std::function<AsyncToken*(const QVariantList&)> VeDuzovNotesWebService::GetNoteInvoker() {
    return bindOperation(this, &VeDuzovNotesWebService::GetNote);
}

VeDuzovNotesWebService::VeDuzovNotesWebService(QObject* parent)
    : ServiceWrapperBase(QStringLiteral("VeDuzovNotesWebService"), operations(), parent)
    , wsVeDuzov(webService(0)) {}

const OperationTable& VeDuzovNotesWebService::operations() {
    // GetNoteForCategory has a wire name spelled differently from the method; keep both spellings
    // as they are.
    static const OperationTable table{
        {"DeleteNote", "noteId:i"},
        {"SaveNote", "note:a",
         "note.noteId note.title note.content note.expiredDate note.encrypted note.searchText"},
        {"SaveNoteToCategory", "note:a",
         "note.noteId note.title note.category note.content note.expiredDate note.encrypted "
         "note.searchText"},
        {"GetNote", "noteId:i"},
        {.method = "GetNoteForCategory",
         .params = "category:s=\"VeDuzov\"",
         .wireName = "GetNotesForCateroy"},
    };
    return table;
}
