#pragma once

#include "helper/viewerbase/FilterScreen.h"

// "Choose Doctors" for the list that opens it; confirmed ticks are kept in
// selectedDoctorSendSurvey.
class FilterDoctorSendSurvey : public FilterScreen {
    Q_OBJECT

public:
    explicit FilterDoctorSendSurvey(QWidget* parent = nullptr);
};
