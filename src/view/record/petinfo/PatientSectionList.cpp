/*
 * Sets up the common list parts for a section screen and starts its first load. Each activation
 * passes the navigator to the header, but only the first one runs firstShow.
 */
#include "view/record/petinfo/PatientSectionList.h"

#include "view/record/WidgetPetInfo.h"

PatientSectionList::PatientSectionList(const QString& title, const QString& noDataText,
                                       toolkit::ListView::RendererFactory rows, QWidget* parent)
    : ViewRecord(parent)
    , m_parts(this, noDataText, std::move(rows), PatientListParts::Busy::LoadingState,
              PagedListController::NO_DATA) {
    setTitle(title);
}

void PatientSectionList::hidePatientHeader() {
    m_parts.header->hide();
}

void PatientSectionList::firstShow() {
    paging()->reload();
}

void PatientSectionList::activate() {
    ViewRecord::activate();
    m_parts.shown(this);
    if (m_started)
        return;
    // Set before firstShow so that an activation during it cannot start a second load.
    m_started = true;
    firstShow();
}
