/*
 * Offers doctors as its one kind of filter, kept under the selectedDoctorSendReview name that
 * SendReviewView passes to its list.
 */
#include "view/halverns/dailyoverview/sendReview/FilterDoctorSendReview.h"

FilterDoctorSendReview::FilterDoctorSendReview(QWidget* parent)
    : FilterScreen(parent) {
    setTitle(tr("Choose Doctors"));
    addKind(QStringLiteral("doctors"), QStringLiteral("doctor"), tr("Doctors"),
            QStringLiteral("selectedDoctorSendReview"));
}
