/*
 * Builds a list screen whose page requests carry the date range standing in the window bar at that
 * moment. The constructor wires the list, the loading and empty views, the retry button, pull to
 * refresh and the window bar to one paging controller, and reloads go through it. creationComplete
 * then starts the first load.
 */
#include "view/halverns/dailyoverview/DatedAppointmentList.h"

#include "helper/viewerbase/DateWindowBar.h"
#include "helper/viewerbase/PagedListController.h"
#include "helper/viewerbase/RecordLinks.h"
#include "view/components/LoadingView.h"
#include "view/components/PullRefreshGroup.h"
#include "vo/halverns/PaginationVo.h"

#include <QLabel>
#include <QVBoxLayout>

DatedAppointmentList::DatedAppointmentList(const QString& title,
                                           strandkit::DelegateInvoker::Operation operation,
                                           toolkit::ListView::RendererFactory rows, QWidget* parent)
    : ViewBase(parent)
    , m_list(new toolkit::ListView(this))
    , m_window(new DateWindowBar(this)) {
    setTitle(title);
    m_list->setObjectName(QStringLiteral("list"));
    m_list->setItemRendererFactory(std::move(rows));
    auto* loading = new LoadingView(this);
    loading->setObjectName(QStringLiteral("loadingView"));
    auto* noData = new QLabel(tr("No appointments."), this);
    noData->setObjectName(QStringLiteral("noData"));
    noData->setAlignment(Qt::AlignCenter);
    m_window->setDefaultSpan(-5, 0);

    m_paging = new PagedListController(this, m_list);
    // Captures this rather than a window value, so a page asked for after the user picks other
    // dates is sent with the new from and to.
    m_paging->setOperation(std::move(operation), [this](int page, int size) {
        PaginationVo paging;
        paging.PageIndex = page;
        paging.PageSize = size;
        const DateWindow window = m_window->window();
        return QVariantList{QVariant::fromValue(paging), window.startText(), window.endText()};
    });
    m_paging->useStates(loading, noData);
    m_paging->setFailureText(tr("Loading the appointments"));
    PullRefreshGroup::attachTo(m_paging);
    m_paging->followHospital();
    RecordLinks::attach(this, m_list);
    connect(m_window, &DateWindowBar::windowChosen, m_paging, &PagedListController::reload);

    auto* column = new QVBoxLayout(this);
    column->addWidget(m_window);
    column->addWidget(loading);
    column->addWidget(m_list, 1);
    column->addWidget(noData, 1);
    column->addWidget(m_paging->retryButton());
    setCurrentState(PagedListController::LOADING);
}

void DatedAppointmentList::creationComplete() {
    ViewBase::creationComplete();
    // The window goes first: the request arguments are built from m_window->window(), so the range
    // has to be in place before page 1 is asked for.
    m_window->apply();
    m_paging->reload();
}
