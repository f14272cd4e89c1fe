/*
 * Shows one attachment as a picture with its file name below. setData() decides from the raw name
 * and address whether to load the file or the no-preview picture, and the image's ready and failed
 * signals then take the loading text away. A page can be given new data again and again, so each
 * setData() sets the label's visibility afresh.
 */
#include "helper/gallery/SingleAttachmentImageItemRenderer.h"

#include "helper/DisplayText.h"
#include "helper/gallery/AttachmentFile.h"
#include "toolkit/AsyncImage.h"
#include "toolkit/Density.h"
#include "toolkit/Picture.h"

#include <QLabel>
#include <QStackedLayout>
#include <QVBoxLayout>

SingleAttachmentImageItemRenderer::SingleAttachmentImageItemRenderer(QWidget* parent)
    : QWidget(parent)
    , m_image(new toolkit::AsyncImage)
    , m_lblLoader(new QLabel(tr("Loading...")))
    , m_lblName(new QLabel(this)) {
    m_image->setObjectName(QStringLiteral("imgAttachment"));
    m_image->setFallback(
        toolkit::Picture::load(AttachmentFile::noPreviewSource(), toolkit::Density::scaled(160)));
    m_lblLoader->setObjectName(QStringLiteral("lblLoader"));
    m_lblLoader->setAlignment(Qt::AlignCenter);
    m_lblName->setObjectName(QStringLiteral("lblFileName"));
    // The name comes from the data, so it must not be interpreted as rich text.
    m_lblName->setTextFormat(Qt::PlainText);
    m_lblName->setAlignment(Qt::AlignCenter);
    auto* picture = new QWidget(this);
    auto* stack = new QStackedLayout(picture);
    // The default mode shows one child at a time; this one keeps the picture and the loading text
    // both visible in the same area.
    stack->setStackingMode(QStackedLayout::StackAll);
    stack->addWidget(m_image);
    stack->addWidget(m_lblLoader);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 8, 8);
    column->addWidget(picture, 1);
    column->addWidget(m_lblName);
    connect(m_image, &toolkit::AsyncImage::ready, m_lblLoader, &QLabel::hide);
    connect(m_image, &toolkit::AsyncImage::failed, m_lblLoader, &QLabel::hide);
}

void SingleAttachmentImageItemRenderer::setData(const QVariant& data) {
    m_data = data;
    const QString name = AttachmentFile::fileName(data);
    const QString address = AttachmentFile::address(data);
    m_lblName->setText(DisplayText::of(name, DisplayText::Breaks::Blanks));
    if (AttachmentFile::isPicture(name) && !address.isEmpty()) {
        // Shown before the source is set: if ready or failed came during setSource(), a later
        // show() would leave the text up for good.
        m_lblLoader->show();
        m_image->setSource(address);
        return;
    }
    // The label may still be showing from the row this page held before.
    m_lblLoader->hide();
    m_image->setSource(AttachmentFile::noPreviewSource());
}
