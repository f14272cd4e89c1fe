/*
 * Adapts a List description to SiteListFrame: setupOf turns it into the frame's setup, then the
 * constructor installs the load and the review call.
 */
#include "view/halverns/CleanUpReviewList.h"

#include "model/ModelLocator.h"

CleanUpReviewList::CleanUpReviewList(List list, QWidget* parent)
    : SiteListFrame(setupOf(list), parent) {
    setPageQuery(list.load,
                 [arguments = list.loadArguments](const QVariant& paging, const Query& query) {
                     // Of the query, only the switch state is passed on; the frame's search text
                     // and dates aren't used.
                     return arguments(paging, query.switchOn);
                 });
    setMarkCall(
        list.review,
        [](const QVariantList& rows, bool flag) {
            return QVariantList{ReviewMarker::idsOf(rows, QStringLiteral("Id")), flag,
                                ModelLocator::getInstance()->HOSPITAL_KEY()};
        },
        tr("Mark Reviewed"), tr("Unmark Reviewed"), list.takesBack);
}

QVariant CleanUpReviewList::hospital() {
    return ModelLocator::getInstance()->HOSPITAL_KEY();
}

SiteListFrame::Setup CleanUpReviewList::setupOf(const List& list) {
    Setup setup;
    setup.title = list.title;
    setup.keptAlive = list.keptAlive;
    setup.hasSwitch = true;
    // On means that all rows are shown, so the on text names the way back to the pending ones.
    setup.switchOnText = tr("Show Pending");
    setup.switchOffText = tr("Show All");
    setup.failureText = tr("Loading the list");
    setup.rows.tickField = QStringLiteral("Selected");
    setup.rows.lines = list.lines;
    return setup;
}
