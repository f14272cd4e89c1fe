/*
 * Puts the study component into a generic row host, which supplies the remaining row behaviour.
 */
#include "view/record/petinfo/radiology/PetRadiologyItemRenderer.h"

#include "view/record/petinfo/radiology/PetRadiologyItemRendererComponent.h"

PetRadiologyItemRenderer::PetRadiologyItemRenderer(QWidget* parent)
    : GenericItemRenderer(parent) {
    setComponent(new PetRadiologyItemRendererComponent);
}
