/*
 * Stores one hospital's id, name and two selection flags, and emits a signal only when the value
 * concerned changes.
 */
#include "model/VetPortabilityHospital.h"

#include "model/ModelValues.h"

VetPortabilityHospital::VetPortabilityHospital(QObject* parent)
    : QObject(parent) {}

void VetPortabilityHospital::setHospitalId(double value) {
    // The double overload of assign treats two NaN ids as equal.
    if (ModelValues::assign(m_HospitalId, value))
        emit HospitalIdChanged();
}

void VetPortabilityHospital::setHospitalName(const QString& value) {
    if (ModelValues::assign(m_HospitalName, value))
        emit HospitalNameChanged();
}

void VetPortabilityHospital::setSelected(bool value) {
    if (ModelValues::assign(m_Selected, value))
        emit SelectedChanged();
}

// Differs from setSelected only by case and writes its own field; neither setter updates the
// other.
void VetPortabilityHospital::setselected(bool value) {
    if (ModelValues::assign(m_selected, value))
        emit selectedChanged();
}
