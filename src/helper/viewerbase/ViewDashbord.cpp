#include "helper/viewerbase/ViewDashbord.h"

#include "toolkit/Events.h"

ViewDashbord::ViewDashbord(QWidget* parent)
    : MenuScreen(parent) {
    addMenuItem(QStringLiteral("selectHospitalItem"), tr("Switch Hospital"),
                [this] { selectOtherHospital_clicked(); });
    addMenuItem(QStringLiteral("searchItem"), tr("Search"), [this] { search_click(); });
    addMenuItem(QStringLiteral("addTaskItem"), tr("Add Task"), [this] { addTask_Handler(true); });
    addMenuItem(QStringLiteral("addNoteItem"), tr("Add Note"), [this] { addNotes_Handler(); });
    addMenuItem(QStringLiteral("sendSurveyItem"), tr("Send Survey"),
                [this] { sendSurvey_Handler(); });
    addMenuItem(QStringLiteral("aboutItem"), tr("About"), [this] { onCLickedAbout(); });
    addMenuItem(QStringLiteral("logoutItem"), tr("Log Out"), [this] { logOutClickHandler(); });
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
