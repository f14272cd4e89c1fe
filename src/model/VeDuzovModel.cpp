/*
 * Stores the main folder id and the two flat folder lists, signalling a change of each by itself.
 */
#include "model/VeDuzovModel.h"

#include "model/ModelValues.h"

VeDuzovModel::VeDuzovModel(QObject* parent)
    : QObject(parent) {}

void VeDuzovModel::setMAINFOLDERID(int value) {
    if (ModelValues::assign(m_MAINFOLDERID, value))
        emit MAINFOLDERIDChanged();
}

void VeDuzovModel::setflatFolder(const QVariantList& value) {
    // Comparing whole lists lets a reload with equal contents pass without a signal.
    if (ModelValues::assign(m_flatFolder, value))
        emit flatFolderChanged();
}

void VeDuzovModel::setflatDeletedFolder(const QVariantList& value) {
    if (ModelValues::assign(m_flatDeletedFolder, value))
        emit flatDeletedFolderChanged();
}
