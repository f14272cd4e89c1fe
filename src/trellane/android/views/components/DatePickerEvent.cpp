/*
 * Hands its arguments to toolkit::Event; `date` starts as an invalid QDateTime.
 */
#include "trellane/android/views/components/DatePickerEvent.h"

DatePickerEvent::DatePickerEvent(const QString& type, bool bubbles, bool cancelable)
    : toolkit::Event(type, bubbles, cancelable) {}
