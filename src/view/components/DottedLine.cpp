/*
 * Renders one dot and one gap into a pixmap and paints the widget from it. Setters for the tile's
 * properties store the value and emit linePropertyChanged, which is connected to drawTile, so a
 * paint only has to copy a finished tile.
 */
#include "view/components/DottedLine.h"

#include <QPainter>

#include <cmath>

DottedLine::DottedLine(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("dottedLine"));
    setMinimumHeight(3);
    connect(this, &DottedLine::linePropertyChanged, this, &DottedLine::drawTile);
    // No setter has run yet, so the first tile is drawn here from the defaults.
    drawTile();
}

template <class T> void DottedLine::change(T& field, const T& value) {
    field = value;
    emit linePropertyChanged();
}

void DottedLine::setDotColor(const QColor& color) {
    change(m_dotColor, color);
}
void DottedLine::setDotAlpha(double alpha) {
    change(m_dotAlpha, alpha);
}
void DottedLine::setDotWidth(double width) {
    change(m_dotWidth, width);
}
void DottedLine::setDotHeight(double height) {
    change(m_dotHeight, height);
}
void DottedLine::setSpacerColor(const QColor& color) {
    change(m_spacerColor, color);
}
void DottedLine::setSpacerAlpha(double alpha) {
    change(m_spacerAlpha, alpha);
}
void DottedLine::setSpacerWidth(double width) {
    change(m_spacerWidth, width);
}
void DottedLine::setSpacerHeight(double height) {
    change(m_spacerHeight, height);
}
void DottedLine::setPadding(double padding) {
    change(m_padding, padding);
}

// The mode changes only how the tile is laid, so a repaint is enough and the tile is kept.
void DottedLine::setModeFill(const QString& mode) {
    m_modeFill = mode;
    update();
}

void DottedLine::drawTile() {
    // Padding stands on both sides of the dot: the default sizes give a tile 6 by 3, and a padding
    // of 1 makes it 8 wide with the dot at 1 and the gap at 5.
    const double width = m_dotWidth + 2 * m_padding + m_spacerWidth;
    const double height = std::max(m_dotHeight, m_spacerHeight);
    // Sizes are rounded up and kept to at least one pixel, because a pixmap of zero size is null
    // and can't be painted on.
    QPixmap tile(std::max(1, int(std::ceil(width))), std::max(1, int(std::ceil(height))));
    tile.fill(Qt::transparent);
    QPainter painter(&tile);
    QColor dot = m_dotColor;
    dot.setAlphaF(float(std::clamp(m_dotAlpha, 0.0, 1.0)));
    QColor gap = m_spacerColor;
    gap.setAlphaF(float(std::clamp(m_spacerAlpha, 0.0, 1.0)));
    painter.fillRect(QRectF(m_padding, 0, m_dotWidth, m_dotHeight), dot);
    painter.fillRect(QRectF(m_dotWidth + 2 * m_padding, 0, m_spacerWidth, m_spacerHeight), gap);
    painter.end();
    m_lineSegment = tile;
    update();
}

void DottedLine::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (m_modeFill == QLatin1String("clip"))
        painter.drawPixmap(0, 0, m_lineSegment);
    else
        painter.drawTiledPixmap(rect(), m_lineSegment);
}
