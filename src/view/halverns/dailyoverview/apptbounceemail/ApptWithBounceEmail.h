#pragma once

#include "view/halverns/dailyoverview/AppointmentReviewList.h"

// "Appointment with Bounced Email": the coming appointments of clients whose e-mail address
// bounced.
class ApptWithBounceEmail : public AppointmentReviewList {
    Q_OBJECT

public:
    explicit ApptWithBounceEmail(QWidget* parent = nullptr);
};
