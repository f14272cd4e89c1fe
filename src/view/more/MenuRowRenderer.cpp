/*
 * Builds and fills one menu row from a bit mask of parts and an optional picture function. The
 * constructor settles which parts may show at all; setData() then refreshes text, picture and
 * count for the entry it is given.
 */
#include "view/more/MenuRowRenderer.h"

#include "helper/DisplayText.h"
#include "helper/SkinPictures.h"
#include "helper/Utility.h"
#include "model/ImageProxy.h"
#include "platform/amf/Record.h"
#include "toolkit/Density.h"
#include "toolkit/Picture.h"

#include <QHBoxLayout>
#include <QLabel>

// The parts combine as bits: Count | Arrow is 3 and asks for both, Plain is 0 and asks for
// neither. The picture function is moved into the member, so the body has to test m_picture and
// not the parameter.
MenuRowRenderer::MenuRowRenderer(int parts, PictureFunction picture, QWidget* parent)
    : toolkit::ItemRenderer(parent)
    , m_picture(std::move(picture))
    , m_showsCount(parts & Count)
    , m_icon(new QLabel(this))
    , m_label(new QLabel(this))
    , m_count(new QLabel(this))
    , m_arrow(new QLabel(this)) {
    m_icon->setObjectName(QStringLiteral("icon"));
    m_label->setObjectName(QStringLiteral("label"));
    m_count->setObjectName(QStringLiteral("count"));
    m_arrow->setObjectName(QStringLiteral("arrow"));
    m_label->setWordWrap(true);
    const int side = Utility::getListMenuIconWidthHeight();
    m_icon->setFixedSize(side, side);
    m_icon->setAlignment(Qt::AlignCenter);
    m_icon->setVisible(bool(m_picture));
    m_count->setVisible(false);
    m_arrow->setPixmap(ImageProxy::arrowBlue());
    m_arrow->setVisible(parts & Arrow);

    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(10, 6, 10, 6);
    line->addWidget(m_icon);
    line->addWidget(m_label, 1);
    line->addWidget(m_count);
    line->addWidget(m_arrow);
}

void MenuRowRenderer::setData(const QVariant& data) {
    toolkit::ItemRenderer::setData(data);
    const Record row = Record::from(data);
    m_label->setText(DisplayText::of(row.value(m_labelField), DisplayText::Breaks::Blanks));
    if (m_picture)
        m_icon->setPixmap(m_picture(data, m_icon->width()));
    if (m_showsCount) {
        const int count = row.value(QStringLiteral("Count")).toInt();
        m_count->setText(QString::number(count));
        // Set both ways, so that a row showing a count of 3 hides it again when its next entry has
        // 0.
        m_count->setVisible(count > 0);
    }
}

int MenuRowRenderer::measuredHeight(int) const {
    // The icon decides only when its box plus 16 is above the density's minimum: a box of 40 gives
    // 56, which beats 48 but not 72.
    return qMax(toolkit::Density::pick(48, 72, 96), m_icon->height() + 16);
}
