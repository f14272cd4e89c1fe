/*
 * Passes the event type and its flags on to the base class.
 */
#include "toolkit/PopUpCloseEvent.h"

namespace toolkit {

PopUpCloseEvent::PopUpCloseEvent(const QString& type, bool bubbles, bool cancelable)
    : Event(type, bubbles, cancelable) {}

} // namespace toolkit
