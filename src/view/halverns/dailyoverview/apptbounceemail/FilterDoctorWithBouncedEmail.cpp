/*
 * Sets up the doctor filter in its constructor, under the same saved-choice key that
 * ApptWithBounceEmail passes to its list.
 */
#include "view/halverns/dailyoverview/apptbounceemail/FilterDoctorWithBouncedEmail.h"

FilterDoctorWithBouncedEmail::FilterDoctorWithBouncedEmail(QWidget* parent)
    : FilterScreen(parent) {
    setTitle(tr("Choose Doctors"));
    addKind(QStringLiteral("doctors"), QStringLiteral("doctor"), tr("Doctors"),
            QStringLiteral("selectedDoctorAppointmentBouncedEmail"));
}
