#pragma once

#include "toolkit/ItemRenderer.h"

class QLabel;

// A row of the More list: the entry's icon, scaled to fit its box, and its label.
class MoreMenuRenderer : public toolkit::ItemRenderer {
    Q_OBJECT

public:
    explicit MoreMenuRenderer(QWidget* parent = nullptr);
    void setData(const QVariant& data) override;
    int measuredHeight(int width) const override;

    QLabel* icon() const { return m_icon; }
    QLabel* label() const { return m_label; }

private:
    QLabel* m_icon;
    QLabel* m_label;
};
