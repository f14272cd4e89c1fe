/*
 * Stores one member's hospital choice, hospital list and menu, and signals only real changes, as
 * decided by ModelValues::assign.
 */
#include "model/UserConfigurationModel.h"

#include "model/ModelValues.h"

UserConfigurationModel::UserConfigurationModel(QObject* parent)
    : QObject(parent) {}

void UserConfigurationModel::setrememberHospitalChoice(bool value) {
    if (ModelValues::assign(m_rememberHospitalChoice, value))
        emit rememberHospitalChoiceChanged();
}

void UserConfigurationModel::setselectedHospitalId(double value) {
    // Takes the double overload of assign, so setting NaN over NaN emits nothing, though NaN never
    // equals itself.
    if (ModelValues::assign(m_selectedHospitalId, value))
        emit selectedHospitalIdChanged();
}

void UserConfigurationModel::setcustomHospitalList(const QVariantList& value) {
    // Lists are compared element by element, order included; the same entries in another order
    // count as a change.
    if (ModelValues::assign(m_customHospitalList, value))
        emit customHospitalListChanged();
}

void UserConfigurationModel::setsavedMenu(const QVariantList& value) {
    if (ModelValues::assign(m_savedMenu, value))
        emit savedMenuChanged();
}
