/*
 * Draws a list row as a wrapping label and a right arrow whose size follows the screen density.
 * The constructor loads the arrow once, and setData changes only the text.
 */
#include "view/apptools/ArrowRowRenderer.h"

#include "platform/amf/Record.h"
#include "toolkit/Density.h"
#include "toolkit/Picture.h"
#include "view/skin/SkinAssets.h"

#include <QHBoxLayout>
#include <QLabel>

ArrowRowRenderer::ArrowRowRenderer(QWidget* parent)
    : toolkit::ItemRenderer(parent)
    , m_label(new QLabel(this))
    , m_arrow(new QLabel(this)) {
    m_label->setObjectName(QStringLiteral("label"));
    m_label->setWordWrap(true);
    m_arrow->setObjectName(QStringLiteral("arrow"));
    const int side = toolkit::Density::pick(24, 32, 42);
    m_arrow->setPixmap(toolkit::Picture::load(SkinAssets::path("arrow_right"), side));
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(12, 6, 8, 6);
    // The stretch of 1 gives the label the spare width and so keeps the arrow at the row's end.
    line->addWidget(m_label, 1);
    line->addWidget(m_arrow);
}

void ArrowRowRenderer::setData(const QVariant& data) {
    toolkit::ItemRenderer::setData(data);
    m_label->setText(Record::from(data).value(QStringLiteral("label")).toString());
}

// The height depends on density alone, not on the width or the label's length.
int ArrowRowRenderer::measuredHeight(int) const {
    return toolkit::Density::pick(48, 72, 96);
}
