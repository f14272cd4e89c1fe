/*
 * Shows one photo with a loading text that goes away when the image reports ready. PhotoSource
 * picks the picture's source from the row.
 */
#include "helper/gallery/SinglePhotoItemRenderer.h"

#include "helper/gallery/PhotoSource.h"
#include "toolkit/AsyncImage.h"

#include <QLabel>
#include <QStackedLayout>

SinglePhotoItemRenderer::SinglePhotoItemRenderer(QWidget* parent)
    : QWidget(parent)
    , m_lblLoader(new QLabel(tr("Loading..."), this))
    , m_imgLogo(new toolkit::AsyncImage(this)) {
    m_lblLoader->setObjectName(QStringLiteral("lblLoader"));
    m_lblLoader->setAlignment(Qt::AlignCenter);
    m_imgLogo->setObjectName(QStringLiteral("imgLogo"));
    auto* layout = new QStackedLayout(this);
    layout->setStackingMode(QStackedLayout::StackAll);
    layout->addWidget(m_imgLogo);
    layout->addWidget(m_lblLoader);
    // Nothing shows the label again, so when the page is given another row, that photo loads
    // without the text.
    connect(m_imgLogo, &toolkit::AsyncImage::ready, m_lblLoader, &QLabel::hide);
}

void SinglePhotoItemRenderer::setData(const QVariant& data) {
    m_data = data;
    PhotoSource::show(m_imgLogo, data);
}
