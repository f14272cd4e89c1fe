#pragma once

#include "view/task/DayTaskList.h"

// The member's staff tasks at the current hospital for one day (see DayTaskList).
class TelumaTaskView : public DayTaskList {
    Q_OBJECT

public:
    explicit TelumaTaskView(QWidget* parent = nullptr);

protected:
    strandkit::DelegateInvoker* dayCall(const QString& day) override;
};
