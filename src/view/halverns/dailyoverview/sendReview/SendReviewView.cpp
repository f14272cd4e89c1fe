#include "view/halverns/dailyoverview/sendReview/SendReviewView.h"

SendReviewView::SendReviewView(QWidget* parent)
    : PostVisitInvitationList({QStringLiteral("Send Review"), QStringLiteral("sendReview"),
                               QStringLiteral("selectedDoctorSendReview"),
                               QStringLiteral("FilterDoctorSendReview"), QStringLiteral("Review"),
                               false},
                              parent) {}
