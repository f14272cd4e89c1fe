/*
 * Bundles three ids, a user name and a status text into one value that can be read by property
 * name or stored in a QVariant; ids nobody set stay 0.
 */
#pragma once

#include <QMetaType>
#include <QString>

// The new status of one visit entry.
struct MedicalTreatmentStatusParamDto {
    Q_GADGET
    Q_PROPERTY(int HospitalId MEMBER HospitalId)
    Q_PROPERTY(int AnimalId MEMBER AnimalId)
    Q_PROPERTY(int MedicalId MEMBER MedicalId)
    Q_PROPERTY(QString Username MEMBER Username)
    Q_PROPERTY(QString Status MEMBER Status)
public:
    int HospitalId = 0;
    int AnimalId = 0;
    int MedicalId = 0;
    QString Username;
    QString Status;
};

Q_DECLARE_METATYPE(MedicalTreatmentStatusParamDto)
