#pragma once

#include "helper/viewerbase/FilterScreen.h"

// "Choose Doctors" for the list that opens it; confirmed ticks are kept in
// selectedDoctorConfirmedAppt.
class FilterDoctorConfirmedAppt : public FilterScreen {
    Q_OBJECT

public:
    explicit FilterDoctorConfirmedAppt(QWidget* parent = nullptr);
};
