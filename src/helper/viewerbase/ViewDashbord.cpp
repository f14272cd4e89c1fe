/*
 * Sets up the detail's view menu and turns four review handlers into toolkit events dispatched on
 * the screen, which listeners tell apart by type name.
 */
#include "helper/viewerbase/ViewDashbord.h"

#include "toolkit/Events.h"

ViewDashbord::ViewDashbord(QWidget* parent)
    : MenuScreen(parent) {
    // The empty handler stands in the review slot, which leaves the menu without that item.
    addStandardItems({true, [this] { sendSurvey_Handler(); }, {}, [this] { onCLickedAbout(); }});
}

void ViewDashbord::markAsReviewHandler() {
    dispatchPlain(QStringLiteral("markAsReviewed"));
}
void ViewDashbord::unMarkReviewHandler() {
    dispatchPlain(QStringLiteral("unMarkReviewed"));
}
void ViewDashbord::onHideReviewHandler() {
    dispatchPlain(QStringLiteral("onHideReviewed"));
}
void ViewDashbord::onShowReviewHandler() {
    dispatchPlain(QStringLiteral("onShowReviewed"));
}

void ViewDashbord::dispatchPlain(const QString& type) {
    toolkit::Event event(type);
    toolkit::Events::dispatch(this, event);
}
