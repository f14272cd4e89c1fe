#pragma once

#include "strandkit/task/MultiTask.h"

namespace strandkit {

// Runs its children one after another: the next starts when the previous has been counted.
class SequenceTask : public MultiTask {
    Q_OBJECT
public:
    explicit SequenceTask(QObject* owner = nullptr);

public Q_SLOTS:
    void execute() override;

protected:
    void executeNext() override;
};

} // namespace strandkit
