/*
 * Draws a row with an icon box and a label. The constructor fixes the box to the list-menu icon
 * size, and both the picture in setData() and the row's height are taken from that box, so they
 * change together.
 */
#include "view/more/MoreMenuRenderer.h"

#include "helper/Utility.h"
#include "platform/amf/Record.h"
#include "toolkit/Density.h"
#include "view/more/MenuIcons.h"

#include <QHBoxLayout>
#include <QLabel>

MoreMenuRenderer::MoreMenuRenderer(QWidget* parent)
    : toolkit::ItemRenderer(parent)
    , m_icon(new QLabel(this))
    , m_label(new QLabel(this)) {
    m_icon->setObjectName(QStringLiteral("icon"));
    m_label->setObjectName(QStringLiteral("label"));
    const int side = Utility::getListMenuIconWidthHeight();
    m_icon->setFixedSize(side, side);
    m_icon->setAlignment(Qt::AlignCenter);
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(10, 6, 10, 6);
    line->addWidget(m_icon);
    line->addWidget(m_label, 1);
}

void MoreMenuRenderer::setData(const QVariant& data) {
    toolkit::ItemRenderer::setData(data);
    const Record entry = Record::from(data);
    m_label->setText(entry.value(QStringLiteral("label")).toString());
    m_icon->setPixmap(MenuIcons::picture(entry.value(QStringLiteral("icon")), m_icon->width()));
}

int MoreMenuRenderer::measuredHeight(int) const {
    // A box of 40 gives a row of 56: 12 for the margins of 6 above and below, and 4 to spare.
    return m_icon->height() + 16;
}
