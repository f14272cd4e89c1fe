#pragma once

#include <QWidget>

#include <functional>

// One column of a spinner: the current value in a highlighted middle row with its neighbours
// above and below. Drag it up or down with a finger or the mouse (one row of travel turns it one
// step), tap a neighbour, roll the mouse wheel or use the arrow keys. A wrapping wheel goes from
// its last value back to its first.
class SpinnerWheel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged)

public:
    using TextFunction = std::function<QString(int index)>;

    explicit SpinnerWheel(QWidget* parent = nullptr);

    int count() const { return m_count; }
    void setCount(int count); // keeps the current index within the new count
    void setTextFunction(TextFunction text);
    bool wraps() const { return m_wraps; }
    void setWraps(bool wraps) { m_wraps = wraps; }

    int currentIndex() const { return m_index; }
    // Sets the index without telling the user-change signal.
    void setCurrentIndex(int index);
    QString currentText() const;
    QString textAt(int index) const;

    // Turns the wheel by `steps` rows as the user would.
    void step(int steps);

    int rowHeight() const;
    QSize sizeHint() const override;

signals:
    void currentIndexChanged(int index);
    // Only for turns made by the user (drag, tap, wheel, keys, step()).
    void turned(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int normalised(int index) const;

    int m_count = 0;
    int m_index = 0;
    bool m_wraps = false;
    TextFunction m_text;
    bool m_pressed = false;
    bool m_dragged = false;
    int m_pressY = 0;
    int m_dragOffset = 0; // pixels of travel not yet turned into steps
    int m_wheelRemainder = 0;
};
