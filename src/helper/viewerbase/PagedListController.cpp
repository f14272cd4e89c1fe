/*
 * Loads a list's rows page by page and keeps the list, the view state, the busy strip and the
 * retry button in step with the request that is out. reload(), refresh() and showPage() start a
 * query: startQuery() raises the generation, then send() asks for the page. Later pages come
 * through the collection, whose nextPageFunction also calls send(). A current answer ends in
 * arrived() or failed(), and both clear m_inFlight and the busy state. An operation or a page task
 * must be set before the first load.
 */
#include "helper/viewerbase/PagedListController.h"

#include "helper/ServerAnswer.h"
#include "helper/alert/LoaderMessage.h"
#include "helper/viewerbase/KeptContent.h"
#include "helper/viewerbase/RetryButton.h"
#include "model/ModelLocator.h"
#include "platform/amf/Amf3Encoder.h"
#include "platform/amf/Record.h"
#include "strandkit/task/cache/GlobalTaskCache.h"
#include "toolkit/CallLater.h"
#include "toolkit/ListView.h"
#include "toolkit/View.h"
#include "toolkit/ViewStates.h"

#include <QtMath>

// The other constructor does the whole set-up; m_view is set only here. For a list without a
// screen it stays null, so nothing is kept or restored and followHospital() makes no guard.
PagedListController::PagedListController(toolkit::View* screen, toolkit::ListView* list)
    : PagedListController(static_cast<QWidget*>(screen), screen->states(), list) {
    m_view = screen;
    // Made anew: what the screen showed stays in sight while its first load runs.
    connect(screen, &toolkit::View::creationCompleted, this, [this] {
        // The empty query accepts whatever was kept, as no page has been asked for yet; send()
        // compares the queries once page 1 is requested.
        if (!m_queried)
            showKeptRows({});
    });
    // Back from a screen whose change the server confirmed: page 1 anew, unless the screen
    // has already asked for it on its own since it was shown again.
    connect(screen, &toolkit::View::viewDeactivated, this, [this] { m_sentSinceShown = false; });
    connect(screen, &toolkit::View::viewActivated, this, [this] {
        if (m_view->returnedChange() && !m_sentSinceShown && m_pageTask)
            refresh();
    });
}

PagedListController::PagedListController(QWidget* host, toolkit::ViewStates* states,
                                         toolkit::ListView* list)
    : QObject(host)
    , m_host(host)
    , m_states(states)
    , m_list(list)
    , m_reader(&PagedListController::readPage)
    , m_failureText(tr("Loading the list"))
    , m_retry(new RetryButton(host, [this] { retry(); })) {
    m_retry->setObjectName(QStringLiteral("btnRetryPage"));
    m_rows.maxPage = 0;
    // The page number is read when the collection calls this, so currentPage must already be the
    // page to fetch.
    m_rows.nextPageFunction = [this] { send(m_rows.currentPage); };
    m_list->setDataProvider(&m_rows);
    connect(m_list, &toolkit::ListView::verticalScrollPositionChanged, this,
            &PagedListController::listScrolled);
}

void PagedListController::setOperation(strandkit::DelegateInvoker::Operation operation,
                                       PageArguments arguments, const QString& cacheId) {
    m_cacheId = cacheId;
    // Copied before the parameter is moved into the task maker below: queryKey() needs the
    // arguments without making a task.
    m_arguments = arguments;
    m_pageTask = [this, operation = std::move(operation),
                  arguments = std::move(arguments)](int page, int pageSize) {
        auto* invoker = new strandkit::DelegateInvoker(operation);
        if (!m_cacheId.isEmpty())
            invoker->setCacheId(m_cacheId);
        invoker->setArguments(arguments(page, pageSize));
        return static_cast<strandkit::Task*>(invoker);
    };
}

// Without setOperation() there are no m_arguments, so queryKey() is empty and reload() starts over
// each time instead of turning into a refresh().
void PagedListController::setPageTask(PageTask task) {
    m_pageTask = std::move(task);
}

void PagedListController::setPageReader(PageReader reader) {
    // An empty reader brings readPage() back, because arrived() calls m_reader without testing it.
    m_reader = reader ? std::move(reader) : PageReader(&PagedListController::readPage);
}

PagedListController::RowShaper PagedListController::untick(const QString& field) {
    return [field](const QVariantList& rows) {
        for (const QVariant& row : rows)
            if (Record::isRecord(row))
                Record::from(row).set(field, false);
        return rows;
    };
}

void PagedListController::setRowShaper(RowShaper shaper) {
    m_shaper = std::move(shaper);
}

