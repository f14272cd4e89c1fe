/*
 * Gives the shared invitation list its review settings; the selectedDoctorSendReview name must
 * match the one FilterDoctorSendReview uses, or chosen doctors would not reach the list.
 */
#include "view/halverns/dailyoverview/sendReview/SendReviewView.h"

#include "helper/CodeWords.h"

SendReviewView::SendReviewView(QWidget* parent)
    : PostVisitInvitationList(
          {CodeWords::appointmentTool(QStringLiteral("sendreview")), QStringLiteral("sendReview"),
           QStringLiteral("selectedDoctorSendReview"), QStringLiteral("FilterDoctorSendReview"),
           QStringLiteral("Review"), false},
          parent) {}
