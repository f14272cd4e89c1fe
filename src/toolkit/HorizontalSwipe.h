#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>

class QWidget;

namespace toolkit {

// Tells a sideways drag across a widget from a vertical one. It watches the presses and
// moves that reach the widget's list (the nearest scrolling viewport above it, else the
// widget) and takes nothing away from it: a vertical drag stays the list's scroll, a
// horizontal one of at least `distance` pixels is reported once per press.
//
//   auto* swipe = new toolkit::HorizontalSwipe(rowWidget);
//   connect(swipe, &toolkit::HorizontalSwipe::swiped, this, [](int direction) { ... });
class HorizontalSwipe : public QObject {
    Q_OBJECT
public:
    explicit HorizontalSwipe(QWidget* target, int distance = 30);

signals:
    // 1 to the right, -1 to the left.
    void swiped(int direction);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watchSurface();

    QWidget* m_target;
    QPointer<QWidget> m_surface;
    int m_distance;
    bool m_tracking = false;
    QPoint m_start;
};

} // namespace toolkit