void PagedListController::setRowFilter(toolkit::ArrayCollection::FilterFunction filter) {
    m_rows.setFilterFunction(std::move(filter));
}

void PagedListController::useStates(QWidget* loading, QWidget* noData, const QString& noDataState,
                                    const QString& loadingState) {
    m_statesInUse = true;
    m_noDataState = noDataState;
    m_loadingState = loadingState;
    toolkit::ViewStates* states = m_states;
    for (const QString& state : {DEFAULT, loadingState, noDataState})
        if (!states->hasState(state))
            states->addState(state);
    // The list belongs to the loading state too, so a refresh does not take the rows out of sight.
    states->includeIn(m_list, {DEFAULT, loadingState});
    if (loading)
        states->includeIn(loading, {loadingState});
    if (noData)
        states->includeIn(noData, {noDataState});
    if (m_states->currentState().isEmpty())
        m_states->setCurrentState(DEFAULT);
}

void PagedListController::refreshFromServer() {
    clearCache();
    refresh();
}

QWidget* PagedListController::retryButton() const {
    return m_retry;
}

HospitalSwitchGuard* PagedListController::followHospital(HospitalSwitchGuard::OnSwitch onSwitch) {
    // The guard is made once: a later call returns the same one and its `onSwitch` has no effect.
    // Without a screen the result is null.
    if (!m_hospital && m_view) {
        const bool reloads = onSwitch == HospitalSwitchGuard::OnSwitch::Reload;
        m_hospital = new HospitalSwitchGuard(
            m_view,
            [this, reloads] {
                // The cache keys leave out the hospital that the wrappers add.
                clearCache();
                if (reloads) {
                    reload();
                    return;
                }
                // Comes before the rows are emptied, so that an answer still out cannot put the
                // former hospital's rows back.
                abandon();
                m_rows.removeAll();
            },
            onSwitch);
    }
    return m_hospital;
}

void PagedListController::reload() {
    // The same query as the rows shown (Back to a screen that reloads, a pull): a refresh.
    const QByteArray query = queryKey();
    if (!query.isEmpty() && !m_rows.isEmpty() && query == m_shownQuery) {
        refresh();
        return;
    }
    // The old request is dropped before the rows are emptied, or its answer could land in the new
    // query's list.
    startQuery();
    m_rows.restart();
    m_list->setVerticalScrollPosition(0);
    send(1);
}

void PagedListController::refresh() {
    startQuery();
    m_rows.startPage(1);
    send(1);
}

QByteArray PagedListController::queryKey() const {
    if (!m_arguments)
        return {};
    // The page is fixed at 1, so scrolling on to page 3 leaves the key as it was, while another
    // hospital changes it.
    return Amf3Encoder::encode(QVariantList{ModelLocator::getInstance()->HOSPITAL_KEY(),
                                            m_arguments(1, m_rows.recordPerPage)});
}

QString PagedListController::keptKey() const {
    // Two lists of one screen need different object names, or each would overwrite the rows kept
    // for the other.
    return QStringLiteral("pagedList/") + m_list->objectName();
}

void PagedListController::keepRows() {
    KeptContent::keep(m_view, keptKey(),
                      QVariantMap{{QStringLiteral("rows"), m_rows.sourceRows()},
                                  {QStringLiteral("pageCount"), m_rows.maxPage},
                                  {QStringLiteral("page"), m_rows.currentPage},
                                  {QStringLiteral("query"), m_shownQuery}});
}

bool PagedListController::showKeptRows(const QByteArray& query) {
    const QVariantMap kept = KeptContent::of(m_view, keptKey()).toMap();
    const QVariantList rows = kept.value(QStringLiteral("rows")).toList();
    if (rows.isEmpty() ||
        (!query.isEmpty() && kept.value(QStringLiteral("query")).toByteArray() != query))
        return false;
    m_rows.maxPage = kept.value(QStringLiteral("pageCount")).toInt();
    m_rows.replaceRecords(rows);
    m_rows.currentPage = 1;
    // Taking over the kept query lets a later reload() of the same query become a refresh() that
    // leaves these rows in place.
    m_shownQuery = kept.value(QStringLiteral("query")).toByteArray();
    m_showsKeptRows = true;
    if (m_statesInUse)
        m_states->setCurrentState(DEFAULT);
    return true;
}

void PagedListController::showPage(int page) {
    if (page < 1)
        return;
    startQuery();
    m_rows.startPage(page);
    send(page);
}

void PagedListController::startQuery() {
    if (m_hospital)
        m_hospital->stamp();
    // Handlers still on their way, such as the deferred cancel in send(), carry the old number and
    // are ignored.
    ++m_generation;
    if (m_inFlight)
        m_calls.release(m_inFlight);
    m_inFlight = nullptr;
}

