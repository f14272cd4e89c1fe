/*
 * Fills the generic row host with one new HalvernsLoginRendererComponent, passing 40 with it.
 */
#include "view/halverns/report/halvernslogin/HalvernLoginRenderer.h"

#include "view/halverns/report/halvernslogin/HalvernsLoginRendererComponent.h"

HalvernLoginRenderer::HalvernLoginRenderer(QWidget* parent)
    : GenericItemRenderer(parent) {
    setComponent(new HalvernsLoginRendererComponent, 40);
}
