/*
 * Lists the articles associated with the current client page by page and lets the user open one,
 * remove one or go on to the article library. The paging controller fetches rows with arguments
 * built from the model's client, and activation starts the first load. A click on a row opens the
 * view menu, whose two actions work on the list's selected row. A removal goes to the server
 * first; its reply leads back to reloadFromFirstPage, which also guards against a client that has
 * not loaded.
 */
#include "view/record/petinfo/clienteducation/ClientEducationView.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/ServerAnswer.h"
#include "helper/alert/Alert.h"
#include "helper/viewerbase/PagedListController.h"
#include "model/ModelLocator.h"
#include "platform/amf/Record.h"
#include "strandkit/task/DelegateInvoker.h"
#include "toolkit/ListView.h"
#include "toolkit/UrlOpener.h"
#include "toolkit/ViewNavigator.h"
#include "view/record/WidgetPetInfo.h"
#include "view/record/petinfo/clienteducation/ClientEducationRendererClass.h"
#include "vo/PaginationParam.h"

#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

ClientEducationView::ClientEducationView(QWidget* parent)
    : ViewRecord(parent)
    , m_list(new toolkit::ListView(this))
    , m_header(new WidgetPetInfo(this))
    , m_noData(new QLabel(tr("No articles are associated with this client."), this))
    , m_btnAdd(new QToolButton(this)) {
    setTitle(tr("Client Education"));
    ServiceLocator* services = ServiceLocator::getInstance();
    m_paging = new PagedListController(this, m_list);
    m_paging->setOperation(bindOperation(services->veduzovArticleServices,
                                         &VeDuzovArticleService::GetAssociatedArticle),
                           [this](int page, int pageSize) {
                               const Record client = Record::from(model()->clientInfo());
                               PaginationParam paging;
                               paging.PageIndex = page;
                               paging.PageSize = pageSize;
                               return QVariantList{client.value(QStringLiteral("HospitalId")),
                                                   client.value(QStringLiteral("ClientId")),
                                                   QVariant::fromValue(paging)};
                           });
    m_paging->setFailureText(tr("Loading the client's articles"));
    m_diDisassociateArticle =
        new strandkit::DelegateInvoker(bindOperation(services->veduzovArticleServices,
                                                     &VeDuzovArticleService::DisassociateArticle),
                                       this);
    m_diDisassociateArticle->subscribe(&strandkit::Task::completed, this,
                                       &ClientEducationView::removed);
    // A fault only shows the message; unlike a completed reply it does not reload, so the rows
    // stay as they are.
    m_diDisassociateArticle->subscribe(
        &strandkit::Task::faulted, this, "fault", [this](strandkit::Task*, const Fault& fault) {
            Alert::show(ServerAnswer::faultText(tr("Removing the article"), fault),
                        QStringLiteral("Error"));
        });

    m_list->setObjectName(QStringLiteral("list"));
    m_list->setItemRenderer<ClientEducationRendererClass>();
    m_header->setObjectName(QStringLiteral("patientHeader"));
    m_noData->setObjectName(QStringLiteral("noData"));
    m_noData->setAlignment(Qt::AlignCenter);
    m_noData->setWordWrap(true);
    m_btnAdd->setObjectName(QStringLiteral("btnAdd"));
    m_btnAdd->setText(tr("Add"));
    connect(m_btnAdd, &QToolButton::clicked, this,
            [this] { openScreen(QStringLiteral("AddArticlesLibrary")); });
    setActionContent({m_btnAdd});

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_header);
    // The list and the empty-list text have the same stretch, so whichever of them is visible
    // fills the space below the header.
    column->addWidget(m_list, 1);
    column->addWidget(m_noData, 1);
    column->addWidget(m_paging->retryButton());
    m_paging->useStates(nullptr, m_noData);
    setCurrentState(LOADING);
    connect(m_list, &toolkit::ListView::itemClicked, this, [this] {
        // The menu actions work on the selected row, so the menu is opened only when there is one.
        if (m_list->selectedIndex() >= 0 && navigator())
            navigator()->showViewMenu();
    });
}

// Creates the two menu actions, which exist from here on and not from the constructor, and decides
// whether the patient header is shown.
void ClientEducationView::creationComplete() {
    // The record menu gives way to the two row actions.
    m_openItem = new QAction(tr("Open Article"), this);
    m_openItem->setObjectName(QStringLiteral("openArticleItem"));
    connect(m_openItem, &QAction::triggered, this, &ClientEducationView::openArticle);
    m_removeItem = new QAction(tr("Remove Association"), this);
    m_removeItem->setObjectName(QStringLiteral("removeArticleItem"));
    connect(m_removeItem, &QAction::triggered, this, &ClientEducationView::removeAssociation);
    setViewMenuItems({m_openItem, m_removeItem});

    // Opened from the client record there is no current patient to show.
    m_header->setVisible(!Record::from(model()->petInfo()).isEmpty());
}

void ClientEducationView::activate() {
    // Handed over on activation because the view may have no navigator yet while it is being
    // constructed.
    m_header->navigator = navigator();
    // Rows already loaded are kept when the user comes back, and a running request is not doubled.
    // An empty list is asked for again on each activation.
    if (m_paging->rows()->isEmpty() && !m_paging->isLoading())
        reloadFromFirstPage();
}

LazyArrayCollection* ClientEducationView::dataList() const {
    return m_paging->rows();
}

// The common way to a fresh list, used by the first load and after a removal. It checks for a
// ClientId first, since the paging arguments are built from the client record.
void ClientEducationView::reloadFromFirstPage() {
    if (Record::from(model()->clientInfo()).value(QStringLiteral("ClientId")).isNull()) {
        // No current client (its record has not loaded): nothing to ask for.
        m_noData->setText(tr("The client's record has not loaded yet, so no articles can be "
                             "listed. Open the client again and retry."));
        setCurrentState(NO_DATA);
        return;
    }
    // The label serves two messages, so the usual text is put back in case an earlier call left
    // the not-loaded one there.
    m_noData->setText(tr("No articles are associated with this client."));
    m_paging->reload();
}

// Returns an invalid QVariant when nothing is selected; the callers test isValid() before using
// the row.
QVariant ClientEducationView::selectedRow() const {
    return m_list->selectedIndex() >= 0 ? m_list->selectedItem() : QVariant();
}

void ClientEducationView::openArticle() {
    const QVariant row = selectedRow();
    if (row.isValid())
        toolkit::UrlOpener::open(Record::from(row).value(QStringLiteral("Link")).toString());
}

// Identifies the association by the row's AssociatedId together with the client's HospitalId. The
// row is not taken out of the list here; that is left to the reload in removed().
void ClientEducationView::removeAssociation() {
    const QVariant row = selectedRow();
    if (!row.isValid())
        return;
    m_diDisassociateArticle->setArguments(
        QVariantList{Record::from(model()->clientInfo()).value(QStringLiteral("HospitalId")),
                     Record::from(row).value(QStringLiteral("AssociatedId"))});
    m_diDisassociateArticle->execute();
}

// Runs for every completed call, whether the server accepted or refused the removal, and a refusal
// is reported first.
void ClientEducationView::removed(strandkit::Task* task) {
    if (!ServerAnswer::succeeded(task->resultObject()))
        Alert::show(ServerAnswer::failureText(tr("Removing the article"), task->resultObject()),
                    QStringLiteral("Error"));
    // Starting again at page one keeps the paging in step: with ten rows a page, removing row 3
    // moves row 11 up to the first page, and asking for page 2 next would skip it.
    reloadFromFirstPage();
}
