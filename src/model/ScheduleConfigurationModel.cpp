/*
 * Holds the schedule's filter switches and its doctor and room choices, and tells observers when
 * one of them changes. Each setter passes through ModelValues::assign, which stores the value
 * first, so a handler that reads the getter sees the new one. The two name queries read the stored
 * maps through FilterSelection and change nothing.
 */
#include "model/ScheduleConfigurationModel.h"

#include "model/FilterSelection.h"
#include "model/ModelValues.h"

ScheduleConfigurationModel::ScheduleConfigurationModel(QObject* parent)
    : QObject(parent) {}

void ScheduleConfigurationModel::setshowKeptApt(bool value) {
    if (ModelValues::assign(m_showKeptApt, value))
        emit showKeptAptChanged();
}

void ScheduleConfigurationModel::setshowCanceledApt(bool value) {
    if (ModelValues::assign(m_showCanceledApt, value))
        emit showCanceledAptChanged();
}

void ScheduleConfigurationModel::setshowNoShowApt(bool value) {
    if (ModelValues::assign(m_showNoShowApt, value))
        emit showNoShowAptChanged();
}

void ScheduleConfigurationModel::setshowRescheduledApt(bool value) {
    if (ModelValues::assign(m_showRescheduledApt, value))
        emit showRescheduledAptChanged();
}

void ScheduleConfigurationModel::setshowLateApt(bool value) {
    if (ModelValues::assign(m_showLateApt, value))
        emit showLateAptChanged();
}

void ScheduleConfigurationModel::setselectedDoctors(const QVariantMap& value) {
    // Maps are compared by keys and values, so setting an equal copy emits nothing.
    if (ModelValues::assign(m_selectedDoctors, value))
        emit selectedDoctorsChanged();
}

void ScheduleConfigurationModel::setselectedRooms(const QVariantMap& value) {
    if (ModelValues::assign(m_selectedRooms, value))
        emit selectedRoomsChanged();
}

bool ScheduleConfigurationModel::isDoctorSelected(const QString& name) const {
    // The meaning of a missing name or an empty map is decided in FilterSelection, not here.
    return FilterSelection::isSelected(m_selectedDoctors, name);
}

bool ScheduleConfigurationModel::isRoomSelected(const QString& name) const {
    return FilterSelection::isSelected(m_selectedRooms, name);
}
