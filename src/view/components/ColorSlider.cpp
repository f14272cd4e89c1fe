/*
 * Draws the bar and, when one is placed, the marker from pictures scaled to the widget's width;
 * moving or hiding the marker only stores its place and requests a repaint.
 */
#include "view/components/ColorSlider.h"

#include <QPainter>
#include <QSvgRenderer>

ColorSlider::ColorSlider(QWidget* parent)
    : QWidget(parent) {
    setMinimumHeight(40);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void ColorSlider::moveArrow(double position) {
    // Positions from 0 to 450 keep the marker inside the widget: they give left edges of -15 to
    // 435, measured from the bar's start. Nothing is clamped here.
    m_arrowLeft = position - MarkerWidth / 2;
    update();
}

void ColorSlider::hideArrow() {
    m_arrowLeft.reset();
    update();
}

void ColorSlider::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The bar leaves half a marker free at each end so that the marker never leaves the widget.
    const double unit = width() / (BarLength + MarkerWidth);
    const double markerHeight = 20 * unit;
    const QRectF bar(MarkerWidth / 2 * unit, markerHeight + 2, BarLength * unit,
                     height() - markerHeight - 4);
    // Static, so the pictures are loaded once and shared between sliders.
    static QSvgRenderer barPicture(QStringLiteral(":/calc/chocToxBarOnly.svg"));
    static QSvgRenderer triangle(QStringLiteral(":/calc/chocToxTriangle.svg"));
    barPicture.render(&painter, bar);
    if (m_arrowLeft)
        triangle.render(&painter, QRectF(bar.left() + *m_arrowLeft * unit, 0, MarkerWidth * unit,
                                         markerHeight));
}
