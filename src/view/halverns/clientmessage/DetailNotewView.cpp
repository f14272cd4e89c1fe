/*
 * Lists the notes of one inquiry page by page. The constructor wires a PagedListController to the
 * list, the service operation, the loading and empty states and pull to refresh; creationComplete
 * then starts the first load. The inquiry id comes from data(), which is read when a page is
 * requested and not in the constructor.
 */
#include "view/halverns/clientmessage/DetailNotewView.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/viewerbase/PagedListController.h"
#include "model/ModelLocator.h"
#include "platform/amf/Record.h"
#include "toolkit/ListView.h"
#include "view/components/LoadingView.h"
#include "view/components/PullRefreshGroup.h"
#include "view/halverns/clientmessage/renderer/MessageNotesRenderer.h"
#include "vo/halverns/PaginationVo.h"

#include <QLabel>
#include <QVBoxLayout>

DetailNotewView::DetailNotewView(QWidget* parent)
    : ViewBase(parent)
    , m_list(new toolkit::ListView(this)) {
    setTitle(tr("Detail Notes"));
    m_list->setObjectName(QStringLiteral("list"));
    m_list->setItemRenderer<MessageNotesRenderer>();
    auto* loading = new LoadingView(this);
    loading->setObjectName(QStringLiteral("loadingView"));
    auto* noData = new QLabel(tr("There are no notes on this inquiry."), this);
    noData->setObjectName(QStringLiteral("noData"));
    noData->setAlignment(Qt::AlignCenter);

    m_paging = new PagedListController(this, m_list);
    m_paging->setPageSize(RECORD_PER_PAGE);
    m_paging->setFailureText(tr("Loading the notes"));
    m_paging->setOperation(bindOperation(ServiceLocator::getInstance()->messageClient,
                                         &SurveyBackendMessageServices::GetMessageNotes),
                           [this](int page, int size) {
                               PaginationVo paging;
                               paging.PageIndex = page;
                               paging.PageSize = size;
                               // The inquiry id is taken anew from data() for each page request,
                               // so the arguments follow the record the screen holds at that time.
                               return QVariantList{
                                   ModelLocator::getInstance()->HOSPITAL_KEY(),
                                   Record::from(data()).value(QStringLiteral("InquiryId")),
                                   QVariant::fromValue(paging)};
                           });
    m_paging->setRowShaper(PagedListController::untick(QStringLiteral("selected")));
    m_paging->useStates(loading, noData);
    PullRefreshGroup::attachTo(m_paging);

    auto* column = new QVBoxLayout(this);
    column->addWidget(loading);
    // The list and the empty text have the same stretch, so whichever is visible takes the spare
    // height; a hidden widget takes no room in the layout.
    column->addWidget(m_list, 1);
    column->addWidget(noData, 1);
    column->addWidget(m_paging->retryButton());
}

void DetailNotewView::creationComplete() {
    // The first load waits until here because its arguments need data(). By now the operation, row
    // shaper and states are all in place.
    m_paging->reload();
}
