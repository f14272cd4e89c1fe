/*
 * Fills each search result's row host with its own ArticleRendererComp.
 */
#include "view/record/petinfo/clienteducation/ArticleRenderer.h"

#include "view/record/petinfo/clienteducation/ArticleRendererComp.h"

ArticleRenderer::ArticleRenderer(QWidget* parent)
    : GenericItemRenderer(parent) {
    setComponent(new ArticleRendererComp);
}
