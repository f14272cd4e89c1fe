#pragma once

#include "view/halverns/dailyoverview/DailyAppointmentRow.h"

// An appointment whose owner has other pets overdue, with the arrow to them.
class ApptNonSchedulePetOverdueItemRenderer : public DailyAppointmentRow {
public:
    explicit ApptNonSchedulePetOverdueItemRenderer(QWidget* parent = nullptr)
        : DailyAppointmentRow(DailyAppointmentRow::Arrow, parent) {}
};
