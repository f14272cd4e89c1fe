/*
 * Paints nothing until capturing is switched on, then fills its whole area black; each switch
 * schedules a repaint.
 */
#include "view/skin/NoScrollBarScrollerSkin.h"

#include <QPainter>

NoScrollBarScrollerSkin::NoScrollBarScrollerSkin(QWidget* parent)
    : toolkit::Skin(QStringLiteral("normal"), parent) {}

void NoScrollBarScrollerSkin::setCapturing(bool capturing) {
    m_capturing = capturing;
    update();
}

void NoScrollBarScrollerSkin::paintEvent(QPaintEvent*) {
    if (m_capturing)
        QPainter(this).fillRect(rect(), Qt::black);
}
