#pragma once

#include <QDate>
#include <QDateTime>

// The one clock that screens read for "today" (default date windows, start days, pickers).
// Tests set it to a fixed moment; without that it is the system's local time.
class ScreenClock {
public:
    ScreenClock() = delete;

    static QDateTime now();
    static QDate today() { return now().date(); }
    // Fixes the clock at `moment` (local time); an invalid moment lets it run again.
    static void setNow(const QDateTime& moment);
    static void reset() { setNow(QDateTime()); }
};
