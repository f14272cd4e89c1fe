#pragma once

#include "helper/datacollection/LazyArrayCollection.h"
#include "helper/viewerbase/HandledCalls.h"
#include "helper/viewerbase/HospitalSwitchGuard.h"
#include "strandkit/task/DelegateInvoker.h"

#include <QObject>
#include <QPointer>

#include <functional>

class RetryButton;
class QWidget;
namespace toolkit {
class ListView;
class View;
class ViewStates;
} // namespace toolkit

// Pages a list screen's rows in from the server, the one way every list does:
//
// - page 1 replaces the rows, later pages append (or every page replaces: setAlwaysReplace);
// - the next page is asked for when the list is scrolled to its end (setEndDistance), one
//   page at a time and never beyond the answer's page count (`PageCount`, else `TotalPage`);
// - after a later page the list scrolls to its first new row;
// - a page whose rows the device filter (setRowFilter) hides entirely asks for the next one
//   instead of ending in "no data";
// - the screen's states follow: "loading" while a page is out, then "default" or "no_data";
// - a failed page (a fault, or IsSuccess false) clears the in-flight mark and the busy state,
//   says what failed, keeps the rows shown (in "default", never "no_data") and offers
//   "Try again" for that page;
// - an answer to a superseded request (reload(), abandon()) is dropped: every request carries
//   the generation it was sent in;
// - back from a screen whose change the server confirmed (View::returnedChange()), page 1
//   is asked for anew unless the screen did so itself.
//
// A screen hands over its list, says how a page is asked for, places the widgets and calls
// reload() when its query starts or changes:
//
//   m_paging = new PagedListController(this, m_list);
//   m_paging->setOperation(bindOperation(services->logService, &LogService::GetLogByPage),
//                          [this](int page, int size) { return QVariantList{hospital(), ...}; });
//   m_paging->useStates(m_loadingView, m_noData);
//   m_paging->setFailureText(tr("Loading the log"));
//   column->addWidget(m_paging->retryButton());
//   ...
//   void activate() override { if (m_paging->rows()->isEmpty()) m_paging->reload(); }
class PagedListController : public QObject {
    Q_OBJECT

public:
    static inline const QString LOADING = QStringLiteral("loading");
    static inline const QString DEFAULT = QStringLiteral("default");
    static inline const QString NO_DATA = QStringLiteral("no_data");

    // What one answer holds for the list.
    struct Page {
        QVariantList rows;
        int pageCount = 0;
        bool refused = false; // the server said IsSuccess false
        QString message;      // its Message
    };
    // The arguments of the call for a page (from 1) of `pageSize` rows.
    using PageArguments = std::function<QVariantList(int page, int pageSize)>;
    // A task (not yet run) that asks for a page; the controller runs and deletes it.
    using PageTask = std::function<strandkit::Task*(int page, int pageSize)>;
    using PageReader = std::function<Page(const QVariant& result)>;
    using RowShaper = std::function<QVariantList(const QVariantList& rows)>;

    PagedListController(toolkit::View* screen, toolkit::ListView* list);
    // For a list outside a screen (a pop-up): `host` parents the retry button and the busy
    // strip, `states` holds the states that useStates() names.
    PagedListController(QWidget* host, toolkit::ViewStates* states, toolkit::ListView* list);

    LazyArrayCollection* rows() { return &m_rows; }
    toolkit::ListView* list() const { return m_list; }

    // How a page is asked for: one service operation with the page's arguments, cached under
    // `cacheId` when one is given ...
    void setOperation(strandkit::DelegateInvoker::Operation operation, PageArguments arguments,
                      const QString& cacheId = {});
    // ... or any task made for the page (a resource loader, an invoker with a converter).
    void setPageTask(PageTask task);
    // Reads an answer; readPage() by default.
    void setPageReader(PageReader reader);
    // Shapes each page's rows before they reach the list.
    void setRowShaper(RowShaper shaper);
    // The device filter: rows it rejects stay loaded but are not shown.
    void setRowFilter(toolkit::ArrayCollection::FilterFunction filter);

    int pageSize() const { return m_rows.recordPerPage; }
    void setPageSize(int size) { m_rows.recordPerPage = size; }
    void setAlwaysReplace(bool replace) { m_alwaysReplace = replace; }
    // Paging by buttons: every page replaces the rows, the list's end asks for nothing,
    // showPage() goes to a page, and a failed page leaves the page shown as the current one.
    void setPagesByButtons(bool buttons) {
        m_pagesByButtons = buttons;
        m_alwaysReplace = m_alwaysReplace || buttons;
    }
    // How close to its end (pixels) the list asks for the next page; 0: at its very end.
    void setEndDistance(double distance) { m_endDistance = distance; }
    // While the rows do not fill the list (nothing to scroll), the next page is asked for at
    // once instead of waiting for a scroll.
    void setFillsList(bool fills) { m_fillsList = fills; }
    // Names what failed in the alert: "Loading the client's articles".
    void setFailureText(const QString& what) { m_failureText = what; }

