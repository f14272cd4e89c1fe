#pragma once

#include "view/halverns/dailyoverview/DailyAppointmentRow.h"

// An appointment of a client whose e-mail address bounced.
class ApptWithBouncedEmailRenderer : public DailyAppointmentRow {
public:
    explicit ApptWithBouncedEmailRenderer(QWidget* parent = nullptr)
        : DailyAppointmentRow(DailyAppointmentRow::Plain, parent) {}
};
