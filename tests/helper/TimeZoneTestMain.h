#pragma once

#include "startup/TestProgram.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTest>

#include <ctime>

// Runs a test object once in a United States zone with daylight saving time and once in
// one without, so local-time arithmetic is proven in both.
namespace TimeZoneTest {

inline const char* const kZones[] = {"America/New_York", "America/Phoenix"};

inline void useZone(const char* zone) {
    qputenv("TZ", zone);
    tzset();
}

// True when the running zone moves its clocks in the year.
inline bool zoneHasDst() {
    const QDateTime winter(QDate(2026, 1, 15), QTime(12, 0));
    const QDateTime summer(QDate(2026, 7, 15), QTime(12, 0));
    return winter.offsetFromUtc() != summer.offsetFromUtc();
}

template <typename TestObject> int run(int argc, char** argv) {
    useZone(kZones[0]);
    QCoreApplication app(argc, argv);
    int status = 0;
    for (const char* zone : kZones) {
        useZone(zone);
        qInfo("Time zone %s", zone);
        TestObject test;
        status |= QTest::qExec(&test, argc, argv);
    }
    return status;
}

} // namespace TimeZoneTest

// Registers the test object with the test program, as QTEST_MAIN does (TestProgram.h).
#define TIMEZONE_TEST_MAIN(TestObject) TESTPROGRAM_ADD(TimeZoneTest::run<TestObject>)
