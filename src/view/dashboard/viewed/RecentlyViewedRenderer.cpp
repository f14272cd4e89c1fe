/*
 * Fills the generic row host with a new RecentlyViewedComponent for each renderer.
 */
#include "view/dashboard/viewed/RecentlyViewedRenderer.h"

#include "view/dashboard/viewed/RecentlyViewedComponent.h"

RecentlyViewedRenderer::RecentlyViewedRenderer(QWidget* parent)
    : GenericItemRenderer(parent) {
    setComponent(new RecentlyViewedComponent);
}
