/*
 * Fills the generic row host with an AlertHistoryRenderComponent that draws the alert.
 */
#include "view/dashboard/alert/AlertHistoryRenderer.h"

#include "view/dashboard/alert/AlertHistoryRenderComponent.h"

AlertHistoryRenderer::AlertHistoryRenderer(QWidget* parent)
    : GenericItemRenderer(parent) {
    setComponent(new AlertHistoryRenderComponent);
}
