#pragma once

#include "toolkit/PopUpCloseEvent.h"

// The event with which pop-ups hand back a choice (detail Alert::YES with the choice in data,
// Alert::NO when dismissed) and list rows hand a record upwards ("ownerClick", ...).
class PopUpDataEvent : public toolkit::PopUpCloseEvent {
public:
    static inline const QString POPUP = QStringLiteral("popup");

    explicit PopUpDataEvent(const QString& type, bool bubbles = false, bool cancelable = false,
                            int detail = -1);

    int detail = -1;
};
