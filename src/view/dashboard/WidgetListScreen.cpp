/*
 * Puts a paged list on a screen together with its loading, empty and retry views. The constructor
 * wires the paging controller to them but loads nothing, which leaves a subclass time to set its
 * query and add bars. creationComplete() then starts the first load through firstLoad().
 */
#include "view/dashboard/WidgetListScreen.h"

#include "helper/viewerbase/RecordLinks.h"
#include "view/components/LoadingView.h"
#include "view/components/PullRefreshGroup.h"

#include <QLabel>
#include <QVBoxLayout>

WidgetListScreen::WidgetListScreen(const QString& title, const QString& noDataText,
                                   toolkit::ListView::RendererFactory rows, QWidget* parent)
    : ViewBase(parent)
    , m_list(new toolkit::ListView(this))
    , m_noData(new QLabel(noDataText, this))
    , m_column(new QVBoxLayout(this)) {
    setTitle(title);
    m_list->setObjectName(QStringLiteral("list"));
    m_list->setItemRendererFactory(std::move(rows));
    auto* loading = new LoadingView(this);
    loading->setObjectName(QStringLiteral("loadingView"));
    m_noData->setObjectName(QStringLiteral("noData"));
    m_noData->setAlignment(Qt::AlignCenter);
    m_noData->setWordWrap(true);

    // Needs the list, and must exist before its retry button is placed in the column below.
    m_paging = new PagedListController(this, m_list);
    m_paging->useStates(loading, m_noData);
    m_paging->followHospital();
    RecordLinks::attach(this, m_list);

    m_column->addWidget(loading);
    m_column->addWidget(m_list, 1);
    m_column->addWidget(m_noData, 1);
    m_column->addWidget(m_paging->retryButton());
    setCurrentState(PagedListController::LOADING);
}

// The first call wins: once a header exists, later calls change nothing, even with another
// `reload`. An empty `reload` ties the header to the paging controller.
void WidgetListScreen::enablePullRefresh(std::function<void()> reload) {
    if (m_pull)
        return;
    if (!reload) {
        m_pull = PullRefreshGroup::attachTo(m_paging);
        return;
    }
    m_pull = new PullRefreshGroup(m_list);
    m_pull->attach(m_list, std::move(reload));
}

void WidgetListScreen::addAboveList(QWidget* widget) {
    // Inserted at the top, so of two widgets the one added last stands highest.
    m_column->insertWidget(0, widget);
}

void WidgetListScreen::firstLoad() {
    m_paging->refreshFromServer();
}

void WidgetListScreen::creationComplete() {
    ViewBase::creationComplete();
    // Called here and not in the constructor, where a subclass's override would not be reached.
    firstLoad();
}
