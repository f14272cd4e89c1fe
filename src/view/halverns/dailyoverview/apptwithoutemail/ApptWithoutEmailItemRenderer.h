#pragma once

#include "view/halverns/dailyoverview/DailyAppointmentRow.h"

// An appointment of a client without an e-mail address, with the owner's phone.
class ApptWithoutEmailItemRenderer : public DailyAppointmentRow {
public:
    explicit ApptWithoutEmailItemRenderer(QWidget* parent = nullptr)
        : DailyAppointmentRow(DailyAppointmentRow::Phone, parent) {}
};
