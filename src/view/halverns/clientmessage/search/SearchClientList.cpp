/*
 * Searches clients by text in a pop-up and closes with the chosen one. show() builds the pop-up,
 * sets its text and starts the search; PagedListController then runs the calls, and its states
 * decide whether the list, the busy label or the no-data label is seen. The previous and next
 * buttons ask it for a neighbouring page, and updateButtons() follows its progress. A row's
 * bubbling event ends the pop-up with that row's data.
 */
#include "view/halverns/clientmessage/search/SearchClientList.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/viewerbase/PagedListController.h"
#include "model/ModelLocator.h"
#include "toolkit/Event.h"
#include "toolkit/Events.h"
#include "toolkit/ListView.h"
#include "toolkit/ViewStates.h"
#include "view/halverns/clientmessage/search/SearchClientRenderer.h"
#include "view/halverns/clientmessage/search/SearchClientRendererComponent.h"
#include "vo/halverns/PaginationVo.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// A QPointer turns null by itself when the pop-up is deleted, so a deleted one leaves no dangling
// pointer here.
QPointer<SearchClientList> SearchClientList::popup;

SearchClientList* SearchClientList::show(const QString& searchText, const QString& title,
                                         CloseHandler closeHandler) {
    auto* list = new SearchClientList;
    popup = list;
    list->setTitle(title);
    // The text must be in place before search() below, whose call arguments read it.
    list->setSearchText(searchText);
    if (closeHandler)
        list->setCloseHandler(std::move(closeHandler));
    list->openOverApplication();
    list->search();
    return list;
}

SearchClientList::SearchClientList(QWidget* parent)
    : PickerPopUp(parent)
    , m_states(new toolkit::ViewStates(this))
    , m_list(new toolkit::ListView(panel())) {
    setObjectName(QStringLiteral("searchClientList"));
    setPanelHeightRatio(0.9);
    m_list->setObjectName(QStringLiteral("list"));
    m_list->setItemRenderer<SearchClientRenderer>();
    auto* busy = new QLabel(tr("Searching…"), panel());
    busy->setObjectName(QStringLiteral("busyGroup"));
    busy->setAlignment(Qt::AlignCenter);
    auto* noData = new QLabel(tr("No client matches the search."), panel());
    noData->setObjectName(QStringLiteral("noData"));
    noData->setAlignment(Qt::AlignCenter);
    noData->setWordWrap(true);

    m_paging = new PagedListController(this, m_states, m_list);
    m_paging->setPagesByButtons(true);
    m_paging->setPageSize(PAGE_SIZE);
    m_paging->setOperation(bindOperation(ServiceLocator::getInstance()->clientService,
                                         &HalvernClientService::GetClientContactByParams),
                           [this](int page, int size) {
                               // Runs when a page is asked for, so it reads the hospital and
                               // m_searchText of that moment; setSearchText() followed by search()
                               // needs no new setup. For page 2 it sends PageIndex 2 and PageSize
                               // 10.
                               PaginationVo paging;
                               paging.PageIndex = page;
                               paging.PageSize = size;
                               return QVariantList{ModelLocator::getInstance()->HOSPITAL_KEY(),
                                                   m_searchText, QVariant::fromValue(paging)};
                           });
    m_paging->setFailureText(tr("The client search"));
    m_paging->useStates(busy, noData);
    // The busy group takes the list's place.
    m_states->excludeFrom(m_list, {PagedListController::LOADING});
    // List, busy label and no-data label have the same stretch, so whichever is visible fills the
    // same space.
    contentLayout()->addWidget(m_list, 1);
    contentLayout()->addWidget(busy, 1);
    contentLayout()->addWidget(noData, 1);
    contentLayout()->addWidget(m_paging->retryButton());

    m_btnPrevious = addButton(QStringLiteral("btnPrevious"), tr("Previous"));
    m_btnNext = addButton(QStringLiteral("btnNext"), tr("Next"));
    m_btnCancel = addButton(QStringLiteral("btnCancel"), tr("Cancel"));
    connect(m_btnPrevious, &QPushButton::clicked, this, &SearchClientList::previous);
    connect(m_btnNext, &QPushButton::clicked, this, &SearchClientList::next);
    connect(m_btnCancel, &QPushButton::clicked, this, [this] { close(); });
    toolkit::Events::listen(m_list, SearchClientRendererComponent::ITEM_CLICK_SELECTED,
                            [this](toolkit::Event& event) {
                                // The row's event is used up here; its data becomes the result of
                                // the pop-up.
                                event.stopPropagation();
                                close(event.data);
                            });
    connect(m_states, &toolkit::ViewStates::currentStateChanged, this,
            &SearchClientList::updateButtons);
    // A failed page is listened for as well, so that the buttons are worked out again after a
    // failure.
    connect(m_paging, &PagedListController::pageFailed, this, &SearchClientList::updateButtons);
    updateButtons();
}

void SearchClientList::setTitle(const QString& title) {
    m_title = title;
    heading()->setText(title);
}

QString SearchClientList::currentState() const {
    return m_states->currentState();
}

int SearchClientList::currentPage() const {
    return m_paging->currentPage();
}

int SearchClientList::pageCount() const {
    return m_paging->pageCount();
}

void SearchClientList::search() {
    m_paging->reload();
}

void SearchClientList::previous() {
    // The limit is checked here too, so a call on page 1 does nothing instead of asking for page
    // 0.
    if (currentPage() > 1)
        m_paging->showPage(currentPage() - 1);
}

void SearchClientList::next() {
    if (currentPage() < pageCount())
        m_paging->showPage(currentPage() + 1);
}

void SearchClientList::updateButtons() {
    // Both buttons are off while a page loads, so a second tap cannot ask for another page
    // meanwhile. On page 3 of 3 only Previous is on; on page 1 of 1 both stay off.
    const bool idle = !m_paging->isLoading();
    m_btnPrevious->setEnabled(idle && currentPage() > 1);
    m_btnNext->setEnabled(idle && currentPage() < pageCount());
}
