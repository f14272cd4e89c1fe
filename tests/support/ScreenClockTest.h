#pragma once

#include "../view/FrameTestApp.h"
#include "helper/viewerbase/ScreenClock.h"

#include <QDateTime>
#include <QObject>

// The base of test classes whose screens read the screen clock: each test function runs at
// the same moment, and the screens it leaves are deleted before the next one starts.
class ScreenClockTest : public QObject {
    Q_OBJECT

public:
    explicit ScreenClockTest(QDateTime now)
        : m_now(std::move(now)) {}

protected Q_SLOTS:
    // A test class with more to set up calls these from its own.
    void init() { ScreenClock::setNow(m_now); }
    void cleanup() {
        FrameTestApp::flushDeletes();
        ScreenClock::reset();
    }

private:
    QDateTime m_now;
};
