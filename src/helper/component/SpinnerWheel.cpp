/*
 * Shows a column of values and turns every kind of user input into whole-row steps. Drags, taps,
 * wheel rolls and arrow keys all go through step(), which resolves the target with normalised()
 * and hands it to setCurrentIndex(), so range handling and repainting stay in one place. Drag
 * state lives from press to release: m_pressY moves along with each step, and m_dragOffset holds
 * the leftover pixels that paintEvent() adds to each row. Texts are asked for by index when needed
 * and are not stored.
 */
#include "helper/component/SpinnerWheel.h"

#include "toolkit/Density.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace {
constexpr int VisibleRows = 5;
} // namespace

SpinnerWheel::SpinnerWheel(QWidget* parent)
    : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_AcceptTouchEvents, false); // touches arrive as synthesised mouse events
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// Lowering the count below the current index selects the last remaining value and so emits
// currentIndexChanged. A count of 0 leaves m_index as it was.
void SpinnerWheel::setCount(int count) {
    m_count = qMax(0, count);
    if (m_count > 0 && m_index >= m_count)
        setCurrentIndex(m_count - 1);
    update();
}

void SpinnerWheel::setTextFunction(TextFunction text) {
    m_text = std::move(text);
    update();
}

// Out-of-range values are clamped even on a wrapping wheel: 12 with a count of 12 selects 11. With
// no rows the call is ignored, so the count has to be set before the index.
void SpinnerWheel::setCurrentIndex(int index) {
    if (m_count == 0)
        return;
    index = qBound(0, index, m_count - 1);
    if (index == m_index)
        return;
    m_index = index;
    update();
    emit currentIndexChanged(index);
}

QString SpinnerWheel::textAt(int index) const {
    return m_text ? m_text(index) : QString::number(index);
}

QString SpinnerWheel::currentText() const {
    return textAt(m_index);
}

int SpinnerWheel::normalised(int index) const {
    if (m_count == 0)
        return 0;
    // The remainder of a negative number is negative in C++, hence the added count: -1 with 12
    // rows gives -1, then 11, and stays 11.
    if (m_wraps)
        return ((index % m_count) + m_count) % m_count;
    return qBound(0, index, m_count - 1);
}

void SpinnerWheel::step(int steps) {
    if (m_count == 0 || steps == 0)
        return;
    // A step past the end of a non-wrapping wheel, or a full circle on a wrapping one, lands on
    // the same index and raises no signal.
    const int target = normalised(m_index + steps);
    if (target == m_index)
        return;
    setCurrentIndex(target);
    emit turned(m_index);
}

int SpinnerWheel::rowHeight() const {
    // A row is tapped to turn the wheel to it: a finger high.
    return qMax(fontMetrics().height() + 14, toolkit::Density::scaled(48));
}

QSize SpinnerWheel::sizeHint() const {
    int widest = fontMetrics().horizontalAdvance(QStringLiteral("0000"));
    // Only the first 40 texts are measured, which bounds the cost for long lists; a wider text
    // further on does not widen the hint.
    for (int i = 0; i < qMin(m_count, 40); ++i)
        widest = qMax(widest, fontMetrics().horizontalAdvance(textAt(i)));
    return {widest + 24, rowHeight() * VisibleRows};
}

void SpinnerWheel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int rh = rowHeight();
    const int middleTop = (height() - rh) / 2;
    p.fillRect(rect(), QColor(0xf4, 0xf4, 0xf4));
    p.fillRect(QRect(0, middleTop, width(), rh), QColor(0xd8, 0xe8, 0xff));
    p.setPen(QColor(0x9a, 0xb4, 0xd8));
    p.drawLine(0, middleTop, width(), middleTop);
    p.drawLine(0, middleTop + rh, width(), middleTop + rh);
    if (m_count == 0)
        return;
    // One row more than fits is drawn on each side (offsets -3 to 3), so a row is ready to slide
    // in at the edge during a drag.
    const int half = VisibleRows / 2 + 1;
    for (int offset = -half; offset <= half; ++offset) {
        const int raw = m_index + offset;
        if (!m_wraps && (raw < 0 || raw >= m_count))
            continue;
        const QRect row(0, middleTop + offset * rh + m_dragOffset, width(), rh);
        QFont font = this->font();
        font.setBold(offset == 0 && m_dragOffset == 0);
        p.setFont(font);
        p.setPen(offset == 0 ? QColor(0x10, 0x10, 0x10) : QColor(0x80, 0x80, 0x80));
        p.drawText(row, Qt::AlignCenter, textAt(normalised(raw)));
    }
}

void SpinnerWheel::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    m_pressed = true;
    m_dragged = false;
    m_pressY = int(event->position().y());
    m_dragOffset = 0;
    event->accept();
}

void SpinnerWheel::mouseMoveEvent(QMouseEvent* event) {
    if (!m_pressed)
        return QWidget::mouseMoveEvent(event);
    const int y = int(event->position().y());
    int travel = y - m_pressY;
    // Less than 6 pixels of travel still counts as a tap, so a slightly unsteady finger does not
    // start a drag.
    if (!m_dragged && qAbs(travel) < 6)
        return;
    m_dragged = true;
    const int rh = rowHeight();
    // Dragging down brings the earlier values into the middle.
    while (travel >= rh / 2 + 1) {
        // Past half a row the wheel steps and the press point moves one row along. With 48-pixel
        // rows, 30 pixels of travel becomes one step and an offset of -18, which leaves the texts
        // where they were on screen. An unchanged index means there was nowhere to go; downward
        // travel still left is then dropped, which ends the loop.
        const int before = m_index;
        step(-1);
        m_pressY += rh;
        travel -= rh;
        if (before == m_index)
            travel = qMin(travel, 0);
    }
    while (travel <= -(rh / 2 + 1)) {
        const int before = m_index;
        step(1);
        m_pressY -= rh;
        travel += rh;
        if (before == m_index)
            travel = qMax(travel, 0);
    }
    m_dragOffset = travel;
    update();
    event->accept();
}

void SpinnerWheel::mouseReleaseEvent(QMouseEvent* event) {
    if (!m_pressed)
        return QWidget::mouseReleaseEvent(event);
    m_pressed = false;
    // Clearing the offset snaps a half-turned wheel back onto its current row.
    m_dragOffset = 0;
    if (!m_dragged) {
        const int rh = rowHeight();
        const int middleTop = (height() - rh) / 2;
        const int y = int(event->position().y());
        // The distance from the middle row gives the number of steps: with 48-pixel rows and the
        // middle starting at 96, a tap at 40 gives 56 / 48 + 1 = 2 steps back. A tap on the middle
        // row itself does nothing.
        if (y < middleTop)
            step(-((middleTop - y) / rh + 1));
        else if (y >= middleTop + rh)
            step((y - middleTop - rh) / rh + 1);
    }
    update();
    event->accept();
}

void SpinnerWheel::wheelEvent(QWheelEvent* event) {
    // Small deltas from fine-grained wheels and touchpads add up until they make a notch of 120:
    // three of 50 give one step and leave 30. Rolling up is positive and goes to earlier values,
    // hence the minus sign.
    m_wheelRemainder += event->angleDelta().y();
    const int steps = m_wheelRemainder / 120;
    m_wheelRemainder -= steps * 120;
    step(-steps);
    event->accept();
}

void SpinnerWheel::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Up)
        step(-1);
    else if (event->key() == Qt::Key_Down)
        step(1);
    else
        return QWidget::keyPressEvent(event);
    event->accept();
}
