#pragma once

#include "StandinFixture.h"
#include "platform/net/NetworkAccess.h"

#include <QObject>
#include <QTest>

#include <memory>

// The base of test classes that talk to the stand-in over the network: each test function
// gets a fresh stand-in, no cookies of an earlier test and the deployment's call deadline.
class StandinFixtureTest : public QObject {
    Q_OBJECT

protected:
    StandinServer& server() { return fixture->server(); }

    std::unique_ptr<StandinFixture> fixture;

protected Q_SLOTS:
    // A test class with more to set up calls these from its own.
    void init() {
        NetworkAccess::clearCookies();
        NetworkAccess::setRequestTimeoutMs(0);
        fixture = std::make_unique<StandinFixture>();
        QVERIFY(fixture->isRunning());
    }
    void cleanup() { fixture.reset(); }
};
