#pragma once

#include "view/record/petinfo/PatientSectionList.h"

// "Reminder": the patient's reminders, ten a page in the server's order; overdue ones in red,
// suspended ones marked. Built anew whenever it is shown again.
class ReminderView : public PatientSectionList {
    Q_OBJECT

public:
    explicit ReminderView(QWidget* parent = nullptr);
};
