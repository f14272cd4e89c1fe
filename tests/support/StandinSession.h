#pragma once

#include "StandinFixture.h"

#include <QByteArray>
#include <QJsonValue>
#include <QString>
#include <QStringList>

class ServiceLocator;
class UserDataVo;

// A stand-in and a fresh session model, as after a sign-in at hospital 54: the set-up of the
// tests that call the service wrappers against the sample data. The session goes with it.
class StandinSession {
public:
    // An empty name leaves the user unnamed.
    explicit StandinSession(const QString& userName = QStringLiteral("jdoe"));
    ~StandinSession();

    StandinServer& server() { return m_fixture.server(); }
    bool isRunning() const { return m_fixture.isRunning(); }
    ServiceLocator* services() const;
    UserDataVo* user() const;

    // Sets the sample data of one service class from a JSON text, read as the stand-in reads
    // its files (so that "30.0" stays a double); false, with the reason, for text that is no
    // JSON.
    bool setServiceData(const QString& className, const QByteArray& text, QString* error = nullptr);

    // The names of the shipped service files ("services/SchedulerService"), in name order.
    static QStringList serviceFiles();
    // The text of a shipped data file, by the name the server knows it by; empty when there
    // is none.
    static QByteArray fileText(const QString& name);

private:
    StandinFixture m_fixture;
};
