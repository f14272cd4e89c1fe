/*
 * execute() resets the run and starts a child through executeNext(), which does nothing when no
 * child stands at the executed count.
 */
#include "strandkit/task/SequenceTask.h"

namespace strandkit {

SequenceTask::SequenceTask(QObject* owner)
    : MultiTask(owner) {}

void SequenceTask::execute() {
    initialize();
    executeNext();
}

void SequenceTask::executeNext() {
    if (Task* next = childAtExecutedCount())
        next->execute();
}

} // namespace strandkit
