#pragma once

#include "toolkit/Event.h"

#include <QDateTime>

// Raised by the time editor on Set (with the time) or Cancel.
class TimePickerEvent : public toolkit::Event {
public:
    static inline const QString TIME_PICKER_SET = QStringLiteral("timePickerSet");
    static inline const QString TIME_PICKER_CANCEL = QStringLiteral("timePickerCancel");

    explicit TimePickerEvent(const QString& type, bool bubbles = false, bool cancelable = false);

    QDateTime time;
};
