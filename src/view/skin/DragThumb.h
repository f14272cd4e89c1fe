#pragma once

#include <QWidget>

// The drag handle of a row, 30 by 30: a press on it starts moving its row in a list that
// allows reordering.
class DragThumb : public QWidget {
    Q_OBJECT

public:
    explicit DragThumb(QWidget* parent = nullptr);
    QSize sizeHint() const override { return {30, 30}; }

signals:
    void pressed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};