void PagedListController::nextPage() {
    m_rows.getNextPage();
}

void PagedListController::retry() {
    const int page = m_failedPage;
    // Here the failed page need not be the next one: with page 2 shown and page 5 failed,
    // currentPage is back at 2 and getNextPage() would not lead to 5, so the number is passed on.
    if (m_pagesByButtons && page > 1) {
        showPage(page);
        return;
    }
    if (page <= 1) {
        refresh();
        return;
    }
    // The failed page gave its number back: the next page is that one again.
    m_rows.getNextPage();
}

void PagedListController::abandon() {
    ++m_generation;
    if (m_inFlight)
        m_calls.release(m_inFlight);
    m_inFlight = nullptr;
    // Used only to end the collection's loading mark: no message, retry button or pageFailed
    // signal follows, since leaving a screen is not a failure.
    if (m_rows.isLoading())
        m_rows.pageFailed();
    setBusy(false);
    // setBusy(false) does not change the view state, so the loading state has to be left here.
    if (m_statesInUse && m_states->currentState() == m_loadingState)
        showState();
}

void PagedListController::clearCache() {
    if (!m_cacheId.isEmpty())
        strandkit::GlobalTaskCache::clearCache(m_cacheId);
}

PagedListController::Page PagedListController::readPage(const QVariant& result) {
    const Record envelope = Record::from(result);
    Page page;
    page.refused = !ServerAnswer::succeeded(result);
    page.message = envelope.value(QStringLiteral("Message")).toString();
    const QVariant rows = envelope.value(QStringLiteral("Result"));
    // A Result of another type, null included, gives a page without rows.
    if (rows.metaType().id() == QMetaType::QVariantList)
        page.rows = rows.toList();
    QVariant count = envelope.value(QStringLiteral("PageCount"));
    if (!count.isValid() || count.isNull())
        count = envelope.value(QStringLiteral("TotalPage"));
    const double pages = count.toDouble();
    // Part of a page counts as a page: 2.25 becomes 3. A missing, negative or non-finite count
    // becomes 0.
    page.pageCount = qIsFinite(pages) && pages > 0 ? int(qCeil(pages)) : 0;
    return page;
}

void PagedListController::send(int page) {
    if (!m_pageTask) {
        m_rows.pageFailed();
        return;
    }
    if (page == 1) {
        // Held apart from m_shownQuery until the answer arrives: if page 1 fails, the rows still
        // shown keep the query they belong to.
        m_askedQuery = queryKey();
        // The first ask of a screen made anew: the rows its last build showed for this query
        // stay in sight until the answer, and stay when it fails; another query's go.
        if (!m_queried) {
            const bool sameQuery = showKeptRows(m_askedQuery);
            if (!sameQuery && m_showsKeptRows)
                m_rows.removeAll();
            // The kept rows went through the same collection, so page 1 is started again after
            // them.
            m_rows.startPage(1);
        }
    }
    m_queried = true;
    strandkit::Task* task = m_pageTask(page, m_rows.recordPerPage);
    // A page task may return null; failed() then ends the loading mark and offers the retry.
    if (!task) {
        failed(m_generation, page, tr("The request could not be made."), true);
        return;
    }
    m_calls.adopt(task);
    m_inFlight = task;
    m_sentSinceShown = true;
    m_failedPage = 0;
    m_retry->hide();
    const int generation = m_generation;
    setBusy(true);
    task->subscribe(
        &strandkit::Task::completed, this, "page",
        [this, generation, page](strandkit::Task* source) { arrived(generation, page, source); });
    task->subscribe(&strandkit::Task::faulted, this, "fault",
                    [this, generation, page](strandkit::Task* source, const Fault& fault) {
                        if (isCurrent(generation, source))
                            failed(generation, page, fault.message(), true);
                    });
    // A group of calls raises "cancel" just before the "fault" of the call that stopped it, in
    // the same turn: a cancel counts only when no fault followed, so the fault is what the
    // user hears about. Either way the busy state ends.
    task->subscribe(&strandkit::Task::canceled, this, "cancel",
                    [this, generation, page](strandkit::Task* source) {
                        // By the next turn the task may be deleted, hence the QPointer. If a fault
                        // came in between, failed() has cleared m_inFlight, isCurrent() is false
                        // and the cancel is not reported.
                        const QPointer<strandkit::Task> canceled(source);
                        toolkit::CallLater::call(this, [this, generation, page, canceled] {
                            if (canceled && isCurrent(generation, canceled))
                                failed(generation, page, {}, false);
                        });
                    });
    // m_inFlight, the busy state and the handlers are set before this call, so an answer that
    // arrives during it finds them ready.
    task->execute();
}

