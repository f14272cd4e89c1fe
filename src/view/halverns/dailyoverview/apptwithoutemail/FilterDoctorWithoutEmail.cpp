#include "view/halverns/dailyoverview/apptwithoutemail/FilterDoctorWithoutEmail.h"

FilterDoctorWithoutEmail::FilterDoctorWithoutEmail(QWidget* parent)
    : FilterScreen(parent) {
    setTitle(QStringLiteral("Choose Doctors"));
    addKind(QStringLiteral("doctors"), QStringLiteral("doctor"), tr("Doctors"),
            QStringLiteral("selectedDoctorAppointmentWithoutEmail"));
}
