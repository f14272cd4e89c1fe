/*
 * Fills the generic row host with a WhiteboardRendererComponent, which shows the entry's contents.
 */
#include "view/dashboard/whiteboard/WhiteboardRenderer.h"

#include "view/dashboard/whiteboard/WhiteboardRendererComponent.h"

WhiteboardRenderer::WhiteboardRenderer(QWidget* parent)
    : GenericItemRenderer(parent) {
    setComponent(new WhiteboardRendererComponent);
}
