#pragma once

#include "view/halverns/dailyoverview/PostVisitInvitationList.h"

// "Send Review": the last days' appointments, each client to invite to a review.
class SendReviewView : public PostVisitInvitationList {
    Q_OBJECT

public:
    explicit SendReviewView(QWidget* parent = nullptr);
};
