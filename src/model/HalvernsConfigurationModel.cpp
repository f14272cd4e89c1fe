/*
 * Keeps one filter map per daily list and tells listeners when one changes. Each setter hands its
 * field and the new map to ModelValues::assign and emits the matching changed signal only when
 * that call returns true. isDoctorSelected reads the maps back through Qt's property system, so a
 * single method serves all of them.
 */
#include "model/HalvernsConfigurationModel.h"

#include "model/FilterSelection.h"
#include "model/ModelValues.h"

HalvernsConfigurationModel::HalvernsConfigurationModel(QObject* parent)
    : QObject(parent) {}

void HalvernsConfigurationModel::setselectedDoctorAppointmentWithoutEmail(
    const QVariantMap& value) {
    // The signal goes out after assign has returned, so a slot that reads the property sees the
    // field as assign left it.
    if (ModelValues::assign(m_selectedDoctorAppointmentWithoutEmail, value))
        emit selectedDoctorAppointmentWithoutEmailChanged();
}

void HalvernsConfigurationModel::setselectedDoctorAppointmentConfirmSMS(const QVariantMap& value) {
    if (ModelValues::assign(m_selectedDoctorAppointmentConfirmSMS, value))
        emit selectedDoctorAppointmentConfirmSMSChanged();
}

void HalvernsConfigurationModel::setselectedDoctorApptNonScheduleOverdue(const QVariantMap& value) {
    if (ModelValues::assign(m_selectedDoctorApptNonScheduleOverdue, value))
        emit selectedDoctorApptNonScheduleOverdueChanged();
}

void HalvernsConfigurationModel::setselectedDoctorAppointmentBouncedEmail(
    const QVariantMap& value) {
    if (ModelValues::assign(m_selectedDoctorAppointmentBouncedEmail, value))
        emit selectedDoctorAppointmentBouncedEmailChanged();
}

void HalvernsConfigurationModel::setselectedDoctorSendSurvey(const QVariantMap& value) {
    if (ModelValues::assign(m_selectedDoctorSendSurvey, value))
        emit selectedDoctorSendSurveyChanged();
}

void HalvernsConfigurationModel::setselectedDoctorSendReview(const QVariantMap& value) {
    if (ModelValues::assign(m_selectedDoctorSendReview, value))
        emit selectedDoctorSendReviewChanged();
}

void HalvernsConfigurationModel::setselectedDoctorApptConfirmCall(const QVariantMap& value) {
    if (ModelValues::assign(m_selectedDoctorApptConfirmCall, value))
        emit selectedDoctorApptConfirmCallChanged();
}

void HalvernsConfigurationModel::setselectedDoctorConfirmedAppt(const QVariantMap& value) {
    if (ModelValues::assign(m_selectedDoctorConfirmedAppt, value))
        emit selectedDoctorConfirmedApptChanged();
}

// The text in dictionaryField must be a property name such as selectedDoctorSendSurvey, without
// the m_ prefix of the member. A name that matches no property gives an invalid variant, which
// toMap() turns into an empty map, so a misspelling raises no error here and the answer is
// whatever isSelected gives for an empty map.
bool HalvernsConfigurationModel::isDoctorSelected(const char* dictionaryField,
                                                  const QString& name) const {
    return FilterSelection::isSelected(property(dictionaryField).toMap(), name);
}
