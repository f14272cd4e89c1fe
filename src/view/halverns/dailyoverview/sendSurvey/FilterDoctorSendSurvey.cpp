/*
 * Offers doctors as its one kind of filter, with the ticks kept under a name of their own,
 * selectedDoctorSendSurvey.
 */
#include "view/halverns/dailyoverview/sendSurvey/FilterDoctorSendSurvey.h"

FilterDoctorSendSurvey::FilterDoctorSendSurvey(QWidget* parent)
    : FilterScreen(parent) {
    setTitle(tr("Choose Doctors"));
    addKind(QStringLiteral("doctors"), QStringLiteral("doctor"), tr("Doctors"),
            QStringLiteral("selectedDoctorSendSurvey"));
}
