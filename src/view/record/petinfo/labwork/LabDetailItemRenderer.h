#pragma once

#include "toolkit/ItemRenderer.h"

class QFrame;
class QLabel;

// The row of one lab parameter result: name, value, range with unit, comment and the
// reviewer's note, on a background that the skin colours by the result's flag `stat` (low,
// normal, high; any other value grey).
class LabDetailItemRenderer : public toolkit::ItemRenderer {
    Q_OBJECT

public:
    explicit LabDetailItemRenderer(QWidget* parent = nullptr);

    void setData(const QVariant& data) override;
    int measuredHeight(int width) const override;

    // "low", "normal", "high", or "" for any other flag.
    static QString flagOf(const QVariant& result);
    static QString rangeText(const QVariant& result);
    // The value, with "H" or "L" when it is above or below its range.
    static QString valueText(const QVariant& result);

private:
    QFrame* m_group;
    QLabel* m_name;
    QLabel* m_value;
    QLabel* m_range;
    QLabel* m_comment;
    QLabel* m_note;
};
