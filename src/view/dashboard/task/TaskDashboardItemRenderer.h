#pragma once

#include "toolkit/ItemRenderer.h"

class QLabel;

// The task widget's own row: "{day} ({start} - {due}) - {subject}" over
// "{categories} - {task}", the task text as received, and the blue arrow at its end.
class TaskDashboardItemRenderer : public toolkit::ItemRenderer {
    Q_OBJECT

public:
    explicit TaskDashboardItemRenderer(QWidget* parent = nullptr);

    void setData(const QVariant& data) override;
    int measuredHeight(int width) const override;

    static QString firstLine(const QVariant& row);
    static QString secondLine(const QVariant& row);

private:
    QLabel* m_first;
    QLabel* m_second;
    QLabel* m_arrow;
};
