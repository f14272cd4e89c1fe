#pragma once

#include "view/halverns/dailyoverview/AppointmentListFrame.h"

// "Confirmed Appointments": the appointments the clients confirmed, yesterday to tomorrow by
// default, to mark as reviewed. Rows have no action; the show-all switch shows the reviewed
// ones too.
class ConfirmedAppointmentView : public AppointmentListFrame {
    Q_OBJECT

public:
    explicit ConfirmedAppointmentView(QWidget* parent = nullptr);

protected:
    // Once the doctors are here, a show without an answer asks for nothing.
    void showWithoutAnswer() override;
};
