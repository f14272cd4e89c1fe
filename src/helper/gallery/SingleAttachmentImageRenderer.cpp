/*
 * Fits the attachment page into a list: row data goes to the base renderer and to the content
 * widget.
 */
#include "helper/gallery/SingleAttachmentImageRenderer.h"

#include "helper/gallery/SingleAttachmentImageItemRenderer.h"

SingleAttachmentImageRenderer::SingleAttachmentImageRenderer(QWidget* parent)
    : toolkit::ItemRenderer(parent)
    , m_content(new SingleAttachmentImageItemRenderer(this)) {
    setMinimumHeight(40);
}

void SingleAttachmentImageRenderer::setData(const QVariant& data) {
    toolkit::ItemRenderer::setData(data);
    m_content->setData(data);
}

void SingleAttachmentImageRenderer::resizeEvent(QResizeEvent* event) {
    toolkit::ItemRenderer::resizeEvent(event);
    // No layout manages the content, so it must be given the page's full size on each resize.
    m_content->setGeometry(0, 0, width(), height());
}
