#pragma once

#include <QLayout>
#include <QList>

namespace toolkit {

// A line of a list row's parts that wraps instead of cutting: the parts stand side by side
// at their natural widths while they fit, and a part that no longer fits starts the next line
// below. One part may take the width its line leaves; the parts after it then stand at the
// line's end, as in a row laid out with a stretch.
class FlowLine : public QLayout {
public:
    explicit FlowLine(QWidget* parent = nullptr);
    ~FlowLine() override;

    // Adds a widget; `stretches` makes it take the room its line leaves.
    void addPart(QWidget* widget, bool stretches = false);

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    // Lays the parts out in `rect`; places them when `place` is set. Returns the height used.
    int arrange(const QRect& rect, bool place) const;
    int gap() const;

    QList<QLayoutItem*> m_items;
    QLayoutItem* m_stretching = nullptr;
};

} // namespace toolkit
