/*
 * Lists a patient's imaging studies and lets the user unlink the ticked ones. Rows bubble two
 * events to the list: a tick change updates the visibility of the button strip, and a detail
 * request pushes the notes screen. Removal runs from the button through a confirmation to
 * ReviewMarker, which uses the operation and callbacks stored in m_remove, and page one is
 * reloaded once the service accepts. Hospital and patient are taken from the view's data when a
 * request is built.
 */
#include "view/record/petinfo/radiology/PetRadiologyView.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/alert/Alert.h"
#include "helper/viewerbase/PagedListController.h"
#include "platform/amf/Record.h"
#include "toolkit/Density.h"
#include "toolkit/Event.h"
#include "toolkit/Events.h"
#include "toolkit/ListView.h"
#include "toolkit/PopUpCloseEvent.h"
#include "toolkit/ViewNavigator.h"
#include "view/record/petinfo/radiology/PetRadiologyItemRenderer.h"
#include "vo/PaginationParam.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// This must match the key under which the row component stores its tick, or ticked rows would not
// be found.
const QString Selected = QStringLiteral("selected");
}

PetRadiologyView::PetRadiologyView(QWidget* parent)
    : toolkit::View(parent)
    , m_parts(
          this, tr("No radiology studies are linked to this patient."),
          [] { return new PetRadiologyItemRenderer; }, PatientListParts::Busy::BusyStrip, NODATA)
    , m_btContainer(new QWidget(this))
    , m_btnRemove(new QPushButton(tr("Remove Selected"), m_btContainer)) {
    setTitle(tr("Radiology"));
    setKeptAlive(true);
    VevadizService* service = ServiceLocator::getInstance()->vevadiZervices;
    paging()->setOperation(
        bindOperation(service, &VevadizService::GetRadiologyExamByAssociatedPet),
        [this](int page, int size) {
            PaginationParam paging;
            paging.PageIndex = page;
            paging.PageSize = size;
            return QVariantList{hospitalId(), petId(), QVariant::fromValue(paging)};
        });
    paging()->setFailureText(tr("Loading the radiology studies"));

    // The strip follows the ticks only: after a removal it stays as it was.
    m_marks = new ReviewMarker(this, paging()->rows(), nullptr, Selected);
    m_remove.what = tr("Removing the studies");
    m_remove.operation =
        bindOperation(service, &VevadizService::RemoveMultipleAssociatedRadiologyWatchlist);
    // The outer list holds a single argument list, so all ticked rows go out in one call. petId()
    // is the patient on screen, whereas the "PetId" values come from the rows themselves: two
    // ticked rows still make one call, with their ids in its third argument.
    m_remove.calls = [this](const QVariantList& rows) {
        return QList<QVariantList>{{hospitalId(), petId(), ReviewMarker::idsOf(rows, "PetId")}};
    };
    // The removal can take away more studies than were ticked, so the list is fetched again rather
    // than having the ticked rows deleted locally.
    m_remove.accepted = ReviewMarker::reloadPageOne(paging());

    m_btContainer->setObjectName(QStringLiteral("btContainer"));
    m_btContainer->setFixedHeight(toolkit::Density::scaled(50));
    // Hidden at first because nothing is ticked yet; ticksChanged() shows it.
    m_btContainer->hide();
    m_btnRemove->setObjectName(QStringLiteral("btnRemove"));
    auto* strip = new QHBoxLayout(m_btContainer);
    strip->setContentsMargins(8, 2, 8, 2);
    strip->addWidget(m_btnRemove);
    connect(m_btnRemove, &QPushButton::clicked, this, &PetRadiologyView::removeTicked);

    m_parts.add(m_btContainer);

    toolkit::Events::listen(list(), QStringLiteral("SelectionChange"),
                            [this](toolkit::Event& event) {
                                event.stopPropagation();
                                ticksChanged();
                            });
    toolkit::Events::listen(list(), QStringLiteral("onDetailView"), [this](toolkit::Event& event) {
        event.stopPropagation();
        // The view may have no navigator, and the request is then dropped.
        if (navigator())
            navigator()->pushView(QStringLiteral("PetRadiologyDetailView"), event.data);
    });
    // The row's own parts handle the taps, so the list selection has no use here and is cleared.
    connect(list(), &toolkit::ListView::itemClicked, this,
            [this] { list()->setSelectedIndex(-1); });
}

QVariant PetRadiologyView::hospitalId() const {
    return PatientListParts::hospitalOf(data());
}

QVariant PetRadiologyView::petId() const {
    return PatientListParts::petOf(data());
}

void PetRadiologyView::activate() {
    m_parts.shown(this);
    // The view is kept alive between visits, so it loads when it has no rows and no load is
    // running. A patient without studies is therefore asked for again on each activation.
    if (paging()->rows()->isEmpty() && !paging()->isLoading())
        paging()->reload();
}

void PetRadiologyView::ticksChanged() {
    // The ticked rows are looked up afresh instead of counted up and down, so the strip cannot
    // drift from the data.
    m_btContainer->setVisible(!m_marks->tickedRows().isEmpty());
}

void PetRadiologyView::removeTicked() {
    // The button can be pressed with nothing ticked, since the strip stays visible after a removal
    // until the next tick change.
    if (m_marks->tickedRows().isEmpty()) {
        Alert::show(tr("Please select a test to unassociate."), QStringLiteral("Warning"),
                    Alert::OK);
        return;
    }
    // The answer comes later through a callback, and the view may be destroyed before then.
    // QPointer turns null in that case, so the callback does nothing.
    QPointer<PetRadiologyView> self(this);
    Alert::show(
        QStringLiteral("Removing selected test will also remove all test associated with "
                       "Radiology Pet in selected test."),
        QStringLiteral("Confirmation"), Alert::YES | Alert::CANCEL,
        [self](toolkit::PopUpCloseEvent& event) {
            // Any answer other than YES leaves the studies and their ticks as they are.
            if (self && event.data.toUInt() == Alert::YES)
                self->m_marks->run(self->m_remove, self->m_btnRemove);
        },
        Alert::YES);
}
