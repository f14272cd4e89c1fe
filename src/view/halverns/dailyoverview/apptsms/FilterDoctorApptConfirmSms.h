#pragma once

#include "helper/viewerbase/FilterScreen.h"

// "Choose Doctors" for the list that opens it; confirmed ticks are kept in
// selectedDoctorAppointmentConfirmSMS.
class FilterDoctorApptConfirmSms : public FilterScreen {
    Q_OBJECT

public:
    explicit FilterDoctorApptConfirmSms(QWidget* parent = nullptr);
};
