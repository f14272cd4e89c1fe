/*
 * Places a MedicalHistoryRendererComponent in a generic list row and adds no behaviour of its own.
 */
#include "view/record/petinfo/medicalhistory/MedicalHistoryRendererClass.h"

#include "view/record/petinfo/medicalhistory/MedicalHistoryRendererComponent.h"

MedicalHistoryRendererClass::MedicalHistoryRendererClass(QWidget* parent)
    : GenericItemRenderer(parent) {
    setComponent(new MedicalHistoryRendererComponent);
}
