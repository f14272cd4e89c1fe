/*
 * Builds the widgets shared by the list screens of a patient, stacks them in one column and hands
 * them to the pager. The column is installed as the screen's own layout, so the screen must not
 * have one already. The header gets its navigator in shown, not in the constructor, so shown has
 * to be called once the screen has one.
 */
#include "view/record/petinfo/PatientListParts.h"

#include "helper/viewerbase/PagedListController.h"
#include "platform/amf/Record.h"
#include "toolkit/View.h"
#include "toolkit/ViewNavigator.h"
#include "view/components/LoadingView.h"
#include "view/record/WidgetPetInfo.h"

#include <QLabel>
#include <QVBoxLayout>

PatientListParts::PatientListParts(toolkit::View* screen, const QString& noDataText,
                                   toolkit::ListView::RendererFactory rows, Busy busy,
                                   const QString& noDataState)
    : header(new WidgetPetInfo(screen))
    , list(new toolkit::ListView(screen))
    , noData(new QLabel(noDataText, screen))
    , paging(new PagedListController(screen, list))
    , column(new QVBoxLayout(screen)) {
    header->setObjectName(QStringLiteral("patientHeader"));
    list->setObjectName(QStringLiteral("list"));
    list->setItemRendererFactory(std::move(rows));
    noData->setObjectName(QStringLiteral("noData"));
    noData->setAlignment(Qt::AlignCenter);
    noData->setWordWrap(true);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(header);
    QWidget* loading = nullptr;
    if (busy == Busy::LoadingState) {
        loading = new LoadingView(screen);
        loading->setObjectName(QStringLiteral("loadingView"));
        column->addWidget(loading);
    } else {
        paging->useBusyStrip(true);
    }
    // With the busy strip `loading` is still null here, so the pager gets no loading widget.
    paging->useStates(loading, noData, noDataState);
    column->addWidget(list, 1);
    column->addWidget(noData, 1);
    column->addWidget(paging->retryButton());
    screen->setCurrentState(busy == Busy::LoadingState ? PagedListController::LOADING
                                                       : PagedListController::DEFAULT);
}

void PatientListParts::shown(toolkit::View* screen) {
    header->navigator = screen->navigator();
}

// Index 1 is the place right under the header, so a widget added later lands above an earlier one:
// adding A and then B gives header, B, A. With atEnd the order of the calls is kept, below the
// retry button.
void PatientListParts::add(QWidget* widget, bool atEnd) {
    if (atEnd)
        column->addWidget(widget);
    else
        column->insertWidget(1, widget);
}

QVariant PatientListParts::hospitalOf(const QVariant& data) {
    return Record::from(data).value(QStringLiteral("hospitalId"));
}

QVariant PatientListParts::petOf(const QVariant& data) {
    return Record::from(data).value(QStringLiteral("petId"));
}
