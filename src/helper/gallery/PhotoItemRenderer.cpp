/*
 * Shows one photo row in an image that fills the widget; PhotoSource::show() decides what the
 * image loads, and setData() calls it for each row given.
 */
#include "helper/gallery/PhotoItemRenderer.h"

#include "helper/gallery/PhotoSource.h"
#include "toolkit/AsyncImage.h"

#include <QVBoxLayout>

PhotoItemRenderer::PhotoItemRenderer(QWidget* parent)
    : QWidget(parent)
    , m_imgLogo(new toolkit::AsyncImage(this)) {
    m_imgLogo->setObjectName(QStringLiteral("imgLogo"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_imgLogo);
}

void PhotoItemRenderer::setData(const QVariant& data) {
    m_data = data;
    PhotoSource::show(m_imgLogo, data);
}
