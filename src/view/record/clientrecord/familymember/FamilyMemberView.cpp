/*
 * Shows one client's patients in a list that is filled page by page from the server, and opens a
 * patient when its row is clicked. The constructor connects the pager to the service call, the row
 * filter, the loading view and the retry button; creationComplete then sets the title, may choose
 * the page size and asks for the first page. The call's arguments come from data(), so the data
 * object must be in place before that reload.
 */
#include "view/record/clientrecord/familymember/FamilyMemberView.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/datacollection/LazyArrayCollection.h"
#include "helper/viewerbase/PagedListController.h"
#include "model/ConfigurationDesktopModel.h"
#include "model/ModelLocator.h"
#include "model/UserDataVo.h"
#include "platform/amf/Record.h"
#include "toolkit/ListView.h"
#include "toolkit/ViewNavigator.h"
#include "view/components/LoadingView.h"
#include "view/record/PetInfo.h"
#include "view/record/clientrecord/familymember/FamilyMemberRendererClass.h"
#include "vo/PaginationParam.h"

#include <QVBoxLayout>

FamilyMemberView::FamilyMemberView(QWidget* parent)
    : ViewBase(parent)
    , m_list(new toolkit::ListView(this))
    , m_loading(new LoadingView(this))
    , m_paging(new PagedListController(this, m_list)) {
    m_list->setObjectName(QStringLiteral("list"));
    m_list->setItemRenderer<FamilyMemberRendererClass>();
    m_loading->setObjectName(QStringLiteral("loadingView"));
    // A function rather than a fixed list, because data() is not read until it runs and page and
    // pageSize arrive as its arguments. The order of the four values is the argument order of the
    // service call.
    m_paging->setOperation(bindOperation(ServiceLocator::getInstance()->petInfoServices,
                                         &PetService::GetPetsByOwnerId),
                           [this](int page, int pageSize) {
                               const Record object = Record::from(data());
                               UserDataVo* user = ModelLocator::getInstance()->USER_DATA();
                               return QVariantList{
                                   object.value(QStringLiteral("hospitalId")),
                                   user ? user->Username() : QString(),
                                   object.value(QStringLiteral("clientId")),
                                   QVariant::fromValue(PaginationParam{page, pageSize})};
                           });
    // A missing desktop model counts as the setting being off, so then just the rows whose
    // IsDeceased reads false stay.
    m_paging->setRowFilter([](const QVariant& row) {
        ConfigurationDesktopModel* desktop = ModelLocator::getInstance()->CONFIGURATION_DESKTOP();
        return (desktop && desktop->recordShowDeceasedPet()) ||
               !Record::from(row).value(QStringLiteral("IsDeceased")).toBool();
    });
    m_paging->useStates(m_loading, nullptr, PagedListController::DEFAULT);
    m_paging->useBusyStrip(true);
    m_paging->setFillsList(true);
    m_paging->setFailureText(tr("The family members could not be loaded."));
    m_paging->retryButton()->setObjectName(QStringLiteral("btnRetry"));
    setCurrentState(QStringLiteral("default"));
    auto* column = new QVBoxLayout(this);
    column->addWidget(m_list, 1);
    column->addWidget(m_loading);
    column->addWidget(m_paging->retryButton());
    connect(m_list, &toolkit::ListView::itemClicked, this,
            [this](int, const QVariant& row) { rowSelected(row); });
}

LazyArrayCollection* FamilyMemberView::dataList() const {
    return m_paging->rows();
}

void FamilyMemberView::creationComplete() {
    setTitle(Record::from(data()).value(QStringLiteral("label")).toString());
    const QVariantList pets = Record::from(ModelLocator::getInstance()->clientInfo())
                                  .value(QStringLiteral("Pets"))
                                  .toList();
    // Must come before reload(). With 12 entries in Pets the page size is 12, so one page can hold
    // the whole family; with none known the pager keeps its own size.
    if (!pets.isEmpty())
        m_paging->setPageSize(int(pets.size()));
    m_paging->reload();
}

// Translates the row's keys into the ones handed to PetInfo: HospitalId becomes hospitalId and
// AnimalId becomes petId. Without a navigator the click does nothing.
void FamilyMemberView::rowSelected(const QVariant& row) {
    const Record pet = Record::from(row);
    Record object;
    object.set(QStringLiteral("hospitalId"), pet.value(QStringLiteral("HospitalId")));
    object.set(QStringLiteral("petId"), pet.value(QStringLiteral("AnimalId")));
    object.set(QStringLiteral("family"), true);
    if (navigator())
        navigator()->pushView<PetInfo>(QVariant::fromValue(object));
}
