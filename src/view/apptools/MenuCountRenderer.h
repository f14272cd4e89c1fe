#pragma once

#include "toolkit/ItemRenderer.h"

class QLabel;

// A menu row: the row's `label` and, when above 0, its `Count` at the right.
class MenuCountRenderer : public toolkit::ItemRenderer {
    Q_OBJECT

public:
    explicit MenuCountRenderer(QWidget* parent = nullptr);
    void setData(const QVariant& data) override;
    int measuredHeight(int width) const override;

    QLabel* label() const { return m_label; }
    QLabel* count() const { return m_count; }

private:
    QLabel* m_label;
    QLabel* m_count;
};
