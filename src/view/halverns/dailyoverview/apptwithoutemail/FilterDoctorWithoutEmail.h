#pragma once

#include "helper/viewerbase/FilterScreen.h"

// "Choose Doctors": whose appointments the daily-overview lists show. Confirming stores each
// doctor's tick under the doctor's name in selectedDoctorAppointmentWithoutEmail (the
// without-e-mail list's saved choice) and hands back the edited copy.
class FilterDoctorWithoutEmail : public FilterScreen {
    Q_OBJECT

public:
    explicit FilterDoctorWithoutEmail(QWidget* parent = nullptr);
};
