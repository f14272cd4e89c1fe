#pragma once

#include "StandinSession.h"

#include <QObject>
#include <QString>
#include <QTest>

#include <memory>

class ServiceLocator;

// The base of the test classes that call the service wrappers against the sample data: each
// test function gets a fresh stand-in and session, signed in as `userName`.
class StandinSessionTest : public QObject {
    Q_OBJECT

public:
    explicit StandinSessionTest(QString userName = QStringLiteral("jdoe"))
        : m_userName(std::move(userName)) {}

protected:
    ServiceLocator* services() { return session->services(); }
    // Sets the sample data of one service class; text that is no JSON fails the test.
    void setServiceData(const QString& className, const char* text) {
        QString error;
        QVERIFY2(session->setServiceData(className, text, &error), qPrintable(error));
    }

    std::unique_ptr<StandinSession> session;

protected Q_SLOTS:
    // A test class with more to set up calls these from its own.
    void init() {
        session = std::make_unique<StandinSession>(m_userName);
        QVERIFY(session->isRunning());
    }
    void cleanup() { session.reset(); }

private:
    QString m_userName;
};
