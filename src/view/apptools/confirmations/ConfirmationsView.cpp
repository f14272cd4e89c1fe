/*
 * Sets up the confirmation category screen. The constructor hands the base class its title and the
 * pairs of category key and screen name, and descriptors() supplies the categories from the
 * desktop settings.
 */
#include "view/apptools/confirmations/ConfirmationsView.h"

#include "model/ModelLocator.h"

ConfirmationsView::ConfirmationsView(QWidget* parent)
    : AppToolsCategoryView(parent) {
    setTitle(tr("Confirmation"));
    setRowsCarryCount(true);
    setScreens(
        {{QStringLiteral("appointmentemailmsg"), QStringLiteral("ApptConfirmByEmailMsg")},
         {QStringLiteral("appointmentsms"), QStringLiteral("ApptConfirmBySms")},
         {QStringLiteral("appointmentconfirmbyemail"), QStringLiteral("ConfirmedAppointmentView")},
         {QStringLiteral("appointmentcall"), QStringLiteral("ApptConfirmByCall")}});
}

QVariantList ConfirmationsView::descriptors() const {
    // Without desktop settings the list is empty, so the model may be null here.
    const ConfigurationDesktopModel* desktop = model()->CONFIGURATION_DESKTOP();
    return desktop ? desktop->confirmationAppointmentTools() : QVariantList();
}
