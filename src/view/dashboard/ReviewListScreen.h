#pragma once

#include "helper/viewerbase/PagedListController.h"
#include "helper/viewerbase/ReviewMarker.h"
#include "helper/viewerbase/ViewBase.h"
#include "toolkit/ListView.h"

struct DateWindow;
class DateWindowBar;
class QLabel;
class QPushButton;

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

    ReviewListScreen(const QString& title, const QString& noDataText,
                     toolkit::ListView::RendererFactory rows, QWidget* parent = nullptr);

    PagedListController* paging() const { return m_paging; }
    ReviewMarker* marks() const { return m_marks; }
    DateWindowBar* windowBar() const { return m_window; }
    toolkit::ListView* list() const { return m_list; }
    bool showAll() const { return m_showAll; }

    // The items of `groups`, in order: all of them when `status` is empty, else the ticked
    // ones in that status.
    static QVariantList tickedItems(const QVariantList& groups, const QString& itemsField,
                                    const QString& status = {});

protected:
    // The list call: the page record is a PaginationParam of the page and 10 rows.
    void setQuery(strandkit::DelegateInvoker::Operation operation, QueryArguments arguments);
    // The mark and unmark buttons' marks.
    void setMarks(ReviewMarker::Mark mark, ReviewMarker::Mark unmark);
    // The captions of the toggle (off, on) and of the two mark buttons.
    void setCaptions(const QString& show, const QString& hide, const QString& mark,
                     const QString& unmark);
    // Whether coming back to the screen reloads page 1 (while the list holds rows).
    void setReloadOnReturn(bool reload) { m_reloadOnReturn = reload; }
    void activate() override;

private:
    toolkit::ListView* m_list;
    DateWindowBar* m_window;
    QPushButton* m_btShow;
    QLabel* m_noData;
    QWidget* m_loading;
    QWidget* m_btContainer;
    QPushButton* m_btnMark;
    QPushButton* m_btnUnmark;
    PagedListController* m_paging;
    ReviewMarker* m_marks;
    bool m_showAll = false;
    bool m_started = false;
    bool m_reloadOnReturn = false;
    QString m_showText;
    QString m_hideText;
};
