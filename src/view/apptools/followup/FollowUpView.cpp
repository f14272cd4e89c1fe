/*
 * Pairs the two follow-up category keys with their screen names and takes the categories from the
 * desktop settings, or an empty list while there are no such settings.
 */
#include "view/apptools/followup/FollowUpView.h"

#include "model/ModelLocator.h"

FollowUpView::FollowUpView(QWidget* parent)
    : AppToolsCategoryView(parent) {
    setTitle(tr("Follow Up"));
    setScreens({{QStringLiteral("sendsurvey"), QStringLiteral("SendSurveyView")},
                {QStringLiteral("sendreview"), QStringLiteral("SendReviewView")}});
}

QVariantList FollowUpView::descriptors() const {
    const ConfigurationDesktopModel* desktop = model()->CONFIGURATION_DESKTOP();
    return desktop ? desktop->followupAppointmentTools() : QVariantList();
}
