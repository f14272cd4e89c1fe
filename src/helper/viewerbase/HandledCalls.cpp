/*
 * Holds parentless tasks through guarded pointers, so one already deleted elsewhere reads as null
 * and is not deleted again.
 */
#include "helper/viewerbase/HandledCalls.h"

#include "strandkit/task/Task.h"

HandledCalls::~HandledCalls() {
    for (const QPointer<strandkit::Task>& task : std::as_const(m_tasks))
        delete task.data();
}

strandkit::Task* HandledCalls::adopt(strandkit::Task* task) {
    task->setParent(nullptr);
    m_tasks.removeAll(nullptr);
    m_tasks.append(task);
    return task;
}

void HandledCalls::release(strandkit::Task* task) {
    // A task not held here is left alone.
    if (task && m_tasks.removeAll(task) > 0)
        task->deleteLater();
}
