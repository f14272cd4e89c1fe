#pragma once

#include "helper/viewerbase/PagedListController.h"
#include "helper/viewerbase/ReviewListBody.h"
#include "helper/viewerbase/ReviewMarker.h"
#include "helper/viewerbase/ViewBase.h"
#include "toolkit/ListView.h"

struct DateWindow;
class DateWindowBar;
class ShowSwitch;

// The dashboard's review lists of patient groups: a date window (fixed when the screen is
// first shown) with Go and the show-reviewed toggle, the paged list, and the action strip
// with mark and unmark. Every page of a query asks for the window of its first page; a
// hospital switch reloads page 1 under the new key, so rows of one hospital are never marked
// under another. The screen stays as it was while the screens opened from it are shown.
class ReviewListScreen : public ViewBase {
    Q_OBJECT

public:
    using QueryArguments =
        std::function<QVariantList(const DateWindow& window, bool showAll, const QVariant& paging)>;
    // The mark that moves ticked items from status `from` to status `to`.
    using StatusMark = std::function<ReviewMarker::Mark(const QString& from, const QString& to,
                                                        const QString& nothingTicked)>;

    ReviewListScreen(const QString& title, const QString& noDataText,
                     toolkit::ListView::RendererFactory rows, QWidget* parent = nullptr);

    PagedListController* paging() const { return m_body->paging(); }
    ReviewMarker* marks() const { return m_body->marks(); }
    DateWindowBar* windowBar() const { return m_window; }
    toolkit::ListView* list() const { return m_body->list(); }
    bool showAll() const;

    // The items of `groups`, in order: all of them when `status` is empty, else the ticked
    // ones in that status.
    static QVariantList tickedItems(const QVariantList& groups, const QString& itemsField,
                                    const QString& status = {});
    // The page of an answer that holds its rows in Result.RecentData.
    static PagedListController::Page recentDataPage(const QVariant& result);

protected:
    // The list call: the page record is a PaginationParam of the page and 10 rows.
    void setQuery(strandkit::DelegateInvoker::Operation operation, QueryArguments arguments);
    // The arguments of the dated lists: the hospital key, the window's start and end,
    // `between`, the show-all flag twice and the page.
    QueryArguments windowArguments(const QVariantList& between = {});
    // The mark and unmark buttons' marks.
    void setMarks(ReviewMarker::Mark mark, ReviewMarker::Mark unmark);
    // Mark moves `open` items to `done`, unmark moves them back; each reloads page 1 once the
    // server accepts.
    void setStatusMarks(const StatusMark& markAs, const QString& open, const QString& done,
                        const QString& nothingToMark, const QString& nothingToUnmark);
    // The captions of the toggle (off, on) and of the two mark buttons.
    void setCaptions(const QString& show, const QString& hide, const QString& mark,
                     const QString& unmark);
    // Whether coming back to the screen reloads page 1 (while the list holds rows).
    void setReloadOnReturn(bool reload) { m_reloadOnReturn = reload; }
    void activate() override;

private:
    ReviewListBody* m_body;
    DateWindowBar* m_window;
    ShowSwitch* m_btShow;
    bool m_started = false;
    bool m_reloadOnReturn = false;
};
