#pragma once

#include "toolkit/ItemRenderer.h"

class PhotoItemRenderer;
class QToolButton;
namespace toolkit {
class ArrayCollection;
class ListView;
} // namespace toolkit

// A square thumbnail tile of the gallery's grid: 90, 135 or 180 pixels by density, with an
// inset of 5 x dpi / 160 on every side. Its delete control asks first and then bubbles
// "deleteImage" with the tile's row.
class PhotoRenderer : public toolkit::ItemRenderer {
    Q_OBJECT

public:
    explicit PhotoRenderer(QWidget* parent = nullptr);

    void setData(const QVariant& data) override;
    int measuredHeight(int width) const override;
    int measuredWidth() const override;

    // The measured tile (base + two unrounded insets) and the inset used for placing.
    static double baseSize();
    static double inset();
    static int tileSide();
    static int placedInset();
    // The thumbnail grid of a photo screen ("listThumbnail") over `photos`; tiles of photos
    // not yet on the server are not `deletable`.
    static toolkit::ListView* tileList(toolkit::ArrayCollection* photos, bool deletable,
                                       QWidget* parent);

    PhotoItemRenderer* content() const { return m_content; }
    // Lists of photos not yet on the server show no delete control.
    void setDeletable(bool deletable);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void askDelete();

    PhotoItemRenderer* m_content;
    QToolButton* m_remove;
};
