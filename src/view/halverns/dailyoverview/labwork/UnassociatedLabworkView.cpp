/*
 * Sets up the list of lab results without a patient by giving its base class a query, a page
 * reader and two marks. The converter turns each answer into rows, and UnassociatedLabRenderer
 * draws them. A row's arrow raises selectedDetail, which openDetail() turns into the screen for a
 * group or for a test; UnassociatedListLabworkView calls the same function for its own rows.
 */
#include "view/halverns/dailyoverview/labwork/UnassociatedLabworkView.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/CodeWords.h"
#include "helper/converter/LabworkConverter.h"
#include "helper/viewerbase/DateWindowBar.h"
#include "model/ModelLocator.h"
#include "platform/amf/Record.h"
#include "toolkit/Event.h"
#include "toolkit/Events.h"
#include "view/halverns/dailyoverview/labwork/LabArchiveMarks.h"
#include "view/halverns/dailyoverview/labwork/UnassociatedLabRenderer.h"

UnassociatedLabworkView::UnassociatedLabworkView(QWidget* parent)
    : ReviewListScreen(
          CodeWords::appointmentTool(QStringLiteral("unassociatedlab")),
          tr("No unassociated lab results."), [] { return new UnassociatedLabRenderer; }, parent) {
    // A fixed period: no date window.
    windowBar()->hide();
    setCaptions(tr("Show Archived"), tr("Hide Archived"), tr("Archive"), tr("Unarchive"));
    setQuery(bindOperation(ServiceLocator::getInstance()->vevadiZervices,
                           &VevadizService::GetTestByUnassociatedPet),
             [this](const DateWindow&, bool showAll, const QVariant& page) {
                 // The date window is ignored, since the period is the constant Days. The switch
                 // fills two arguments: with it on, the list is the hospital key, 10, true, true
                 // and the page.
                 return QVariantList{model()->HOSPITAL_KEY(), Days, showAll, showAll, page};
             });
    paging()->setPageReader([](const QVariant& result) {
        return PagedListController::readPage(LabworkConverter::generateUnAssociatedLab(result));
    });
    paging()->setFailureText(tr("Loading the unassociated lab results"));
    PagedListController* list = paging();
    setMarks(LabArchiveMarks::mark(true, [list] { list->reload(); }),
             LabArchiveMarks::mark(false, [list] { list->reload(); }));
    toolkit::Events::listen(this->list(), QStringLiteral("selectedDetail"),
                            [this](toolkit::Event& event) {
                                event.stopPropagation();
                                openDetail(this, event.data);
                            });
}

void UnassociatedLabworkView::openDetail(MenuScreen* screen, const QVariant& row) {
    // A Test field marks a group. UnassociatedLabIetmRenderer makes the same check to choose the
    // row's shape, so the two must change together.
    if (Record::from(row).contains(QStringLiteral("Test")))
        screen->openScreen(QStringLiteral("UnassociatedListLabworkView"), row);
    else
        screen->openScreen(QStringLiteral("UnassociatedLabDetail"), row);
}
