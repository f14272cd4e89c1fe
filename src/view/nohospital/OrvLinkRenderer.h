#pragma once

#include "toolkit/ItemRenderer.h"

class QLabel;

// A link row of the member-site list: the network's icon and the row's label.
class OrvLinkRenderer : public toolkit::ItemRenderer {
    Q_OBJECT

public:
    explicit OrvLinkRenderer(QWidget* parent = nullptr);
    void setData(const QVariant& data) override;
    int measuredHeight(int width) const override;

private:
    QLabel* m_icon;
    QLabel* m_label;
};
