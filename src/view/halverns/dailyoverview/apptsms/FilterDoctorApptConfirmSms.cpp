/*
 * Sets up a choice screen for doctors alone, under the storage key that ApptConfirmBySms also
 * names.
 */
#include "view/halverns/dailyoverview/apptsms/FilterDoctorApptConfirmSms.h"

FilterDoctorApptConfirmSms::FilterDoctorApptConfirmSms(QWidget* parent)
    : FilterScreen(parent) {
    setTitle(tr("Choose Doctors"));
    addKind(QStringLiteral("doctors"), QStringLiteral("doctor"), tr("Doctors"),
            QStringLiteral("selectedDoctorAppointmentConfirmSMS"));
}
