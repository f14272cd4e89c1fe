/*
 * Sets up the tasks category screen. The constructor gives the base class the pairs of category
 * key and screen name, while descriptors() reads the categories from the desktop settings.
 */
#include "view/apptools/tasks/TasksView.h"

#include "model/ModelLocator.h"

TasksView::TasksView(QWidget* parent)
    : AppToolsCategoryView(parent) {
    setTitle(tr("Tasks"));
    setScreens(
        {{QStringLiteral("appointmentemails"), QStringLiteral("ApptWithoutEmailView")},
         {QStringLiteral("appointmentsbounce"), QStringLiteral("ApptWithBounceEmail")},
         {QStringLiteral("appointmentschedule"), QStringLiteral("ApptNonSchedulePetOverdueView")},
         {QStringLiteral("appointmentphotos"), QStringLiteral("ApptWithoutPotosView")},
         {QStringLiteral("appointmentnewclient"), QStringLiteral("NewClientView")},
         {QStringLiteral("unassociatedlab"), QStringLiteral("UnassociatedLabworkView")}});
}

QVariantList TasksView::descriptors() const {
    // The model is read anew on each call, and a null one gives an empty list.
    const ConfigurationDesktopModel* desktop = model()->CONFIGURATION_DESKTOP();
    return desktop ? desktop->taskAppointmentTools() : QVariantList();
}
