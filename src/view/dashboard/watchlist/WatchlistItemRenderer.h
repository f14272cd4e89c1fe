#pragma once

#include "toolkit/ItemRenderer.h"

class WatchlistItemRendererComponent;

// The watchlist's own row host: it hands each record to its component's `watchlistData`,
// frames it 10 pixels in, and draws one black line on its last pixel row in place of the
// standard background, so a watchlist row shows no pressed or selected highlight.
class WatchlistItemRenderer : public toolkit::ItemRenderer {
    Q_OBJECT

public:
    explicit WatchlistItemRenderer(QWidget* parent = nullptr);

    void setData(const QVariant& data) override;
    int measuredHeight(int width) const override;
    int measuredWidth() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    WatchlistItemRendererComponent* m_component;
};
