/*
 * Hosts a SoapRendererComponent as the content of a list row.
 */
#include "view/record/petinfo/soap/SoapRendererClas.h"

#include "view/record/petinfo/soap/SoapRendererComponent.h"

SoapRendererClas::SoapRendererClas(QWidget* parent)
    : GenericItemRenderer(parent) {
    setComponent(new SoapRendererComponent);
}
