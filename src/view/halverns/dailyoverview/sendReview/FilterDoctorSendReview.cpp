#include "view/halverns/dailyoverview/sendReview/FilterDoctorSendReview.h"

FilterDoctorSendReview::FilterDoctorSendReview(QWidget* parent)
    : FilterScreen(parent) {
    setTitle(QStringLiteral("Choose Doctors"));
    addKind(QStringLiteral("doctors"), QStringLiteral("doctor"), tr("Doctors"),
            QStringLiteral("selectedDoctorSendReview"));
}
