/*
 * Paints a rounded background and fills an inner box once from the public componentLayout and
 * childComponent fields. Showing the group triggers the fill, and calling creationComplete()
 * earlier does the same work ahead of time.
 */
#include "helper/roundgroup/RoundGroup.h"

#include <QPainter>
#include <QVBoxLayout>

RoundGroup::RoundGroup(QWidget* parent)
    : QWidget(parent)
    , m_boxContainer(new QWidget(this)) {
    setObjectName(QStringLiteral("roundGroup"));
    m_boxContainer->setObjectName(QStringLiteral("boxContainer"));
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(8, 8, 8, 8);
    frame->addWidget(m_boxContainer);
}

void RoundGroup::setBackgroundColor(const QColor& color) {
    m_backgroundColor = color;
    update();
    emit backgroundColorChanged();
}

void RoundGroup::creationComplete() {
    // Each later show event comes through here too, and must not add the children again.
    if (m_created)
        return;
    m_created = true;
    if (componentLayout)
        m_boxContainer->setLayout(componentLayout);
    if (!childComponent.isEmpty()) {
        // Children need a layout to be added to, so a vertical one is made when none was handed
        // in.
        if (!m_boxContainer->layout())
            m_boxContainer->setLayout(new QVBoxLayout);
        for (QWidget* child : std::as_const(childComponent))
            m_boxContainer->layout()->addWidget(child);
    }
}

void RoundGroup::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_backgroundColor.darker(120), 1));
    painter.setBrush(m_backgroundColor);
    // The half-pixel inset keeps the one-pixel outline wholly inside the widget, where it is not
    // clipped.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
}

void RoundGroup::showEvent(QShowEvent* event) {
    creationComplete();
    QWidget::showEvent(event);
}
