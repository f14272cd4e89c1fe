#pragma once

#include "helper/viewerbase/DateWindowBar.h"
#include "helper/viewerbase/PagedListController.h"
#include "helper/viewerbase/ReviewListBody.h"
#include "helper/viewerbase/ReviewMarker.h"
#include "helper/viewerbase/ViewBase.h"
#include "view/halverns/SiteRecordRow.h"

class QVBoxLayout;
class ShowSwitch;
class StartupWrapper;
class QLineEdit;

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

    PagedListController* paging() const { return m_body->paging(); }
    ReviewMarker* marks() const { return m_body->marks(); }
    toolkit::ListView* list() const { return m_body->list(); }
    DateWindowBar* windowBar() const { return m_window; }
    QLineEdit* searchField() const { return m_txtSearch; }
    bool switchOn() const;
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
    // Asks the site-administration counters again (after a change the badges count).
    void refreshCounters();
    // A widget above the list (a header of what the list belongs to).
    void addHeader(QWidget* header);
    void creationComplete() override;

private:
    void openDetail(const QVariant& row);

    Setup m_setup;
    ReviewListBody* m_body;
    ShowSwitch* m_btnSwitch = nullptr;
    QLineEdit* m_txtSearch = nullptr;
    DateWindowBar* m_window = nullptr;
    QVBoxLayout* m_column;
    StartupWrapper* m_counters = nullptr;
};
