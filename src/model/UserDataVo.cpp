/*
 * Stores the details of the signed-in member field by field and emits a field's signal after its
 * value has changed. No setter touches another field, so loading a member takes a call for each
 * one, and handlers run in between while the object is partly updated.
 */
#include "model/UserDataVo.h"

#include "model/ModelValues.h"

UserDataVo::UserDataVo(QObject* parent)
    : QObject(parent) {}

// Text is compared exactly, so a change of case alone counts as a change.
void UserDataVo::setUsername(const QString& value) {
    if (ModelValues::assign(m_Username, value))
        emit UsernameChanged();
}

// Changing the id does not reset the names or other details of the member before.
void UserDataVo::setMemberId(quint32 value) {
    if (ModelValues::assign(m_MemberId, value))
        emit MemberIdChanged();
}

void UserDataVo::setFirstName(const QString& value) {
    if (ModelValues::assign(m_FirstName, value))
        emit FirstNameChanged();
}

void UserDataVo::setLastName(const QString& value) {
    if (ModelValues::assign(m_LastName, value))
        emit LastNameChanged();
}

void UserDataVo::setMembershipType(const QString& value) {
    if (ModelValues::assign(m_MembershipType, value))
        emit MembershipTypeChanged();
}

// Independent of setMembershipType: a caller who changes the type sets both, and a handler of the
// first signal still sees the old value of the other.
void UserDataVo::setMembershipTypeId(quint32 value) {
    if (ModelValues::assign(m_MembershipTypeId, value))
        emit MembershipTypeIdChanged();
}

void UserDataVo::setUserNumber(int value) {
    if (ModelValues::assign(m_UserNumber, value))
        emit UserNumberChanged();
}

void UserDataVo::setMemberSince(const QString& value) {
    if (ModelValues::assign(m_MemberSince, value))
        emit MemberSinceChanged();
}

void UserDataVo::setCommunity(const QString& value) {
    if (ModelValues::assign(m_Community, value))
        emit CommunityChanged();
}

void UserDataVo::setPassword(const QString& value) {
    if (ModelValues::assign(m_Password, value))
        emit PasswordChanged();
}

void UserDataVo::setisSuperUser(bool value) {
    if (ModelValues::assign(m_isSuperUser, value))
        emit isSuperUserChanged();
}

// Key and name of the hospital are also set apart; a handler that needs both should allow for a
// mismatch between the two calls.
void UserDataVo::setHospitalKey(int value) {
    if (ModelValues::assign(m_HospitalKey, value))
        emit HospitalKeyChanged();
}

void UserDataVo::setHospitalName(const QString& value) {
    if (ModelValues::assign(m_HospitalName, value))
        emit HospitalNameChanged();
}

void UserDataVo::setisnonHospital(bool value) {
    if (ModelValues::assign(m_isnonHospital, value))
        emit isnonHospitalChanged();
}
