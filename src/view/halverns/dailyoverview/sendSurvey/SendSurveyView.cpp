/*
 * Sets up the shared post-visit appointment list with the survey's own keys and caption, adding no
 * behaviour of its own.
 */
#include "view/halverns/dailyoverview/sendSurvey/SendSurveyView.h"

#include "helper/CodeWords.h"

SendSurveyView::SendSurveyView(QWidget* parent)
    : PostVisitInvitationList(
          {CodeWords::appointmentTool(QStringLiteral("sendsurvey")), QStringLiteral("sendSurvey"),
           QStringLiteral("selectedDoctorSendSurvey"), QStringLiteral("FilterDoctorSendSurvey"),
           QStringLiteral("Survey"), true},
          parent) {}
