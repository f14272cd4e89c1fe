#include "view/halverns/dailyoverview/sendSurvey/SendSurveyView.h"

SendSurveyView::SendSurveyView(QWidget* parent)
    : PostVisitInvitationList({QStringLiteral("Send Survey"), QStringLiteral("sendSurvey"),
                               QStringLiteral("selectedDoctorSendSurvey"),
                               QStringLiteral("FilterDoctorSendSurvey"), QStringLiteral("Survey"),
                               true},
                              parent) {}
