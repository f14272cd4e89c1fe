#pragma once

#include <QObject>
#include <QStringList>
#include <QTest>
#include <memory>

#include "strandkit/task/Task.h"

// Writes what happens into one shared list, so a test can compare whole runs.
class EventLog {
public:
    QStringList entries;
    // The context of every subscription the log makes.
    std::unique_ptr<QObject> context = std::make_unique<QObject>();

    void add(const QString& entry) { entries.append(entry); }
    QStringList take() { return std::exchange(entries, {}); }

    // Waits until `count` runs have ended (any entry but a ".connect").
    bool waitForEnds(int count = 1, int timeoutMs = 10000) const {
        return QTest::qWaitFor(
            [&] {
                int ends = 0;
                for (const QString& entry : entries)
                    if (!entry.endsWith(QLatin1String(".connect")))
                        ++ends;
                return ends >= count;
            },
            timeoutMs);
    }

    // Logs "<name>.connect", "<name>.complete=<resultObject>", "<name>.fault=<faultString>"
    // and "<name>.cancel".
    void watch(strandkit::Task* task, const QString& name) {
        using strandkit::Task;
        task->subscribe(&Task::connected, context.get(), "log",
                        [this, name](Task*) { add(name + QStringLiteral(".connect")); });
        task->subscribe(&Task::completed, context.get(), "log", [this, name](Task* source) {
            add(name + QStringLiteral(".complete=") + source->resultObject().toString());
        });
        task->subscribe(&Task::faulted, context.get(), "log",
                        [this, name](Task*, const Fault& fault) {
                            add(name + QStringLiteral(".fault=") + fault.faultString);
                        });
        task->subscribe(&Task::canceled, context.get(), "log",
                        [this, name](Task*) { add(name + QStringLiteral(".cancel")); });
    }
};

// A leaf task the test finishes by hand; it logs "<name>.execute" and "<name>.stop".
class ProbeTask : public strandkit::Task {
public:
    ProbeTask(const QString& name, EventLog* log, QObject* owner = nullptr)
        : Task(owner)
        , m_name(name)
        , m_log(log) {}

    // Completes with "r<name>" inside execute, as an invoker answered from its cache does.
    bool answersInExecute = false;
    int executeCount = 0;
    int stopCount = 0;

    void execute() override {
        ++executeCount;
        initialize();
        if (m_log)
            m_log->add(m_name + QStringLiteral(".execute"));
        if (answersInExecute)
            finish();
    }
    void stop() override {
        ++stopCount;
        if (m_log)
            m_log->add(m_name + QStringLiteral(".stop"));
    }

    void finish() { finish(QStringLiteral("r") + m_name); }
    void finish(const QVariant& result) {
        setResultObject(result);
        completeRun();
    }
    void fail() {
        const Fault fault =
            Fault::make(QStringLiteral("Server.Error"), QStringLiteral("f") + m_name);
        setFaultObject(QVariant::fromValue(fault));
        Q_EMIT faulted(this, fault);
    }
    void cancelItself() {
        setIsCanceled(true);
        Q_EMIT canceled(this);
    }

private:
    QString m_name;
    EventLog* m_log;
};
