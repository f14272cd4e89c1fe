/*
 * Holds one process-wide moment, invalid at first, and gives the system time for as long as it
 * stays invalid.
 */
#include "helper/viewerbase/ScreenClock.h"

namespace {
QDateTime& fixedMoment() {
    static QDateTime moment;
    return moment;
}
} // namespace

QDateTime ScreenClock::now() {
    return fixedMoment().isValid() ? fixedMoment() : QDateTime::currentDateTime();
}

void ScreenClock::setNow(const QDateTime& moment) {
    fixedMoment() = moment;
}
