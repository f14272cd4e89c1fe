#pragma once

#include "view/apptools/MenuListView.h"

class QPushButton;

// "Task", the first screen of the Tasks entry: the day's staff tasks and the personal events,
// and buttons that add a task or a personal event.
class Task : public MenuListView {
    Q_OBJECT

public:
    explicit Task(QWidget* parent = nullptr);

    QPushButton* btnAddTask() const { return m_btnAddTask; }
    QPushButton* btnAddEvent() const { return m_btnAddEvent; }

protected:
    QVariantList menuRows() const override;
    void openRow(int id) override;

private:
    QPushButton* m_btnAddTask;
    QPushButton* m_btnAddEvent;
};
