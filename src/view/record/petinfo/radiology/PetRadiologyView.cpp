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
#include "view/record/WidgetPetInfo.h"
#include "view/record/petinfo/radiology/PetRadiologyItemRenderer.h"
#include "vo/PaginationParam.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString Selected = QStringLiteral("selected");
}

PetRadiologyView::PetRadiologyView(QWidget* parent)
    : toolkit::View(parent)
    , m_list(new toolkit::ListView(this))
    , m_header(new WidgetPetInfo(this))
    , m_noData(new QLabel(tr("No radiology studies are linked to this patient."), this))
    , m_btContainer(new QWidget(this))
    , m_btnRemove(new QPushButton(tr("Remove Selected"), m_btContainer)) {
    setTitle(QStringLiteral("Radiology"));
    setKeptAlive(true);
    VevadizService* service = ServiceLocator::getInstance()->vevadiZervices;
    m_paging = new PagedListController(this, m_list);
    m_paging->setOperation(
        bindOperation(service, &VevadizService::GetRadiologyExamByAssociatedPet),
        [this](int page, int size) {
            PaginationParam paging;
            paging.PageIndex = page;
            paging.PageSize = size;
            return QVariantList{hospitalId(), petId(), QVariant::fromValue(paging)};
        });
    m_paging->useStates(nullptr, m_noData, NODATA);
    m_paging->useBusyStrip(true);
    m_paging->setFailureText(tr("Loading the radiology studies"));

    // The strip follows the ticks only: after a removal it stays as it was.
    m_marks = new ReviewMarker(this, m_paging->rows(), nullptr, Selected);
    m_remove.what = tr("Removing the studies");
    m_remove.operation =
        bindOperation(service, &VevadizService::RemoveMultipleAssociatedRadiologyWatchlist);
    m_remove.calls = [this](const QVariantList& rows) {
        return QList<QVariantList>{{hospitalId(), petId(), ReviewMarker::idsOf(rows, "PetId")}};
    };
    m_remove.accepted = ReviewMarker::reloadPageOne(m_paging);

    m_list->setObjectName(QStringLiteral("list"));
    m_list->setItemRenderer<PetRadiologyItemRenderer>();
    m_header->setObjectName(QStringLiteral("patientHeader"));
    m_noData->setObjectName(QStringLiteral("noData"));
    m_noData->setAlignment(Qt::AlignCenter);
    m_noData->setWordWrap(true);
    m_btContainer->setObjectName(QStringLiteral("btContainer"));
    m_btContainer->setFixedHeight(toolkit::Density::scaled(50));
    m_btContainer->hide();
    m_btnRemove->setObjectName(QStringLiteral("btnRemove"));
    auto* strip = new QHBoxLayout(m_btContainer);
    strip->setContentsMargins(8, 2, 8, 2);
    strip->addWidget(m_btnRemove);
    connect(m_btnRemove, &QPushButton::clicked, this, &PetRadiologyView::removeTicked);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_header);
    column->addWidget(m_btContainer);
    column->addWidget(m_list, 1);
    column->addWidget(m_noData, 1);
    column->addWidget(m_paging->retryButton());
    setCurrentState(PagedListController::DEFAULT);

    toolkit::Events::listen(m_list, QStringLiteral("SelectionChange"),
                            [this](toolkit::Event& event) {
                                event.stopPropagation();
                                ticksChanged();
                            });
    toolkit::Events::listen(m_list, QStringLiteral("onDetailView"), [this](toolkit::Event& event) {
        event.stopPropagation();
        if (navigator())
            navigator()->pushView(QStringLiteral("PetRadiologyDetailView"), event.data);
    });
    connect(m_list, &toolkit::ListView::itemClicked, this,
            [this] { m_list->setSelectedIndex(-1); });
}

QVariant PetRadiologyView::hospitalId() const {
    return Record::from(data()).value(QStringLiteral("hospitalId"));
}

QVariant PetRadiologyView::petId() const {
    return Record::from(data()).value(QStringLiteral("petId"));
}

void PetRadiologyView::activate() {
    m_header->navigator = navigator();
    if (m_paging->rows()->isEmpty() && !m_paging->isLoading())
        m_paging->reload();
}

void PetRadiologyView::ticksChanged() {
    m_btContainer->setVisible(!m_marks->tickedRows().isEmpty());
}

void PetRadiologyView::removeTicked() {
    if (m_marks->tickedRows().isEmpty()) {
        Alert::show(QStringLiteral("Please select test to unassociated."),
                    QStringLiteral("Warning"), Alert::OK);
        return;
    }
    QPointer<PetRadiologyView> self(this);
    Alert::show(
        QStringLiteral("Removing selected test will also remove all test associated with "
                       "Radiology Pet in selected test."),
        QStringLiteral("Confirmation"), Alert::YES | Alert::CANCEL,
        [self](toolkit::PopUpCloseEvent& event) {
            if (self && event.data.toUInt() == Alert::YES)
                self->m_marks->run(self->m_remove, self->m_btnRemove);
        },
        Alert::YES);
}
