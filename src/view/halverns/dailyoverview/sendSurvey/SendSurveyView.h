#pragma once

#include "view/halverns/dailyoverview/PostVisitInvitationList.h"

// "Send Survey": the last days' appointments, each client to invite to a survey.
class SendSurveyView : public PostVisitInvitationList {
    Q_OBJECT

public:
    explicit SendSurveyView(QWidget* parent = nullptr);
};
