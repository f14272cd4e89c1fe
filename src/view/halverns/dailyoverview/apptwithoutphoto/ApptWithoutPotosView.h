#pragma once

#include "view/halverns/dailyoverview/DatedAppointmentList.h"

// "Appt Without Photo's in Halverns": the appointments in the range of patients without a
// photo on the web site; a row's upload button opens the photo screens for its patient.
class ApptWithoutPotosView : public DatedAppointmentList {
    Q_OBJECT

public:
    explicit ApptWithoutPotosView(QWidget* parent = nullptr);
};
