/*
 * Fills each associated-article row's host with its own ClientEducationRendererComponent as the
 * content.
 */
#include "view/record/petinfo/clienteducation/ClientEducationRendererClass.h"

#include "view/record/petinfo/clienteducation/ClientEducationRendererComponent.h"

ClientEducationRendererClass::ClientEducationRendererClass(QWidget* parent)
    : GenericItemRenderer(parent) {
    setComponent(new ClientEducationRendererComponent);
}
