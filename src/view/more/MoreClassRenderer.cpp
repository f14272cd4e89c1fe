/*
 * Hosts one MoreItemRenderer in a list row and passes entries to the generic host, except null or
 * invalid ones.
 */
#include "view/more/MoreClassRenderer.h"

#include "view/more/MoreItemRenderer.h"

MoreClassRenderer::MoreClassRenderer(QWidget* parent)
    : GenericItemRenderer(parent)
    , m_moreDetail(new MoreItemRenderer) {
    setComponent(m_moreDetail);
}

void MoreClassRenderer::setData(const QVariant& data) {
    if (data.isNull() || !data.isValid())
        return;
    GenericItemRenderer::setData(data);
}
