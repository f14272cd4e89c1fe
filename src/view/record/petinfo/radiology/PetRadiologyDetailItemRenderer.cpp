/*
 * Puts the note component into a generic row host, which supplies the remaining row behaviour.
 */
#include "view/record/petinfo/radiology/PetRadiologyDetailItemRenderer.h"

#include "view/record/petinfo/radiology/PetRadiologyDetailItemRendererComponent.h"

PetRadiologyDetailItemRenderer::PetRadiologyDetailItemRenderer(QWidget* parent)
    : GenericItemRenderer(parent) {
    setComponent(new PetRadiologyDetailItemRendererComponent);
}
