/*
 * Sets up a choice screen for doctors alone, under the storage key that
 * ApptWithoutEmailView::setup also names.
 */
#include "view/halverns/dailyoverview/apptwithoutemail/FilterDoctorWithoutEmail.h"

FilterDoctorWithoutEmail::FilterDoctorWithoutEmail(QWidget* parent)
    : FilterScreen(parent) {
    setTitle(tr("Choose Doctors"));
    addKind(QStringLiteral("doctors"), QStringLiteral("doctor"), tr("Doctors"),
            QStringLiteral("selectedDoctorAppointmentWithoutEmail"));
}
