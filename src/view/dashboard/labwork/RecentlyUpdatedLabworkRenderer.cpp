/*
 * Gives each row host its own RecentlyLabworkComponentRenderer as content, handed over through
 * setComponent.
 */
#include "view/dashboard/labwork/RecentlyUpdatedLabworkRenderer.h"

#include "view/dashboard/labwork/RecentlyLabworkComponentRenderer.h"

RecentlyUpdatedLabworkRenderer::RecentlyUpdatedLabworkRenderer(QWidget* parent)
    : GenericItemRenderer(parent) {
    setComponent(new RecentlyLabworkComponentRenderer);
}
