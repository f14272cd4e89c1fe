#pragma once

#include "toolkit/ItemRenderer.h"

class QCheckBox;

// A filter row: one check box labelled with the entry's `name`; ticking writes the entry's
// `selected` at once.
class FilterRenderer : public toolkit::ItemRenderer {
    Q_OBJECT

public:
    explicit FilterRenderer(QWidget* parent = nullptr);

    void setData(const QVariant& data) override;
    int measuredHeight(int width) const override;
    QCheckBox* checkBox() const { return m_box; }

private:
    QCheckBox* m_box;
};
