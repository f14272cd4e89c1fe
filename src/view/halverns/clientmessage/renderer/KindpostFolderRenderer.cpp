/*
 * Gives the generic item renderer the component that draws one mail folder row.
 */
#include "view/halverns/clientmessage/renderer/KindpostFolderRenderer.h"

#include "view/halverns/clientmessage/renderer/KindpostFolderRendererComponent.h"

KindpostFolderRenderer::KindpostFolderRenderer(QWidget* parent)
    : GenericItemRenderer(parent) {
    setComponent(new KindpostFolderRendererComponent);
}
