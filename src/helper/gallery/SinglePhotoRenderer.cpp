/*
 * Fits the photo page into a list by passing row data on to the content widget and stretching that
 * widget over the page on each resize.
 */
#include "helper/gallery/SinglePhotoRenderer.h"

#include "helper/gallery/SinglePhotoItemRenderer.h"

SinglePhotoRenderer::SinglePhotoRenderer(QWidget* parent)
    : toolkit::ItemRenderer(parent)
    , m_content(new SinglePhotoItemRenderer(this)) {
    setMinimumHeight(40);
    // The picture carries no text of its own for assistive tools to read.
    setAccessibleName(tr("Photo"));
}

void SinglePhotoRenderer::setData(const QVariant& data) {
    toolkit::ItemRenderer::setData(data);
    m_content->setData(data);
}

void SinglePhotoRenderer::resizeEvent(QResizeEvent* event) {
    toolkit::ItemRenderer::resizeEvent(event);
    m_content->setGeometry(0, 0, width(), height());
}
