#pragma once

#include "strandkit/task/MultiTask.h"

namespace strandkit {

// Starts every child at once, in list order, within execute().
class ParalelTask : public MultiTask {
    Q_OBJECT
public:
    explicit ParalelTask(QObject* owner = nullptr);

public Q_SLOTS:
    void execute() override;
};

} // namespace strandkit
