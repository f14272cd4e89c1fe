/*
 * Puts a SearchClientRendererComponent into the row and leaves the hosting to GenericItemRenderer.
 */
#include "view/halverns/clientmessage/search/SearchClientRenderer.h"

#include "view/halverns/clientmessage/search/SearchClientRendererComponent.h"

SearchClientRenderer::SearchClientRenderer(QWidget* parent)
    : GenericItemRenderer(parent) {
    setComponent(new SearchClientRendererComponent);
}
