/*
 * Keeps the state of one run and passes control on when it ends. initialize() wipes the last
 * outcome and announces the run; completeRun() marks it complete, raises the signal and then
 * executes the chained task. Flags and links emit a change signal only when their value differs. A
 * list of keyed connections lets subscribe() refuse a repeated lambda, which Qt has no means to
 * compare.
 */
#include "strandkit/task/Task.h"

#include <QSet>

namespace strandkit {

Task::Task(QObject* owner)
    : QObject(owner) {}

Task::~Task() = default;

void Task::setResultObject(const QVariant& value) {
    // Not compared with the old value: the signal is emitted on each call, even when null replaces
    // null.
    m_resultObject = value;
    Q_EMIT resultObjectChanged();
}

void Task::setFaultObject(const QVariant& value) {
    m_faultObject = value;
    Q_EMIT faultObjectChanged();
}

void Task::setIsComplete(bool value) {
    if (m_isComplete == value)
        return;
    m_isComplete = value;
    Q_EMIT isCompleteChanged();
}

void Task::setIsCanceled(bool value) {
    if (m_isCanceled == value)
        return;
    m_isCanceled = value;
    Q_EMIT isCanceledChanged();
}

void Task::setChain(Task* value) {
    if (m_chain == value)
        return;
    m_chain = value;
    Q_EMIT chainChanged();
}

void Task::setParentTask(Task* value) {
    if (m_parent == value)
        return;
    m_parent = value;
    Q_EMIT parentChanged();
}

Task* Task::getRootParent() const {
    // A group added to its own descendant would loop; stop at the first repeat.
    QSet<const Task*> seen;
    const Task* task = this;
    // With A held by B and B held by A, a call on A moves to B, finds A already seen and returns
    // B.
    while (task->m_parent && !seen.contains(task->m_parent)) {
        seen.insert(task);
        task = task->m_parent;
    }
    return const_cast<Task*>(task);
}

void Task::execute() {}

void Task::stop() {}

void Task::initialize() {
    setResultObject(QVariant());
    setIsComplete(false);
    setIsCanceled(false);
    setFaultObject(QVariant());
    // Raised last, so that a handler sees the cleared state and not the previous run's result.
    Q_EMIT connected(this);
}

void Task::completeRun() {
    setIsComplete(true);
    // A handler may close the screen that owns this task.
    const QPointer<Task> self(this);
    Q_EMIT completed(this);
    if (!self)
        return;
    // Read only after the handlers have run, so a chain that one of them set or removed counts for
    // this run.
    Task* next = m_chain;
    if (next && (!m_parent || !m_parent->isComplete()))
        next->execute();
}

bool Task::hasKeyedSubscription(int signalIndex, const QObject* receiver, const QString& key) {
    // A connection ends with its receiver; forget those so a new object at the same address
    // can subscribe again.
    m_keyedSubscriptions.removeIf(
        [](const KeyedSubscription& entry) { return !bool(entry.connection); });
    for (const KeyedSubscription& entry : std::as_const(m_keyedSubscriptions))
        if (entry.signalIndex == signalIndex && entry.receiver == receiver && entry.key == key)
            return true;
    return false;
}

void Task::rememberKeyedSubscription(int signalIndex, const QObject* receiver, const QString& key,
                                     QMetaObject::Connection connection) {
    m_keyedSubscriptions.append({signalIndex, receiver, key, connection});
}

bool Task::dropKeyedSubscription(int signalIndex, const QObject* receiver, const QString& key) {
    for (qsizetype i = 0; i < m_keyedSubscriptions.size(); ++i) {
        const KeyedSubscription& entry = m_keyedSubscriptions.at(i);
        if (entry.signalIndex == signalIndex && entry.receiver == receiver && entry.key == key) {
            // Disconnect before removeAt(), since entry refers into the list and dangles after the
            // removal. The result is false when the connection had already ended with its
            // receiver.
            const bool wasConnected = QObject::disconnect(entry.connection);
            m_keyedSubscriptions.removeAt(i);
            return wasConnected;
        }
    }
    return false;
}

} // namespace strandkit
