#pragma once

#include "toolkit/ItemRenderer.h"

class QLabel;

// A row that leads on: the row's `label` with an arrow at its end.
class ArrowRowRenderer : public toolkit::ItemRenderer {
    Q_OBJECT

public:
    explicit ArrowRowRenderer(QWidget* parent = nullptr);
    void setData(const QVariant& data) override;
    int measuredHeight(int width) const override;

    QLabel* label() const { return m_label; }

private:
    QLabel* m_label;
    QLabel* m_arrow;
};