    // The screen's states: the list shows in "default" and the loading state, `loading` only
    // in the loading state, `noData` only in the no-data state (names as the screen's own).
    // Without a call the controller leaves the screen's states alone.
    void useStates(QWidget* loading, QWidget* noData, const QString& noDataState = NO_DATA,
                   const QString& loadingState = LOADING);
    // The application's busy strip over the screen while a page is out, instead of or beside
    // the loading state.
    void useBusyStrip(bool use) { m_busyStrip = use; }
    // "Try again": hidden until a page fails, then asks for that page again. The screen
    // places it in its layout.
    QWidget* retryButton() const;

    // The rows belong to the hospital of the query: a hospital switch reloads page 1 under
    // the new key at once (or empties the rows and closes the screen), so that rows of one
    // hospital are never marked under another's. Hand the guard to the screen's ReviewMarker.
    HospitalSwitchGuard*
    followHospital(HospitalSwitchGuard::OnSwitch onSwitch = HospitalSwitchGuard::OnSwitch::Reload);
    HospitalSwitchGuard* hospitalGuard() const { return m_hospital; }

    // Page 1 of a new query: the rows empty, an answer still out is dropped. The same query
    // as the rows shown (Back to a screen that reloads, a screen made anew over the rows it
    // showed) is a refresh() instead.
    void reload();
    // Page 1 of the same query again: the rows shown stay until it arrives, and stay when it
    // fails (with the error and "Try again"); an answer still out is dropped.
    void refresh();
    // The next page, unless one is out or the last one is here.
    void nextPage();
    // That page in place of the rows shown (paging by buttons); an answer still out is dropped.
    void showPage(int page);
    // The page that failed, again.
    void retry();
    // Drops any answer still out and ends the busy state (the screen is left).
    void abandon();
    // Empties the page cache of the operation (after a change on the server).
    void clearCache();
    // Page 1 from the server, never the cache (pull to refresh: PullRefreshGroup::attachTo).
    void refreshFromServer();

    bool isLoading() const { return m_rows.isLoading(); }
    int currentPage() const { return m_rows.currentPage; }
    int pageCount() const { return m_rows.maxPage; }
    int generation() const { return m_generation; }
    // The page whose request failed last, 0 when none did or it has been asked again.
    int failedPage() const { return m_failedPage; }

    // A shaper that writes `field` false on every row as it arrives (rows that come unticked).
    static RowShaper untick(const QString& field);

    // `Result` and `PageCount` (else `TotalPage`, rounded up) of a server envelope; refused
    // when it says IsSuccess false.
    static Page readPage(const QVariant& result);

signals:
    // A page is in the rows; `firstRow` is the position of its first row in the shown list.
    void pageLoaded(int page, int firstRow);
    void pageFailed(int page, const QString& message);

private:
    // A new query under the current hospital: whatever is still out is dropped.
    void startQuery();
    void send(int page);
    void arrived(int generation, int page, strandkit::Task* task);
    void failed(int generation, int page, const QString& reason, bool tell);
    bool isCurrent(int generation, strandkit::Task* task);
    void showState();
    void setBusy(bool busy);
    // What page 1 of the query would send, with the hospital: equal keys, the same query.
    // Empty for pages that are not one operation's calls (setPageTask).
    QByteArray queryKey() const;
    // What the rows are kept under in the screen (View::keepContent).
    QString keptKey() const;
    void keepRows();
    // The rows the screen kept before it was made anew, if they are of this hospital and
    // answer `query` (empty: whatever the query).
    bool showKeptRows(const QByteArray& query);
    void listScrolled();

    QWidget* m_host;
    toolkit::ViewStates* m_states;
    toolkit::View* m_view = nullptr;
    toolkit::ListView* m_list;
    LazyArrayCollection m_rows;
    PageTask m_pageTask;
    PageReader m_reader;
    RowShaper m_shaper;
    QString m_cacheId;
    QString m_failureText;
    QString m_noDataState;
    QString m_loadingState;
    bool m_statesInUse = false;
    bool m_busyStrip = false;
    bool m_alwaysReplace = false;
    bool m_pagesByButtons = false;
    bool m_fillsList = false;
    bool m_sentSinceShown = false;
    bool m_queried = false; // a page has been asked for
    PageArguments m_arguments;
    QByteArray m_askedQuery;      // of page 1 asked last
    QByteArray m_shownQuery;      // of page 1 in the rows
    bool m_showsKeptRows = false; // the rows came with the screen made anew
    double m_endDistance = 0;
    int m_generation = 0;
    int m_failedPage = 0;
    int m_shownPage = 0;
    HandledCalls m_calls;
    QPointer<strandkit::Task> m_inFlight;
    RetryButton* m_retry;
    HospitalSwitchGuard* m_hospital = nullptr;
};
