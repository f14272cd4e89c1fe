/*
 * Offers the doctors as the one kind of choice, under the key that ConfirmedAppointmentView names
 * too.
 */
#include "view/halverns/dailyoverview/confirmedappointment/FilterDoctorConfirmedAppt.h"

FilterDoctorConfirmedAppt::FilterDoctorConfirmedAppt(QWidget* parent)
    : FilterScreen(parent) {
    setTitle(tr("Choose Doctors"));
    addKind(QStringLiteral("doctors"), QStringLiteral("doctor"), tr("Doctors"),
            QStringLiteral("selectedDoctorConfirmedAppt"));
}
