/*
 * Hosts a watchlist component inside a fixed inset and draws a line under it; measuredHeight and
 * resizeEvent use the same Inset, so the height asked for matches the space the component gets.
 */
#include "view/dashboard/watchlist/WatchlistItemRenderer.h"

#include "view/dashboard/watchlist/WatchlistItemRendererComponent.h"

#include <QPainter>

namespace {
constexpr int Inset = 10;
constexpr int MinimumHeight = 40;
} // namespace

WatchlistItemRenderer::WatchlistItemRenderer(QWidget* parent)
    : toolkit::ItemRenderer(parent)
    , m_component(new WatchlistItemRendererComponent(this)) {
    m_component->setMinimumHeight(MinimumHeight);
}

void WatchlistItemRenderer::setData(const QVariant& data) {
    toolkit::ItemRenderer::setData(data);
    m_component->setWatchlistData(data);
}

// At width 300 the component is measured at 280; a height of 30 is raised to 40, and the row
// becomes 60.
int WatchlistItemRenderer::measuredHeight(int width) const {
    const int inner = qMax(0, width - 2 * Inset);
    const int height = m_component->hasHeightForWidth() ? m_component->heightForWidth(inner)
                                                        : m_component->sizeHint().height();
    return qMax(height, MinimumHeight) + 2 * Inset;
}

int WatchlistItemRenderer::measuredWidth() const {
    return m_component->sizeHint().width() + 2;
}

void WatchlistItemRenderer::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(QColor(Qt::black), 1));
    // Uses the last pixel row, since y = height() already lies outside the widget.
    painter.drawLine(0, height() - 1, width(), height() - 1);
}

void WatchlistItemRenderer::resizeEvent(QResizeEvent* event) {
    toolkit::ItemRenderer::resizeEvent(event);
    // qMax keeps the size from going negative while the row is smaller than its two insets.
    m_component->setGeometry(Inset, Inset, qMax(0, width() - 2 * Inset),
                             qMax(0, height() - 2 * Inset));
}
