#include "view/record/RecordMenuRenderer.h"

#include "platform/amf/Record.h"
#include "toolkit/Density.h"
#include "toolkit/Picture.h"
#include "view/skin/SkinAssets.h"

#include <QHBoxLayout>
#include <QLabel>

RecordMenuRenderer::RecordMenuRenderer(QWidget* parent)
    : toolkit::ItemRenderer(parent)
    , m_label(new QLabel(this))
    , m_arrow(new QLabel(this)) {
    m_label->setObjectName(QStringLiteral("label"));
    m_arrow->setObjectName(QStringLiteral("arrow"));
    m_arrow->setPixmap(
        toolkit::Picture::load(SkinAssets::path("arrow_blue"), toolkit::Density::pick(24, 48, 64)));
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(12, 4, 8, 4);
    line->addWidget(m_label, 1);
    line->addWidget(m_arrow);
}

void RecordMenuRenderer::setData(const QVariant& data) {
    toolkit::ItemRenderer::setData(data);
    m_label->setText(Record::from(data).value(QStringLiteral("label")).toString());
}

int RecordMenuRenderer::measuredHeight(int) const {
    return toolkit::Density::pick(40, 60, 80);
}
