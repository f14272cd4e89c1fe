/*
 * Stores the counters, the owner id and the setting dictionary, and announces a field only when
 * the ModelValues helper called for it returns true.
 */
#include "model/HalvernsModel.h"

#include "model/ModelValues.h"

HalvernsModel::HalvernsModel(QObject* parent)
    : QObject(parent) {}

void HalvernsModel::setdashboardInfoCount(const QVariant& value) {
    if (ModelValues::assign(m_dashboardInfoCount, value))
        emit dashboardInfoCountChanged();
}

void HalvernsModel::setownerID(int value) {
    if (ModelValues::assign(m_ownerID, value))
        emit ownerIDChanged();
}

void HalvernsModel::setclientMessageCount(int value) {
    if (ModelValues::assign(m_clientMessageCount, value))
        emit clientMessageCountChanged();
}

void HalvernsModel::sethealthLogCount(int value) {
    if (ModelValues::assign(m_healthLogCount, value))
        emit healthLogCountChanged();
}

void HalvernsModel::setsurveyCount(int value) {
    if (ModelValues::assign(m_surveyCount, value))
        emit surveyCountChanged();
}

void HalvernsModel::setcountUnassociatedLab(int value) {
    if (ModelValues::assign(m_countUnassociatedLab, value))
        emit countUnassociatedLabChanged();
}

// Unlike the plain values, the dictionary is a pointer, so it goes through replaceChild, which
// also receives this model. Code that kept the pointer from an earlier halvernsDict() call should
// read it again after the signal.
void HalvernsModel::sethalvernsDict(HalvernSettingDict* value) {
    if (ModelValues::replaceChild(this, m_halvernsDict, value))
        emit halvernsDictChanged();
}
