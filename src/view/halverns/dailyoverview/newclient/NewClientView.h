#pragma once

#include "helper/viewerbase/HandledCalls.h"
#include "view/halverns/dailyoverview/DatedAppointmentList.h"

// "New Client With Appointment": the hospital's new clients with appointments in the range,
// each with a button that sends them the login of the hospital's web site after a
// confirmation.
class NewClientView : public DatedAppointmentList {
    Q_OBJECT

public:
    explicit NewClientView(QWidget* parent = nullptr);

    // The access record of a row: its ids, names, login and key; the rest unset.
    static QVariant accessRecord(const QVariant& row);

private:
    void askToSend(const QVariant& row);
    // The one call that sends a client the web-site access.
    void sendAccess(const QVariant& row);

    HandledCalls m_calls;
};
