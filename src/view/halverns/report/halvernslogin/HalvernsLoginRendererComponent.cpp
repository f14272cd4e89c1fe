/*
 * Serves both kinds of row with one set of labels: setData reads isParent and switches between a
 * group's header and a period with its count. The pictures are loaded once, in the constructor,
 * and afterwards just shown or hidden.
 */
#include "view/halverns/report/halvernslogin/HalvernsLoginRendererComponent.h"

#include "helper/SkinPictures.h"
#include "helper/chart/ChartBuilder.h"
#include "model/ImageProxy.h"
#include "toolkit/Density.h"
#include "toolkit/Picture.h"

#include <QHBoxLayout>
#include <QLabel>

HalvernsLoginRendererComponent::HalvernsLoginRendererComponent(QWidget* parent)
    : QWidget(parent)
    , m_folder(new QLabel(this))
    , m_first(new QLabel(this))
    , m_second(new QLabel(this))
    , m_arrow(new QLabel(this)) {
    setObjectName(QStringLiteral("HalvernsLoginRendererComponent"));
    m_folder->setObjectName(QStringLiteral("folder"));
    m_first->setObjectName(QStringLiteral("lblFirst"));
    m_second->setObjectName(QStringLiteral("lblSecond"));
    m_arrow->setObjectName(QStringLiteral("decorator"));
    m_first->setTextFormat(Qt::PlainText);
    m_second->setTextFormat(Qt::PlainText);
    m_second->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_folder->setPixmap(
        toolkit::Picture::load(SkinPictures::path("folder"), toolkit::Density::pick(24, 32, 42)));
    m_arrow->setPixmap(ImageProxy::arrowBlue());
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(m_folder);
    // The first label takes the spare width, which pushes the count and the arrow to the right
    // edge.
    line->addWidget(m_first, 1);
    line->addWidget(m_second);
    line->addWidget(m_arrow);
}

void HalvernsLoginRendererComponent::setData(const QVariant& data) {
    m_data = data;
    const bool header = ChartBuilder::field(data, QStringLiteral("isParent")).toBool();
    setProperty("header", header);
    m_first->setText(ChartBuilder::field(data, QStringLiteral("Label")).toString());
    // Header rows carry no total, and the empty text also clears a count left by the row shown
    // before.
    m_second->setText(header ? QString()
                             : ChartBuilder::field(data, QStringLiteral("Total")).toString());
    // Both pictures are set on each call, as a widget that showed a header may show a period next.
    m_folder->setVisible(header);
    m_arrow->setVisible(!header);
}
