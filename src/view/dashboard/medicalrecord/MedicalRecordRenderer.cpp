/*
 * Gives each row host its own MedicalRecordRendererComponent as content, handed over through
 * setComponent.
 */
#include "view/dashboard/medicalrecord/MedicalRecordRenderer.h"

#include "view/dashboard/medicalrecord/MedicalRecordRendererComponent.h"

MedicalRecordRenderer::MedicalRecordRenderer(QWidget* parent)
    : GenericItemRenderer(parent) {
    setComponent(new MedicalRecordRendererComponent);
}
