/*
 * A GenericItemRenderer that gets a SearchItemRenderer as its component on construction.
 */
#include "view/search/SearchResultHost.h"

#include "view/search/SearchItemRenderer.h"

SearchResultHost::SearchResultHost(QWidget* parent)
    : GenericItemRenderer(parent) {
    setComponent(new SearchItemRenderer);
}
