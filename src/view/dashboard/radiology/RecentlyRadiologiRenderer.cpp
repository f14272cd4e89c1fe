/*
 * Gives each row host its own RecentlyRadiologyItemRenderer as content, handed over through
 * setComponent.
 */
#include "view/dashboard/radiology/RecentlyRadiologiRenderer.h"

#include "view/dashboard/radiology/RecentlyRadiologyItemRenderer.h"

RecentlyRadiologiRenderer::RecentlyRadiologiRenderer(QWidget* parent)
    : GenericItemRenderer(parent) {
    setComponent(new RecentlyRadiologyItemRenderer);
}
