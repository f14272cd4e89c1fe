#pragma once

#include "helper/viewerbase/FilterScreen.h"

// "Choose Doctors": whose appointments the daily-overview lists show. Confirming stores each
// doctor's tick under the doctor's name in selectedDoctorAppointmentBouncedEmail (the
// bounced-e-mail list's saved choice) and hands back the edited copy.
class FilterDoctorWithBouncedEmail : public FilterScreen {
    Q_OBJECT

public:
    explicit FilterDoctorWithBouncedEmail(QWidget* parent = nullptr);
};
