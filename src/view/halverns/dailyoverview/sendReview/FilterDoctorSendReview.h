#pragma once

#include "helper/viewerbase/FilterScreen.h"

// "Choose Doctors" for the list that opens it; confirmed ticks are kept in
// selectedDoctorSendReview.
class FilterDoctorSendReview : public FilterScreen {
    Q_OBJECT

public:
    explicit FilterDoctorSendReview(QWidget* parent = nullptr);
};
