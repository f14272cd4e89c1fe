#pragma once

#include "view/halverns/dailyoverview/AppointmentReviewList.h"

// "Appt Without Email": the coming appointments of clients without an e-mail address, with
// the owner's phone to call.
class ApptWithoutEmailView : public AppointmentReviewList {
    Q_OBJECT

public:
    explicit ApptWithoutEmailView(QWidget* parent = nullptr);
    static Setup setup();
};
