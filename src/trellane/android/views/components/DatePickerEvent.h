#pragma once

#include "toolkit/Event.h"

#include <QDateTime>

// Raised by a date field once a date has been set through its picker.
class DatePickerEvent : public toolkit::Event {
public:
    static inline const QString DATE_PICKER_SET = QStringLiteral("datePickerSet");
    // Kept for a cancelled pick; the date field raises nothing on cancel.
    static inline const QString DATE_PICKER_CANCEL = QStringLiteral("datePickerCancel");

    explicit DatePickerEvent(const QString& type, bool bubbles = false, bool cancelable = false);

    QDateTime date;
};
