/*
 * Draws a link row with a fixed icon and a changing label. The picture is loaded once in the
 * constructor, so setData() has only the text to replace.
 */
#include "view/nohospital/OrvLinkRenderer.h"

#include "platform/amf/Record.h"
#include "toolkit/Density.h"
#include "toolkit/Picture.h"

#include <QHBoxLayout>
#include <QLabel>

OrvLinkRenderer::OrvLinkRenderer(QWidget* parent)
    : toolkit::ItemRenderer(parent)
    , m_icon(new QLabel(this))
    , m_label(new QLabel(this)) {
    m_icon->setObjectName(QStringLiteral("iconOrv"));
    m_label->setObjectName(QStringLiteral("label"));
    const int side = toolkit::Density::pick(24, 32, 42);
    m_icon->setFixedSize(side, side);
    // Every row shows the network's icon, whatever its own icon field holds.
    m_icon->setPixmap(toolkit::Picture::load(QStringLiteral(":/icons/link.svg"), side));
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(10, 6, 10, 6);
    line->addWidget(m_icon);
    line->addWidget(m_label, 1);
}

void OrvLinkRenderer::setData(const QVariant& data) {
    toolkit::ItemRenderer::setData(data);
    m_label->setText(Record::from(data).value(QStringLiteral("label")).toString());
}

int OrvLinkRenderer::measuredHeight(int) const {
    // The heights go with the icon sides of 24, 32 and 42 picked in the constructor and leave 24,
    // 40 and 54 beside the icon.
    return toolkit::Density::pick(48, 72, 96);
}
