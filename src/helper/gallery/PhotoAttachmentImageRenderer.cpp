/*
 * Frames an attachment picture as a grid tile: the row goes on to the child renderer, and the
 * measure and the inset come from PhotoRenderer, so a change there resizes the tiles of both
 * galleries alike.
 */
#include "helper/gallery/PhotoAttachmentImageRenderer.h"

#include "helper/gallery/PhotoAttachmentRenderer.h"
#include "helper/gallery/PhotoRenderer.h"

PhotoAttachmentImageRenderer::PhotoAttachmentImageRenderer(QWidget* parent)
    : toolkit::ItemRenderer(parent)
    , m_content(new PhotoAttachmentRenderer(this)) {
    setMinimumHeight(40);
}

void PhotoAttachmentImageRenderer::setData(const QVariant& data) {
    toolkit::ItemRenderer::setData(data);
    m_content->setData(data);
}

int PhotoAttachmentImageRenderer::measuredHeight(int) const {
    return PhotoRenderer::tileSide();
}

int PhotoAttachmentImageRenderer::measuredWidth() const {
    return PhotoRenderer::tileSide();
}

void PhotoAttachmentImageRenderer::resizeEvent(QResizeEvent* event) {
    toolkit::ItemRenderer::resizeEvent(event);
    const int in = PhotoRenderer::placedInset();
    // The inset is taken off both sides: a 100 pixel tile with inset 5 leaves 90 for the picture.
    m_content->setGeometry(in, in, width() - 2 * in, height() - 2 * in);
    m_content->lower();
}
