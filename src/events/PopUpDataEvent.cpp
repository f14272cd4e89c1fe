/*
 * Hands type and flags to the close event and stores detail.
 */
#include "events/PopUpDataEvent.h"

PopUpDataEvent::PopUpDataEvent(const QString& type, bool bubbles, bool cancelable, int detail)
    : toolkit::PopUpCloseEvent(type, bubbles, cancelable)
    , detail(detail) {}
