#pragma once

#include <QList>

#include "strandkit/task/Task.h"

namespace strandkit {

// A group of tasks with one outcome. Children are counted as they finish: the group
// completes when the last of them completes, and at a child's fault it stops every child
// and raises "cancel" and then "fault" (unless continueOnFault carries it on while
// unfinished children remain). The group does not own its children; a destroyed child
// leaves the list.
class MultiTask : public Task {
    Q_OBJECT
    Q_PROPERTY(QList<strandkit::Task*> tasks READ tasks WRITE setTasks NOTIFY tasksChanged)
    Q_PROPERTY(bool continueOnFault READ continueOnFault WRITE setContinueOnFault NOTIFY
                   continueOnFaultChanged)
    Q_PROPERTY(quint32 executedCount READ executedCount NOTIFY executedCountChanged)
    Q_PROPERTY(quint32 cancelCount READ cancelCount NOTIFY cancelCountChanged)

public:
    explicit MultiTask(QObject* owner = nullptr);

    QList<Task*> tasks() const { return m_tasks; }
    // Replaces the list as a layout would; call initialized() afterwards to take the
    // children on. Subscribes nothing itself.
    void setTasks(const QList<Task*>& tasks);
    bool continueOnFault() const { return m_continueOnFault; }
    void setContinueOnFault(bool value);
    // Children of the current run that finished, by completion or by fault.
    quint32 executedCount() const { return m_executedCount; }
    // "cancel" events received from children added by addTask; kept across runs, so a later
    // run raises its own "cancel" after fewer child cancels, and once the count has passed
    // the number of children, never again.
    quint32 cancelCount() const { return m_cancelCount; }

    // Takes a child on (its complete, fault and cancel) and appends it; returns the group
    // so that calls can be strung together.
    MultiTask* addTask(Task* task);
    // Called once after the list was assigned with setTasks: takes every child on for
    // complete and fault only, and turns continueOnFault off. Both arguments are unused.
    void initialized(QObject* document = nullptr, const QString& id = QString());

public Q_SLOTS:
    void stop() override;

Q_SIGNALS:
    void tasksChanged();
    void continueOnFaultChanged();
    void executedCountChanged();
    void cancelCountChanged();

protected:
    void setExecutedCount(quint32 value);
    void setCancelCount(quint32 value);

    virtual void executeNext();
    void configureTasks();
    void initialize() override;
    // The child at position executedCount, or null when the list holds no such child.
    Task* childAtExecutedCount() const;
    // The children as guarded pointers, for loops whose steps may change or delete them.
    QList<QPointer<Task>> guardedTasks() const;

protected Q_SLOTS:
    void onTaskComplete(strandkit::Task* child);
    void onTaskFault(strandkit::Task* child, const Fault& fault);
    void onTaskCancel(strandkit::Task* child);

private:
    void adopt(Task* task, bool withCancel);
    void onTaskDestroyed(QObject* task);

    QList<Task*> m_tasks;
    bool m_continueOnFault = false;
    quint32 m_executedCount = 0;
    quint32 m_cancelCount = 0;
};

} // namespace strandkit
