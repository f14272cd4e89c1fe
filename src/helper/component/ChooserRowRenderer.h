#pragma once

#include "toolkit/ItemRenderer.h"

#include <QPointer>

class Chooser;
class QLabel;

// A row of the single-choice picker: the check mark (in a 32 by 32 box) when the item is
// `selected`, the item's text under the picker's label field and, when the picker has a
// message field, a second line.
class ChooserRowRenderer : public toolkit::ItemRenderer {
    Q_OBJECT

public:
    explicit ChooserRowRenderer(const Chooser* chooser, QWidget* parent = nullptr);
    void setData(const QVariant& data) override;
    int measuredHeight(int width) const override;

    QLabel* icon() const { return m_icon; }
    QLabel* label() const { return m_label; }
    QLabel* message() const { return m_message; }

private:
    QPointer<const Chooser> m_chooser;
    QLabel* m_icon;
    QLabel* m_label;
    QLabel* m_message;
};
