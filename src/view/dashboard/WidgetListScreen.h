#pragma once

#include "helper/viewerbase/PagedListController.h"
#include "helper/viewerbase/ViewBase.h"
#include "toolkit/ListView.h"

#include <functional>

class PullRefreshGroup;
class QLabel;
class QVBoxLayout;

// The dashboard's widget lists: a paged list of the member's records with a loading strip,
// a no-data notice and "Try again", whose rows open the client and patient records. The
// first show empties the list's cache id (when it has one) and loads page 1 from the server.
class WidgetListScreen : public ViewBase {
    Q_OBJECT

public:
    WidgetListScreen(const QString& title, const QString& noDataText,
                     toolkit::ListView::RendererFactory rows, QWidget* parent = nullptr);

    PagedListController* paging() const { return m_paging; }
    toolkit::ListView* list() const { return m_list; }
    // The pull-to-refresh header, for the lists that have one.
    PullRefreshGroup* pullRefresh() const { return m_pull; }

protected:
    // A pull past the header reloads page 1 from the server, or does `reload` instead.
    void enablePullRefresh(std::function<void()> reload = {});
    // A bar above the list (a date window).
    void addAboveList(QWidget* widget);
    // The first show's load; page 1 from the server unless a screen says otherwise.
    virtual void firstLoad();
    void creationComplete() override;

private:
    toolkit::ListView* m_list;
    QLabel* m_noData;
    QVBoxLayout* m_column;
    PagedListController* m_paging;
    PullRefreshGroup* m_pull = nullptr;
};
