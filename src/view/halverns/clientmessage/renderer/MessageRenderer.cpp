/*
 * Passes the row's data to one MessageRendererItem, stretches it over the row and reports its
 * height.
 */
#include "view/halverns/clientmessage/renderer/MessageRenderer.h"

#include "view/halverns/clientmessage/renderer/MessageRendererItem.h"

MessageRenderer::MessageRenderer(QWidget* parent)
    : toolkit::ItemRenderer(parent)
    , m_item(new MessageRendererItem(this)) {
    setObjectName(QStringLiteral("MessageRenderer"));
}

void MessageRenderer::setData(const QVariant& data) {
    toolkit::ItemRenderer::setData(data);
    m_item->setData(data);
}

// The size hint is the floor: a wide row whose wrapped text needs less still gets the hinted
// height.
int MessageRenderer::measuredHeight(int width) const {
    return qMax(m_item->heightForWidth(width), m_item->sizeHint().height());
}

void MessageRenderer::resizeEvent(QResizeEvent* event) {
    toolkit::ItemRenderer::resizeEvent(event);
    m_item->setGeometry(rect());
}
