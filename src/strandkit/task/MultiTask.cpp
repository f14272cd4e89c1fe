/*
 * Counts the reports of a group's children and turns them into one outcome for the group. Children
 * are taken on either by addTask or by setTasks followed by initialized(); their signals then
 * drive the counters. Each completion or fault raises the executed count, which decides whether
 * the group goes on, completes or stops. Starting the children is left to subclasses.
 */
#include "strandkit/task/MultiTask.h"

namespace strandkit {

MultiTask::MultiTask(QObject* owner)
    : Task(owner) {}

void MultiTask::setTasks(const QList<Task*>& tasks) {
    for (Task* task : tasks)
        if (task)
            connect(task, &QObject::destroyed, this, &MultiTask::onTaskDestroyed,
                    Qt::UniqueConnection);
    m_tasks = tasks;
    m_tasks.removeAll(nullptr);
    Q_EMIT tasksChanged();
}

void MultiTask::setContinueOnFault(bool value) {
    if (m_continueOnFault == value)
        return;
    m_continueOnFault = value;
    Q_EMIT continueOnFaultChanged();
}

void MultiTask::setExecutedCount(quint32 value) {
    if (m_executedCount == value)
        return;
    m_executedCount = value;
    Q_EMIT executedCountChanged();
}

void MultiTask::setCancelCount(quint32 value) {
    if (m_cancelCount == value)
        return;
    m_cancelCount = value;
    Q_EMIT cancelCountChanged();
}

void MultiTask::adopt(Task* task, bool withCancel) {
    task->setParentTask(this);
    // Unique connections: a child both added and configured is still counted once a report.
    task->subscribe(&Task::completed, this, &MultiTask::onTaskComplete);
    task->subscribe(&Task::faulted, this, &MultiTask::onTaskFault);
    if (withCancel)
        task->subscribe(&Task::canceled, this, &MultiTask::onTaskCancel);
    connect(task, &QObject::destroyed, this, &MultiTask::onTaskDestroyed, Qt::UniqueConnection);
}

MultiTask* MultiTask::addTask(Task* task) {
    if (!task)
        return this;
    adopt(task, true);
    m_tasks.append(task);
    Q_EMIT tasksChanged();
    return this;
}

void MultiTask::initialized(QObject*, const QString&) {
    configureTasks();
}

void MultiTask::configureTasks() {
    // Runs at every initialized(), so a group that should continue after faults must set the flag
    // after that call.
    setContinueOnFault(false);
    for (Task* task : std::as_const(m_tasks))
        adopt(task, false);
}

void MultiTask::initialize() {
    Task::initialize();
    setExecutedCount(0);
}

// Does nothing here, which suits a group whose children were all started together; an override can
// start the child at the new count.
void MultiTask::executeNext() {}

QList<QPointer<Task>> MultiTask::guardedTasks() const {
    QList<QPointer<Task>> children;
    children.reserve(m_tasks.size());
    for (Task* child : m_tasks)
        children.append(child);
    return children;
}

// The count doubles as an index: with three children, a count of 1 gives the second child and a
// count of 3 gives null.
Task* MultiTask::childAtExecutedCount() const {
    // Reports of an earlier run can push the count past the list; there is no such child then.
    if (m_executedCount >= quint32(m_tasks.size()))
        return nullptr;
    return m_tasks.at(qsizetype(m_executedCount));
}

void MultiTask::onTaskComplete(Task* child) {
    // Raised before the comparison, so the last child counts itself: with three children, the
    // third report makes 3 == 3 and completes the run.
    setExecutedCount(m_executedCount + 1);
    setResultObject(child->resultObject());
    if (m_executedCount == quint32(m_tasks.size())) {
        completeRun();
    } else {
        executeNext();
    }
}

void MultiTask::onTaskFault(Task* child, const Fault& fault) {
    setExecutedCount(m_executedCount + 1);
    setFaultObject(child->faultObject());
    // The flag helps only while children remain. With three children, a first fault gives 1 < 3
    // and goes on; a fault reported third gives 3 < 3, which is false, and ends the group.
    if (m_continueOnFault && m_executedCount < quint32(m_tasks.size())) {
        executeNext();
        return;
    }
    // Listeners to the cancel raised by stop() may delete this group, so the fault is raised only
    // if it still exists.
    const QPointer<Task> self(this);
    stop();
    if (self)
        Q_EMIT faulted(this, fault);
}

void MultiTask::onTaskCancel(Task*) {
    setCancelCount(m_cancelCount + 1);
    if (m_cancelCount == quint32(m_tasks.size()))
        Q_EMIT canceled(this);
}

void MultiTask::stop() {
    if (!isCanceled()) {
        // A copy: a child's cancel handler may change the list or delete a child.
        for (const QPointer<Task>& child : guardedTasks())
            if (child)
                child->stop();
        setIsCanceled(true);
    }
    if (Task* next = chain(); next && !next->isCanceled())
        next->stop();
    Q_EMIT canceled(this);
}

void MultiTask::onTaskDestroyed(QObject* task) {
    // Only the address is compared; the object is already gone.
    if (m_tasks.removeIf([task](Task* child) { return static_cast<QObject*>(child) == task; }) > 0)
        Q_EMIT tasksChanged();
}

} // namespace strandkit
