/*
 * Draws a ring of dots whose brightness pattern steps round on a timer that showing starts and
 * hiding stops.
 */
#include "toolkit/BusyIndicator.h"

#include "toolkit/Density.h"

#include <QPainter>
#include <QtMath>

namespace toolkit {

namespace {
constexpr int kDots = 12;
}

BusyIndicator::BusyIndicator(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("busyIndicator"));
    m_timer.setInterval(80);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        m_step = (m_step + 1) % kDots;
        update();
    });
}

QSize BusyIndicator::sizeHint() const {
    const int side = Density::pick(24, 36, 48);
    return {side, side};
}

void BusyIndicator::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal side = qMin(width(), height());
    const qreal radius = side / 2 - side / 10;
    const qreal dot = side / 12;
    painter.translate(width() / 2.0, height() / 2.0);
    QColor color = palette().color(QPalette::WindowText);
    for (int i = 0; i < kDots; ++i) {
        // The dot at m_step is the faintest (alpha 0.15) and brightness climbs from there to the
        // dot just behind it: at step 3, dot 3 has 0.15 and dot 2 has 0.15 + 0.85 * 11 / 12, about
        // 0.93. Adding kDots keeps the remainder from going negative when i is below m_step.
        color.setAlphaF(0.15 + 0.85 * ((i - m_step + kDots) % kDots) / double(kDots));
        painter.setBrush(color);
        painter.setPen(Qt::NoPen);
        const qreal angle = 2 * M_PI * i / kDots;
        painter.drawEllipse(QPointF(radius * qCos(angle), radius * qSin(angle)), dot, dot);
    }
}

void BusyIndicator::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    m_timer.start();
}

void BusyIndicator::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    m_timer.stop();
}

} // namespace toolkit
