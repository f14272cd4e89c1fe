#include "strandkit/task/ParalelTask.h"

namespace strandkit {

ParalelTask::ParalelTask(QObject* owner)
    : MultiTask(owner) {}

void ParalelTask::execute() {
    initialize();
    // A child answered at once (from the cache) is counted inside this loop.
    for (const QPointer<Task>& child : guardedTasks())
        if (child)
            child->execute();
}

} // namespace strandkit
