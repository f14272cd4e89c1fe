/*
 * Supplies the row's content by handing a new FamilyMemberRendererComponent to the generic
 * renderer's setComponent().
 */
#include "view/record/clientrecord/familymember/FamilyMemberRendererClass.h"

#include "view/record/clientrecord/familymember/FamilyMemberRendererComponent.h"

FamilyMemberRendererClass::FamilyMemberRendererClass(QWidget* parent)
    : GenericItemRenderer(parent) {
    setComponent(new FamilyMemberRendererComponent);
}
