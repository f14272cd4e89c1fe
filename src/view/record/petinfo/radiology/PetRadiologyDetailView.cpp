/*
 * Shows the notes of the study passed in as the view's data. The paging controller holds the
 * service operation and a function that builds its arguments, and activate() starts the load. The
 * view is kept alive, so activate() can run again on the same object with its rows still there.
 */
#include "view/record/petinfo/radiology/PetRadiologyDetailView.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/viewerbase/PagedListController.h"
#include "platform/amf/Record.h"
#include "toolkit/ListView.h"
#include "toolkit/ViewNavigator.h"
#include "view/record/petinfo/radiology/PetRadiologyDetailItemRenderer.h"

#include <QLabel>
#include <QVBoxLayout>

PetRadiologyDetailView::PetRadiologyDetailView(QWidget* parent)
    : toolkit::View(parent)
    , m_parts(
          this, tr("This study has no notes."), [] { return new PetRadiologyDetailItemRenderer; },
          PatientListParts::Busy::BusyStrip, NODATA) {
    setTitle(tr("Radiology Detail"));
    setKeptAlive(true);
    paging()->setOperation(bindOperation(ServiceLocator::getInstance()->vevadiZervices,
                                         &VevadizService::GetRadiologyNoteByStudy),
                           [this](int, int) {
                               // The page number and size are ignored: the request names just the
                               // hospital and the study.
                               const Record study = Record::from(data());
                               return QVariantList{study.value(QStringLiteral("HospitalId")),
                                                   study.value(QStringLiteral("StudyId"))};
                           });
    paging()->setFailureText(tr("Loading the study's notes"));
    // Notes lead nowhere when clicked, so the selection is cleared at once and no row stays
    // highlighted.
    connect(list(), &toolkit::ListView::itemClicked, this,
            [this] { list()->setSelectedIndex(-1); });
}

void PetRadiologyDetailView::activate() {
    m_parts.shown(this);
    // Rows already loaded are kept when the user returns, and a load under way is not started a
    // second time.
    if (paging()->rows()->isEmpty() && !paging()->isLoading())
        paging()->reload();
}
