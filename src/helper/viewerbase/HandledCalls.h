#pragma once

#include <QList>
#include <QPointer>

namespace strandkit {
class Task;
}

// The calls of a base that reports their failures itself (a page, a mark). They are kept out
// of the screen's object tree, so that the watcher of screen calls (CallFailure) neither
// reports them a second time nor reports an answer the base dropped as superseded; they end
// with their holder.
class HandledCalls {
public:
    HandledCalls() = default;
    ~HandledCalls();
    HandledCalls(const HandledCalls&) = delete;
    HandledCalls& operator=(const HandledCalls&) = delete;

    // Takes the task over; returns it.
    strandkit::Task* adopt(strandkit::Task* task);
    // Deletes the task once its signal handlers have returned.
    void release(strandkit::Task* task);

private:
    QList<QPointer<strandkit::Task>> m_tasks;
};
