/*
 * Puts a LabworkItemRendererComponent into a generic list row and does nothing more.
 */
#include "view/record/petinfo/labwork/LabworkItemRenderer.h"

#include "view/record/petinfo/labwork/LabworkItemRendererComponent.h"

LabworkItemRenderer::LabworkItemRenderer(QWidget* parent)
    : GenericItemRenderer(parent) {
    setComponent(new LabworkItemRendererComponent);
}
