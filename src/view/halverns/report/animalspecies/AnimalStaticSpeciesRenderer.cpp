/*
 * Hosts a new AnimalStaticSpeciesItemRenderer as the component of a generic list row.
 */
#include "view/halverns/report/animalspecies/AnimalStaticSpeciesRenderer.h"

#include "view/halverns/report/animalspecies/AnimalStaticSpeciesItemRenderer.h"

AnimalStaticSpeciesRenderer::AnimalStaticSpeciesRenderer(QWidget* parent)
    : GenericItemRenderer(parent) {
    setComponent(new AnimalStaticSpeciesItemRenderer, 30);
}
