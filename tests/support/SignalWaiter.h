#pragma once

#include <QSignalSpy>
#include <QTest>

// Waits for a signal that may already have fired: true when the spy holds at least `count`.
inline bool waitForCount(QSignalSpy& spy, int count = 1, int timeoutMs = 10000) {
    return QTest::qWaitFor([&] { return spy.count() >= count; }, timeoutMs);
}
