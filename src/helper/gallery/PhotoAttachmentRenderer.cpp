/*
 * Shows one attachment row as a picture filling the widget. The no-preview picture serves twice:
 * as the source when the row yields no address, and as the fallback given to the image.
 */
#include "helper/gallery/PhotoAttachmentRenderer.h"

#include "helper/gallery/AttachmentFile.h"
#include "helper/gallery/PhotoRenderer.h"
#include "toolkit/AsyncImage.h"
#include "toolkit/Picture.h"

#include <QVBoxLayout>

PhotoAttachmentRenderer::PhotoAttachmentRenderer(QWidget* parent)
    : QWidget(parent)
    , m_image(new toolkit::AsyncImage(this)) {
    m_image->setObjectName(QStringLiteral("imgTile"));
    m_image->setFallback(
        toolkit::Picture::load(AttachmentFile::noPreviewSource(), int(PhotoRenderer::baseSize())));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_image);
}

void PhotoAttachmentRenderer::setData(const QVariant& data) {
    m_data = data;
    const QString address = AttachmentFile::address(data);
    // A source is set even without an address, so a tile given a new row does not keep the
    // previous row's picture.
    m_image->setSource(address.isEmpty() ? AttachmentFile::noPreviewSource() : address);
}
