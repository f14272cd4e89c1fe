#pragma once

#include "view/apptools/MenuListView.h"

// "Task", the first screen of the Tasks entry: the day's staff tasks and the personal events;
// its menu adds a task or a personal event.
class Task : public MenuListView {
    Q_OBJECT

public:
    explicit Task(QWidget* parent = nullptr);

protected:
    QVariantList menuRows() const override;
    void openRow(int id) override;
};
