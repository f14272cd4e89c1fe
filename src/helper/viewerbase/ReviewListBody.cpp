/*
 * Builds the widgets of a review list and wires paging, marking and record links to the same list.
 * The marker works on the paging's own row collection and hospital guard, so a page that comes in
 * also changes what can be marked. The constructor connects everything, but the widgets have no
 * place in the screen until layOut() is called.
 */
#include "helper/viewerbase/ReviewListBody.h"

#include "helper/viewerbase/PagedListController.h"
#include "helper/viewerbase/RecordLinks.h"
#include "helper/viewerbase/ReviewMarker.h"
#include "toolkit/View.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ReviewListBody::ReviewListBody(toolkit::View* screen, toolkit::ListView::RendererFactory rows,
                               QWidget* loading, const QString& tickField)
    : QObject(screen)
    , m_list(new toolkit::ListView(screen))
    , m_loading(loading)
    , m_noData(new QLabel(screen))
    , m_markBar(new QWidget(screen))
    , m_btnMark(new QPushButton(m_markBar))
    , m_btnUnmark(new QPushButton(m_markBar))
    , m_paging(new PagedListController(screen, m_list)) {
    m_list->setObjectName(QStringLiteral("list"));
    m_list->setItemRendererFactory(std::move(rows));
    m_loading->setObjectName(QStringLiteral("loadingView"));
    m_noData->setObjectName(QStringLiteral("noData"));
    m_noData->setAlignment(Qt::AlignCenter);
    m_markBar->setObjectName(QStringLiteral("markBar"));
    m_btnMark->setObjectName(QStringLiteral("btnMark"));
    m_btnUnmark->setObjectName(QStringLiteral("btnUnmark"));
    // Both buttons are children of the bar, so hiding the bar hides them with it.
    auto* bar = new QHBoxLayout(m_markBar);
    bar->addWidget(m_btnMark);
    bar->addWidget(m_btnUnmark);

    m_paging->useStates(m_loading, m_noData);
    m_paging->followHospital();
    // Created in the body and not in the initialiser list, because it needs the rows of a finished
    // m_paging.
    m_marks = new ReviewMarker(screen, m_paging->rows(), m_markBar, tickField);
    m_marks->watch(m_list);
    m_marks->setGuard(m_paging->hospitalGuard());
    RecordLinks::attach(screen, m_list);
}

void ReviewListBody::layOut(QVBoxLayout* column, const QList<QWidget*>& belowRetry) {
    column->addWidget(m_loading);
    // The list and the no-data text both have stretch 1, so whichever is visible takes the spare
    // height.
    column->addWidget(m_list, 1);
    column->addWidget(m_noData, 1);
    column->addWidget(m_paging->retryButton());
    for (QWidget* widget : belowRetry)
        column->addWidget(widget);
    column->addWidget(m_markBar);
}

void ReviewListBody::reloadPageOne() {
    m_paging->reload();
    // Called directly as well, because a marker with setFollowsRows(false) ignores the collection
    // change of a reload.
    m_marks->refreshBar();
}
