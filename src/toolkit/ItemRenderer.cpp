/*
 * Gives a list row its data, selection, height and painting, leaving the content to subclasses.
 */
#include "toolkit/ItemRenderer.h"

#include "toolkit/Events.h"
#include "toolkit/ListView.h"

#include <QLayout>
#include <QPainter>

namespace toolkit {

ItemRenderer::ItemRenderer(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("itemRenderer"));
    setAttribute(Qt::WA_StyledBackground);
}

void ItemRenderer::setData(const QVariant& data) {
    m_data = data;
    update();
}

void ItemRenderer::setSelected(bool selected) {
    if (m_selected == selected)
        return;
    m_selected = selected;
    setProperty("selected", selected);
    update();
}

// Walks up because rows are children of the list's viewport, not of the list itself; null while
// the row has no list above it.
ListView* ItemRenderer::owner() const {
    for (QWidget* up = parentWidget(); up; up = up->parentWidget()) {
        if (auto* list = qobject_cast<ListView*>(up))
            return list;
    }
    return nullptr;
}

// Asks the layout first, then the widget, for a height that depends on the width, and falls back
// to the size hint, no lower than the minimum height.
int ItemRenderer::measuredHeight(int width) const {
    if (layout() && layout()->hasHeightForWidth())
        return layout()->totalHeightForWidth(width);
    if (hasHeightForWidth())
        return heightForWidth(width);
    return qMax(sizeHint().height(), minimumHeight());
}

int ItemRenderer::measuredWidth() const {
    return sizeHint().width();
}

void ItemRenderer::bubble(const QString& type, const QVariant& data) {
    Events::bubble(this, type, data);
}

void ItemRenderer::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    // Child widgets paint later, so the highlight and the dividing line lie beneath them.
    QPainter painter(this);
    if (m_selected)
        painter.fillRect(rect(), palette().color(QPalette::Highlight).lighter(170));
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(rect().bottomLeft(), rect().bottomRight());
}

} // namespace toolkit
