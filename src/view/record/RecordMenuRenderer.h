#pragma once

#include "toolkit/ItemRenderer.h"

class QLabel;

// A row of a record's menu: the row's `label` and the blue arrow.
class RecordMenuRenderer : public toolkit::ItemRenderer {
    Q_OBJECT

public:
    explicit RecordMenuRenderer(QWidget* parent = nullptr);
    void setData(const QVariant& data) override;
    int measuredHeight(int width) const override;

private:
    QLabel* m_label;
    QLabel* m_arrow;
};
