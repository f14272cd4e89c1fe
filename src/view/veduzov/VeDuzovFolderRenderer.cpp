/*
 * Creates the content widget of a folder row and hands it to the generic row host.
 */
#include "view/veduzov/VeDuzovFolderRenderer.h"

#include "view/veduzov/VeDuzovFolderRendererComponent.h"

VeDuzovFolderRenderer::VeDuzovFolderRenderer(QWidget* parent)
    : GenericItemRenderer(parent)
    , m_row(new VeDuzovFolderRendererComponent) {
    setComponent(m_row, 40);
}
