#include "view/record/petinfo/radiology/PetRadiologyDetailView.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/viewerbase/PagedListController.h"
#include "platform/amf/Record.h"
#include "toolkit/ListView.h"
#include "toolkit/ViewNavigator.h"
#include "view/record/WidgetPetInfo.h"
#include "view/record/petinfo/radiology/PetRadiologyDetailItemRenderer.h"

#include <QLabel>
#include <QVBoxLayout>

PetRadiologyDetailView::PetRadiologyDetailView(QWidget* parent)
    : toolkit::View(parent)
    , m_list(new toolkit::ListView(this))
    , m_header(new WidgetPetInfo(this))
    , m_noData(new QLabel(tr("This study has no notes."), this)) {
    setTitle(QStringLiteral("Radiology Detail"));
    setKeptAlive(true);
    m_paging = new PagedListController(this, m_list);
    m_paging->setOperation(bindOperation(ServiceLocator::getInstance()->vevadiZervices,
                                         &VevadizService::GetRadiologyNoteByStudy),
                           [this](int, int) {
                               const Record study = Record::from(data());
                               return QVariantList{study.value(QStringLiteral("HospitalId")),
                                                   study.value(QStringLiteral("StudyId"))};
                           });
    m_paging->useStates(nullptr, m_noData, NODATA);
    m_paging->useBusyStrip(true);
    m_paging->setFailureText(tr("Loading the study's notes"));
    m_list->setObjectName(QStringLiteral("list"));
    m_list->setItemRenderer<PetRadiologyDetailItemRenderer>();
    m_header->setObjectName(QStringLiteral("patientHeader"));
    m_noData->setObjectName(QStringLiteral("noData"));
    m_noData->setAlignment(Qt::AlignCenter);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_header);
    column->addWidget(m_list, 1);
    column->addWidget(m_noData, 1);
    column->addWidget(m_paging->retryButton());
    setCurrentState(PagedListController::DEFAULT);
    connect(m_list, &toolkit::ListView::itemClicked, this,
            [this] { m_list->setSelectedIndex(-1); });
}

void PetRadiologyDetailView::activate() {
    m_header->navigator = navigator();
    if (m_paging->rows()->isEmpty() && !m_paging->isLoading())
        m_paging->reload();
}
