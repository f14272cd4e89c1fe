/*
 * Turns a looping clock into frame numbers and repaints the widget when the number changes. Show
 * and hide events and holdStill all lead to run, which decides from the hold flag and the widget's
 * visibility whether the clock goes.
 */
#include "view/components/FrameAnimation.h"

#include <QEvent>
#include <QWidget>

namespace {
QList<FrameAnimation*>& allAnimations() {
    static QList<FrameAnimation*> animations;
    return animations;
}
} // namespace

FrameAnimation::FrameAnimation(QWidget* widget, int frameCount, int loopMs)
    : QObject(widget)
    , m_widget(widget)
    , m_frameCount(qMax(1, frameCount)) {
    m_clock.setStartValue(0);
    m_clock.setEndValue(m_frameCount);
    m_clock.setDuration(qMax(1, loopMs));
    m_clock.setLoopCount(-1);
    // The clock reaches the frame count itself at the end of a loop, so the value is capped: with
    // 8 frames, 8 is shown as 7.
    connect(&m_clock, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { show(qMin(value.toInt(), m_frameCount - 1)); });
    widget->installEventFilter(this);
    allAnimations().append(this);
    // When destroyed is emitted the derived part is already gone, so the pointer is only compared
    // here and not followed.
    connect(this, &QObject::destroyed, [this] { allAnimations().removeAll(this); });
}

void FrameAnimation::holdStill(bool still) {
    s_heldStill = still;
    for (FrameAnimation* animation : allAnimations())
        animation->run();
}

// The stored frame starts at -1, so the first call with 0 still emits the signal.
void FrameAnimation::show(int frame) {
    if (frame == m_frame)
        return;
    m_frame = frame;
    emit frameShown(frame);
    m_widget->update();
}

void FrameAnimation::run() {
    if (s_heldStill || !m_widget->isVisible()) {
        m_clock.stop();
        show(0);
    } else if (m_clock.state() != QAbstractAnimation::Running) {
        show(0);
        m_clock.start();
    }
}

bool FrameAnimation::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_widget && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        run();
    return QObject::eventFilter(watched, event);
}
