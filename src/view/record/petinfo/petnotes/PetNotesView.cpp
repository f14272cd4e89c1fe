/*
 * Lists the notes linked to a patient, a page at a time, and opens the detail screen for a clicked
 * row. The page task creates a service call whose result passes through NotesConverter before it
 * reaches the list, so the rows are in the converter's form and not the raw answer.
 */
#include "view/record/petinfo/petnotes/PetNotesView.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/converter/NotesConverter.h"
#include "helper/viewerbase/RecordLinks.h"
#include "view/notes/NoteItemRenderer.h"
#include "vo/PaginationParam.h"

PetNotesView::PetNotesView(QWidget* parent)
    : PatientSectionList(
          QStringLiteral("Notes"), tr("No notes are associated with this patient."),
          [] { return new NoteItemRenderer; }, parent) {
    OrvNoteService* service = ServiceLocator::getInstance()->orvNoteServices;
    paging()->setPageTask([this, service](int page, int size) {
        PaginationParam paging;
        paging.PageIndex = page;
        paging.PageSize = size;
        auto* invoker = new strandkit::DelegateInvoker(
            bindOperation(service, &OrvNoteService::GetAssociatedNotesByPet));
        invoker->setArguments(
            QVariantList{hospitalId(), petId(), false, false, QVariant::fromValue(paging)});
        // The converter belongs to this one call, so it has to be set on each new invoker.
        invoker->setResultConverter(&NotesConverter::transformClientNote);
        return static_cast<strandkit::Task*>(invoker);
    });
    paging()->setFailureText(tr("Loading the patient's notes"));
    RecordLinks::attach(this, list());
    connect(list(), &toolkit::ListView::itemClicked, this, [this] {
        // A click can arrive while no row is selected, and then there is no item to hand to the
        // detail screen.
        if (list()->selectedIndex() >= 0)
            openScreen(QStringLiteral("NotesDetail"), list()->selectedItem());
    });
}
