#pragma once

#include "toolkit/Event.h"

namespace toolkit {

// What a pop-up hands its close handler: `data` is the pop-up's result (absent when the user
// cancelled), `commit` whether the pop-up meant its result to be applied.
class PopUpCloseEvent : public Event {
public:
    static inline const QString Close = QStringLiteral("close");

    explicit PopUpCloseEvent(const QString& type = Close, bool bubbles = false,
                             bool cancelable = false);
    bool commit = false;
};

} // namespace toolkit
