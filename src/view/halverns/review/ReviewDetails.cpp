/*
 * Shows the comments of one review site, page by page, with a menu to change the site. Creation
 * loads the hospital's sites; sourcesArrived fills the menu and picks a site, and loadSource
 * stores it in m_selectedItem and restarts the paging. The paging controller then calls pageTask
 * for each page, which reads the site back from m_selectedItem, so that field must be set before a
 * reload. The first page also fetches the sync log for the line under the menu.
 */
#include "view/halverns/review/ReviewDetails.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "bussiness/review/HalvernsHospitalReview.h"
#include "helper/ServerAnswer.h"
#include "helper/component/MultiSelectComponent.h"
#include "helper/viewerbase/PagedListController.h"
#include "helper/viewerbase/RetryButton.h"
#include "model/ModelLocator.h"
#include "platform/amf/Record.h"
#include "strandkit/task/DelegateInvoker.h"
#include "strandkit/task/ParalelTask.h"
#include "toolkit/ArrayCollection.h"
#include "toolkit/ListView.h"
#include "toolkit/ScreenMargins.h"
#include "view/components/LoadingView.h"
#include "view/halverns/review/ReviewDetailDashboardClass.h"
#include "view/halverns/review/ReviewSources.h"
#include "vo/halverns/PaginationVo.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {
// Read anew for each call instead of being kept in the screen, so a request carries the key the
// model holds at that moment.
QVariant hospitalKey() {
    return ModelLocator::getInstance()->HOSPITAL_KEY();
}
} // namespace

ReviewDetails::ReviewDetails(QWidget* parent)
    : ViewBase(parent)
    , m_dataList(new toolkit::ArrayCollection(this))
    , m_cmbMenu(new MultiSelectComponent(this))
    , m_lblSync(new QLabel(this))
    , m_list(new toolkit::ListView(this))
    , m_noData(new QLabel(this))
    , m_loading(new LoadingView(this))
    , m_paging(new PagedListController(this, m_list))
    , m_getEngineHosp(new strandkit::DelegateInvoker(this))
    , m_sourcesRetry(new RetryButton(this, [this] { loadSources(); })) {
    setTitle(tr("Review Details"));
    m_cmbMenu->setObjectName(QStringLiteral("cmbMenu"));
    m_cmbMenu->setLabelField(QStringLiteral("DisplayName"));
    m_cmbMenu->setPrompt(tr("Choose a review site"));
    m_cmbMenu->setDataProvider(m_dataList);
    m_lblSync->setObjectName(QStringLiteral("lblSync"));
    m_lblSync->setTextFormat(Qt::PlainText);
    m_lblSync->setWordWrap(true);
    m_lblSync->hide();
    m_list->setObjectName(QStringLiteral("list"));
    m_list->setItemRenderer<ReviewDetailDashboardClass>();
    m_noData->setObjectName(QStringLiteral("noData"));
    m_noData->setAlignment(Qt::AlignCenter);
    m_noData->setWordWrap(true);
    m_loading->setObjectName(QStringLiteral("loadingView"));

    // One invoker serves the first load and every retry, so its subscriptions are made once here.
    // A completed call may still hold a refusal, which sourcesArrived checks; a fault goes
    // straight to the retry button.
    m_getEngineHosp->setOperation(bindOperation(ServiceLocator::getInstance()->halvernsReviews,
                                                &HalvernsHospitalReview::GetVetReviewSources));
    m_getEngineHosp->subscribe(&strandkit::Task::completed, this, "sources",
                               [this](strandkit::Task*) { sourcesArrived(); });
    m_getEngineHosp->subscribe(&strandkit::Task::faulted, this, "sources",
                               [this](strandkit::Task*, const Fault& fault) {
                                   m_sourcesRetry->failed(tr("Loading the review sites"), fault);
                               });

    m_paging->setPageSize(perPage);
    // The controller asks for pages through this callback and knows nothing of sites; the chosen
    // site reaches the call through m_selectedItem.
    m_paging->setPageTask([this](int page, int size) { return pageTask(page, size); });
    m_paging->useStates(m_loading, m_noData);
    m_paging->useBusyStrip(true);
    m_paging->setFailureText(tr("Loading the reviews"));
    connect(m_cmbMenu, &MultiSelectComponent::change, this, [this](const QVariant& item) {
        // A pick loads the site anew, also the one on show.
        loadSource(item);
    });

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addLayout(toolkit::ScreenMargins::around(m_cmbMenu));
    column->addWidget(m_lblSync);
    column->addWidget(m_sourcesRetry);
    column->addWidget(m_list, 1);
    column->addWidget(m_noData, 1);
    column->addWidget(m_loading);
    column->addWidget(m_paging->retryButton());
    // The screen starts in the loading state, as the sites are requested only in creationComplete.
    setCurrentState(PagedListController::LOADING);
}

void ReviewDetails::creationComplete() {
    loadSources();
}

void ReviewDetails::deactivate() {
    ViewBase::deactivate();
    // The busy strip goes with the screen.
    m_paging->abandon();
}

