/*
 * Hands its arguments to toolkit::Event; `time` starts as an invalid QDateTime.
 */
#include "trellane/android/views/components/TimePickerEvent.h"

TimePickerEvent::TimePickerEvent(const QString& type, bool bubbles, bool cancelable)
    : toolkit::Event(type, bubbles, cancelable) {}