bool PagedListController::isCurrent(int generation, strandkit::Task* task) {
    // The generation alone is not enough: pages 1, 2 and 3 of one scrolled query share it, so the
    // task is compared as well.
    if (generation == m_generation && task == m_inFlight)
        return true;
    // A superseded request: its answer is dropped with it.
    m_calls.release(task);
    return false;
}

void PagedListController::arrived(int generation, int page, strandkit::Task* task) {
    if (!isCurrent(generation, task))
        return;
    m_inFlight = nullptr;
    m_calls.release(task);
    Page answer = m_reader(task->resultObject());
    if (answer.refused) {
        // The refusal was filed in the cache as received; asking again must reach the server.
        clearCache();
        failed(generation, page, answer.message, true);
        return;
    }
    if (m_shaper)
        answer.rows = m_shaper(answer.rows);
    m_rows.maxPage = answer.pageCount;
    // Read before the rows change. With 40 rows shown, an appended page has its first row at index
    // 40, and a length still at 40 afterwards means the filter hid the whole page.
    const int shownBefore = m_rows.length();
    const bool replace = page == 1 || m_alwaysReplace;
    if (replace)
        m_shownPage = page;
    if (page == 1)
        m_shownQuery = m_askedQuery;
    if (replace)
        m_rows.replaceRecords(answer.rows);
    else
        m_rows.addNextRecords(answer.rows);
    const int firstRow = replace ? 0 : shownBefore;
    setBusy(false);
    if (replace)
        m_list->setVerticalScrollPosition(0);
    else if (m_rows.length() > firstRow)
        // On the next turn, once the list has measured the new rows.
        toolkit::CallLater::call(
            m_list, [list = m_list, firstRow] { list->ensureIndexIsVisible(firstRow); });
    // Must follow the updates of the page count and m_shownQuery, which are kept together with the
    // rows.
    keepRows();
    emit pageLoaded(page, firstRow);
    // A page the device filter hid entirely: the next one, rather than "no data".
    if (!answer.rows.isEmpty() && m_rows.length() == shownBefore && !replace &&
        m_rows.currentPage < m_rows.maxPage) {
        nextPage();
        return;
    }
    // For a replacing page the former length says nothing, so emptiness is the test: 20 rows
    // received, none shown, page 1 of 5, and page 2 is asked for. On the last page showState()
    // reports no data instead.
    if (replace && m_rows.isEmpty() && !answer.rows.isEmpty() &&
        m_rows.currentPage < m_rows.maxPage) {
        nextPage();
        return;
    }
    showState();
    // Each answer repeats this test, so short pages follow one another until the list reaches
    // beyond m_endDistance or the pages run out.
    if (m_fillsList && m_list->distanceToEnd() <= m_endDistance)
        nextPage();
}

void PagedListController::failed(int generation, int page, const QString& reason, bool tell) {
    if (generation != m_generation)
        return;
    if (m_inFlight)
        m_calls.release(m_inFlight);
    m_inFlight = nullptr;
    m_rows.pageFailed();
    // If page 5 fails while page 2 is shown, the current page is 2 again. Before the first answer
    // m_shownPage is 0, which is raised to 1.
    if (m_pagesByButtons)
        m_rows.currentPage = qMax(1, m_shownPage);
    m_failedPage = page;
    setBusy(false);
    // The rows so far stay; an empty list after a failure is not "nothing found".
    if (m_statesInUse)
        m_states->setCurrentState(DEFAULT);
    // A cancel has no reason to report, so it only brings up the button.
    if (tell)
        m_retry->failed(m_failureText, reason);
    else
        m_retry->show();
    emit pageFailed(page, reason);
}

void PagedListController::showState() {
    if (m_statesInUse)
        m_states->setCurrentState(m_rows.isEmpty() ? m_noDataState : DEFAULT);
}

void PagedListController::setBusy(bool busy) {
    // Only the start of a request sets a view state here; at its end the caller chooses, arrived()
    // by the rows and failed() always the default.
    if (m_statesInUse && busy)
        m_states->setCurrentState(m_loadingState);
    if (m_busyStrip) {
        if (busy)
            LoaderMessage::show(m_host);
        else
            LoaderMessage::hide();
    }
}

void PagedListController::listScrolled() {
    if (m_pagesByButtons)
        return;
    // An empty list can count as scrolled to its end, so without the length test a scroll signal
    // could ask for a page before the first one is in.
    if (m_rows.length() > 0 && m_list->distanceToEnd() <= m_endDistance)
        nextPage();
}