// Also the action of the retry button, which is therefore hidden again before the new call.
void ReviewDetails::loadSources() {
    setCurrentState(PagedListController::LOADING);
    m_sourcesRetry->hide();
    m_getEngineHosp->setArguments(QVariantList{hospitalKey()});
    m_getEngineHosp->execute();
}

// Handles three outcomes: a refusal offers a retry with the server's message, an empty list shows
// the notice, and otherwise one site is loaded. The menu gets its sites before an index is
// selected in it.
void ReviewDetails::sourcesArrived() {
    const QVariant answer = m_getEngineHosp->resultObject();
    if (!ServerAnswer::succeeded(answer)) {
        m_sourcesRetry->failed(tr("Loading the review sites"),
                               ReviewSources::field(answer, "Message").toString());
        return;
    }
    const QVariantList sources = ReviewSources::resultRows(answer);
    m_dataList->setSource(sources);
    if (sources.isEmpty()) {
        m_noData->setText(tr("This hospital has no review sites."));
        setCurrentState(PagedListController::NO_DATA);
        return;
    }
    // The first site is the fallback. When the screen was opened with a row, the site with the
    // same `CodeName` is taken: for sites a, b, c and a row with b, `chosen` becomes 1. A code
    // that is not listed leaves it at 0.
    qsizetype chosen = 0;
    if (data().isValid()) {
        const QString code = ReviewSources::field(data(), "CodeName").toString();
        for (qsizetype i = 0; i < sources.size(); ++i) {
            if (ReviewSources::field(sources[i], "CodeName").toString() == code) {
                chosen = i;
                break;
            }
        }
        // Selected only when a row was passed in. Without one the menu's selection is left alone,
        // though the first site's reviews load all the same.
        m_cmbMenu->setSelectedIndex(int(chosen));
    }
    loadSource(sources[chosen]);
}

// The site must be stored before reload, because pageTask reads it for its arguments. The sync
// line is hidden at once so that the previous site's time does not stand above the new reviews,
// and the notice text replaces the one for a hospital without sites.
void ReviewDetails::loadSource(const QVariant& source) {
    m_selectedItem = source;
    m_lblSync->hide();
    m_noData->setText(tr("There are no reviews from this site."));
    m_paging->reload();
}

// Builds the call but does not run it. `owner` becomes the call's parent: the group for the first
// page, none for later pages, where the call itself is the task handed to the controller.
strandkit::DelegateInvoker* ReviewDetails::commentCall(int page, int pageSize,
                                                       QObject* owner) const {
    auto* call = new strandkit::DelegateInvoker(owner);
    call->setOperation(bindOperation(ServiceLocator::getInstance()->halvernsReviews,
                                     &HalvernsHospitalReview::GetReviewComments));
    PaginationVo paging;
    paging.PageIndex = page;
    paging.PageSize = pageSize;
    // isPublish and isReview, both 0, sent as four flags.
    const bool isPublish = false;
    const bool isReview = false;
    // The arguments are given by position, so their order must follow GetReviewComments.
    // `SourceId` comes from the site stored last.
    call->setArguments(QVariantList{ReviewSources::field(m_selectedItem, "SourceId"), hospitalKey(),
                                    isPublish, isReview, isPublish, isReview,
                                    QVariant::fromValue(paging)});
    return call;
}

// Pages count from 1. Page 1 returns a group of two calls, log and comments; page 2 and later
// return the comments call alone, since the sync line is already filled.
strandkit::Task* ReviewDetails::pageTask(int page, int pageSize) {
    if (page > 1)
        return commentCall(page, pageSize, nullptr);
    // The first page comes with the site's sync-log record.
    auto* parTask = new strandkit::ParalelTask;
    // Both calls are children of the group, so they live as long as it does and the handler below
    // can use their pointers.
    auto* getLogBySource = new strandkit::DelegateInvoker(parTask);
    getLogBySource->setOperation(bindOperation(ServiceLocator::getInstance()->halvernsReviews,
                                               &HalvernsHospitalReview::GetSynchLogData));
    getLogBySource->setArguments(
        QVariantList{ReviewSources::field(m_selectedItem, "SourceId"), hospitalKey()});
    strandkit::DelegateInvoker* getCommentBySourceId = commentCall(page, pageSize, parTask);
    parTask->addTask(getLogBySource);
    parTask->addTask(getCommentBySourceId);
    // Runs before the list reads the page: the group answers with the comments.
    parTask->subscribe(&strandkit::Task::completed, this, "firstPage",
                       [this, parTask, getLogBySource, getCommentBySourceId](strandkit::Task*) {
                           // Only the first log record is used. With no record, or one that gives
                           // no text, the line stays hidden and takes no space.
                           const QVariantList logs =
                               ReviewSources::resultRows(getLogBySource->resultObject());
                           const QString text = logs.isEmpty()
                                                    ? QString()
                                                    : ReviewSources::lastSyncText(logs.first());
                           m_lblSync->setText(text);
                           m_lblSync->setVisible(!text.isEmpty());
                           // Gives the group the same kind of result as a single comments call, so
                           // the controller can read page 1 like any later page.
                           parTask->setResultObject(getCommentBySourceId->resultObject());
                       });
    return parTask;
}
