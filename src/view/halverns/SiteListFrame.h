#pragma once

#include "helper/viewerbase/DateWindowBar.h"
#include "helper/viewerbase/PagedListController.h"
#include "helper/viewerbase/ReviewMarker.h"
#include "helper/viewerbase/ViewBase.h"
#include "view/halverns/SiteRecordRow.h"

class QLabel;
class QLineEdit;
class QPushButton;
namespace toolkit {
class ListView;
}

// The frame of the web-site maintenance lists (client access, logins, clean-up, postcards,
// addresses): a back button, optional search field, date window and show switch, the paged
// rows, the mark bar and the record links. A list names its page call, its marks, its rows
// and the detail its rows open.
//
// The rows and the paging live in the shared PagedListController, so a failed page ends the
// busy state, says what failed and offers "Try again", and an answer to a superseded request
// never lands. Marks run through the ReviewMarker with the list's hospital guard: rows of
// another hospital are never marked, and a mark the server refuses keeps rows and ticks.
class SiteListFrame : public ViewBase {
    Q_OBJECT

public:
    struct Setup {
        QString title;
        SiteRowStyle rows;
        int pageSize = 10;
        // Kept while other screens cover it (rows, ticks, page and switches stay); otherwise
        // the list is built anew on return and loads page 1.
        bool keptAlive = true;
        // The view menu of the common base; the plain detail lists have none.
        bool viewMenu = true;
        // The application's busy strip while a page is out, besides the loading row.
        bool busyStrip = false;
        // Rows arrive with this field cleared (the tick field of rows that come unticked).
        bool untickOnArrival = false;
        // The show switch: its captions in either position and where it starts.
        bool hasSwitch = false;
        QString switchOnText;
        QString switchOffText;
        bool switchStartsOn = false;
        // A search field with its button.
        bool hasSearch = false;
        // A date window of today + startDays .. today + endDays.
        bool hasDates = false;
        int startDays = 0;
        int endDays = 0;
        QString failureText;
        QString noDataText;
        // The screen a row opens with its own record: through the arrow's event, or a tap
        // anywhere on the row.
        QString detailScreen;
        bool rowTapOpensDetail = false;
    };

    // What a page call sees of the list's controls.
    struct Query {
        bool switchOn = false;
        QString search;
        DateWindow window;
    };
    using PageArguments = std::function<QVariantList(const QVariant& paging, const Query& query)>;
    // A mark's arguments for the ticked rows and the flag it sends (true: mark).
    using MarkArguments = std::function<QVariantList(const QVariantList& rows, bool flag)>;

    explicit SiteListFrame(Setup setup, QWidget* parent = nullptr);

    PagedListController* paging() const { return m_paging; }
    ReviewMarker* marks() const { return m_marks; }
    toolkit::ListView* list() const { return m_list; }
    DateWindowBar* windowBar() const { return m_window; }
    QLineEdit* searchField() const { return m_txtSearch; }
    bool switchOn() const { return m_switchOn; }
    Query query() const;

protected:
    void setPageQuery(strandkit::DelegateInvoker::Operation operation, PageArguments arguments);
    // The mark button (and the take-back button when `withTakeBack`); an accepted mark
    // reloads page 1 and then runs `afterAccepted`.
    void setMarkCall(strandkit::DelegateInvoker::Operation operation, MarkArguments arguments,
                     const QString& markText, const QString& takeBackText, bool withTakeBack,
                     std::function<void()> afterAccepted = {});
    // Page 1 of the current query.
    void reloadPageOne();
    void creationComplete() override;

private:
    void openDetail(const QVariant& row);

    Setup m_setup;
    toolkit::ListView* m_list;
    QPushButton* m_btnSwitch = nullptr;
    QLineEdit* m_txtSearch = nullptr;
    DateWindowBar* m_window = nullptr;
    QWidget* m_loading;
    QLabel* m_noData;
    QWidget* m_markBar;
    QPushButton* m_btnMark;
    QPushButton* m_btnTakeBack;
    PagedListController* m_paging;
    ReviewMarker* m_marks;
    bool m_switchOn = false;
};
