/*
 * Fills the generic row host with one new HalvernsDailyLoginItemRenderer, passing 40 with it.
 */
#include "view/halverns/report/halvernslogin/HalvernDailyLoginRenderer.h"

#include "view/halverns/report/halvernslogin/HalvernsDailyLoginItemRenderer.h"

HalvernDailyLoginRenderer::HalvernDailyLoginRenderer(QWidget* parent)
    : GenericItemRenderer(parent) {
    setComponent(new HalvernsDailyLoginItemRenderer, 40);
}
