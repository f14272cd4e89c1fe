#pragma once

#include <QObject>
#include <QVariantAnimation>

// Steps through the frames of a small looping animation on one QVariantAnimation; it runs
// while its widget shows. Held still (on frame 0) for pictures of the screens.
class FrameAnimation : public QObject {
    Q_OBJECT
public:
    FrameAnimation(QWidget* widget, int frameCount, int loopMs);

    int frame() const { return m_frame; }
    int frameCount() const { return m_frameCount; }

    // Stops every animation on frame 0 from now on, or lets them run again.
    static void holdStill(bool still);
    static bool heldStill() { return s_heldStill; }

signals:
    void frameShown(int frame);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void show(int frame);
    void run();

    static inline bool s_heldStill = false;
    QWidget* m_widget;
    QVariantAnimation m_clock;
    int m_frameCount;
    int m_frame = -1;
};
