#include "view/record/clientrecord/familymember/FamilyMemberView.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/ServerAnswer.h"
#include "helper/datacollection/LazyArrayCollection.h"
#include "model/ConfigurationDesktopModel.h"
#include "model/ModelLocator.h"
#include "model/UserDataVo.h"
#include "platform/amf/Record.h"
#include "strandkit/task/DelegateInvoker.h"
#include "toolkit/ListView.h"
#include "toolkit/ViewNavigator.h"
#include "view/components/LoadingView.h"
#include "view/components/RetryButton.h"
#include "view/record/PetInfo.h"
#include "view/record/RecordText.h"
#include "view/record/clientrecord/familymember/FamilyMemberRendererClass.h"
#include "vo/PaginationParam.h"

#include <QVBoxLayout>

FamilyMemberView::FamilyMemberView(QWidget* parent)
    : ViewBase(parent)
    , m_dataList(new LazyArrayCollection(this))
    , m_list(new toolkit::ListView(this))
    , m_loading(new LoadingView(this))
    , m_diLoadPetByClient(new strandkit::DelegateInvoker(
          bindOperation(ServiceLocator::getInstance()->petInfoServices,
                        &PetService::GetPetsByOwnerId),
          this))
    , m_retry(new RetryButton(this, [this] { loadPage(); })) {
    m_list->setObjectName(QStringLiteral("list"));
    m_list->setItemRenderer<FamilyMemberRendererClass>();
    m_list->setDataProvider(m_dataList);
    m_loading->setObjectName(QStringLiteral("loadingView"));
    states()->includeIn(m_loading, {QStringLiteral("loading")});
    setCurrentState(QStringLiteral("default"));
    auto* column = new QVBoxLayout(this);
    column->addWidget(m_list, 1);
    column->addWidget(m_loading);
    column->addWidget(m_retry);

    m_dataList->nextPageFunction = [this] { loadPage(); };
    m_diLoadPetByClient->subscribe(&strandkit::Task::completed, this,
                                   &FamilyMemberView::pageLoaded);
    m_diLoadPetByClient->subscribe(
        &strandkit::Task::faulted, this, "failed", [this](strandkit::Task*, const Fault& fault) {
            m_retry->failed(tr("The family members could not be loaded."), fault);
        });
    connect(m_list, &toolkit::ListView::verticalScrollPositionChanged, this,
            &FamilyMemberView::scrolled);
    connect(m_list, &toolkit::ListView::itemClicked, this,
            [this](int, const QVariant& row) { rowSelected(row); });
}

void FamilyMemberView::creationComplete() {
    setTitle(Record::from(data()).value(QStringLiteral("label")).toString());
    const QVariantList pets = Record::from(ModelLocator::getInstance()->clientInfo())
                                  .value(QStringLiteral("Pets"))
                                  .toList();
    if (!pets.isEmpty())
        m_dataList->recordPerPage = qint32(pets.size());
    loadPage();
}

void FamilyMemberView::loadPage() {
    const Record object = Record::from(data());
    UserDataVo* user = ModelLocator::getInstance()->USER_DATA();
    m_diLoadPetByClient->setArguments(QVariantList{
        object.value(QStringLiteral("hospitalId")), user ? user->Username() : QString(),
        object.value(QStringLiteral("clientId")),
        QVariant::fromValue(PaginationParam{m_dataList->currentPage, m_dataList->recordPerPage})});
    setCurrentState(QStringLiteral("loading"));
    m_retry->started();
    m_diLoadPetByClient->execute();
}

void FamilyMemberView::pageLoaded() {
    const Record reply = Record::from(m_diLoadPetByClient->resultObject());
    if (!ServerAnswer::succeeded(QVariant::fromValue(reply))) {
        m_retry->failed(tr("The family members could not be loaded."),
                        RecordText::field(reply, QStringLiteral("Message")));
        return;
    }
    m_retry->finished();
    ConfigurationDesktopModel* desktop = ModelLocator::getInstance()->CONFIGURATION_DESKTOP();
    const bool showDeceased = desktop && desktop->recordShowDeceasedPet();
    QVariantList kept;
    for (const QVariant& row : reply.value(QStringLiteral("Result")).toList()) {
        if (showDeceased || !Record::from(row).value(QStringLiteral("IsDeceased")).toBool())
            kept.append(row);
    }
    m_dataList->addNextRecords(kept);
    m_dataList->maxPage = reply.value(QStringLiteral("PageCount")).toInt();
    setCurrentState(QStringLiteral("default"));
    // Rows that do not fill the list leave nothing to scroll: ask for the next page now.
    scrolled();
}

void FamilyMemberView::scrolled() {
    if (m_list->distanceToEnd() <= 0 && m_dataList->currentPage < m_dataList->maxPage)
        m_dataList->getNextPage();
}

void FamilyMemberView::rowSelected(const QVariant& row) {
    const Record pet = Record::from(row);
    Record object;
    object.set(QStringLiteral("hospitalId"), pet.value(QStringLiteral("HospitalId")));
    object.set(QStringLiteral("petId"), pet.value(QStringLiteral("AnimalId")));
    object.set(QStringLiteral("family"), true);
    if (navigator())
        navigator()->pushView<PetInfo>(QVariant::fromValue(object));
}
