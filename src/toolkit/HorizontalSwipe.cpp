/*
 * Watches mouse events through an event filter on the surface that receives them and reports a
 * sideways drag. A press inside the target arms the tracking; the first move that is clearly
 * vertical or clearly sideways, or the release, ends it.
 */
#include "toolkit/HorizontalSwipe.h"

#include <QAbstractScrollArea>
#include <QMouseEvent>
#include <QWidget>
#include <cstdlib>

namespace toolkit {

HorizontalSwipe::HorizontalSwipe(QWidget* target, int distance)
    : QObject(target)
    , m_target(target)
    , m_distance(distance) {
    target->installEventFilter(this);
    watchSurface();
}

void HorizontalSwipe::watchSurface() {
    QWidget* surface = m_target;
    for (QWidget* up = m_target->parentWidget(); up; up = up->parentWidget()) {
        if (auto* area = qobject_cast<QAbstractScrollArea*>(up->parentWidget());
            area && area->viewport() == up) {
            surface = up;
            break;
        }
    }
    if (surface == m_surface)
        return;
    // The target keeps its filter in any case: its ParentChange and Show events are what brings
    // the surface up to date.
    if (m_surface && m_surface != m_target)
        m_surface->removeEventFilter(this);
    m_surface = surface;
    if (surface != m_target)
        surface->installEventFilter(this);
}

bool HorizontalSwipe::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_target) {
        if (event->type() == QEvent::ParentChange || event->type() == QEvent::Show)
            watchSurface();
        // With a viewport as surface, the mouse is followed there alone.
        if (m_surface != m_target)
            return false;
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // The press may come in the surface's coordinates, so it is compared by way of global
        // ones.
        const QPoint at = m_target->mapFromGlobal(mouse->globalPosition().toPoint());
        m_tracking = mouse->button() == Qt::LeftButton && m_target->isVisible() &&
                     m_target->rect().contains(at);
        m_start = mouse->globalPosition().toPoint();
        break;
    }
    case QEvent::MouseMove: {
        if (!m_tracking)
            break;
        const QPoint moved = static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - m_start;
        // At distance 30, a move of (35, 10) is a swipe, (30, 30) is vertical, and (35, 20)
        // decides nothing yet, as 35 is not over 40.
        if (std::abs(moved.y()) >= m_distance && std::abs(moved.y()) >= std::abs(moved.x())) {
            m_tracking = false; // the list's scroll
        } else if (std::abs(moved.x()) >= m_distance &&
                   std::abs(moved.x()) > 2 * std::abs(moved.y())) {
            m_tracking = false;
            emit swiped(moved.x() > 0 ? 1 : -1);
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        m_tracking = false;
        break;
    default:
        break;
    }
    return false;
}

} // namespace toolkit
