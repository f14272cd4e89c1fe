/*
 * Hosts a StatusRendererComponent as the content of a list row.
 */
#include "view/record/petinfo/status/StatusRenderer.h"

#include "view/record/petinfo/status/StatusRendererComponent.h"

StatusRenderer::StatusRenderer(QWidget* parent)
    : GenericItemRenderer(parent) {
    setComponent(new StatusRendererComponent, 40);
}
