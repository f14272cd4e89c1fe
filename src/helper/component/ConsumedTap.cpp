/*
 * Filters the mouse events of one widget: presses and releases stop here, and a left release
 * inside the widget runs the stored function.
 */
#include "helper/component/ConsumedTap.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

ConsumedTap* ConsumedTap::install(QWidget* target, std::function<void()> onTap) {
    return new ConsumedTap(target, std::move(onTap));
}

ConsumedTap::ConsumedTap(QWidget* target, std::function<void()> onTap)
    : QObject(target)
    , m_target(target)
    , m_onTap(std::move(onTap)) {
    target->installEventFilter(this);
}

bool ConsumedTap::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_target)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    // Qt delivers the second press of a double click as this type, so it must be stopped too; its
    // release then runs the function again.
    case QEvent::MouseButtonDblClick:
        event->accept();
        return true;
    case QEvent::MouseButtonRelease: {
        event->accept();
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton &&
            m_target->rect().contains(mouse->position().toPoint()) && m_onTap)
            m_onTap();
        // A release outside the widget or of another button is also consumed, but runs nothing.
        return true;
    }
    default:
        return false;
    }
}
