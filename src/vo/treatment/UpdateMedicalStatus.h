/*
 * Groups four ids with a user name and a status text as a value type. Its property is spelled
 * "UserName", unlike the "Username" of RecentTreatmentStatusParamDto, and lookups tell them apart.
 */
#pragma once

#include <QMetaType>
#include <QString>

// The new status of one medical-record entry.
struct UpdateMedicalStatus {
    Q_GADGET
    Q_PROPERTY(int HospitalId MEMBER HospitalId)
    Q_PROPERTY(int ClientId MEMBER ClientId)
    Q_PROPERTY(int AnimalId MEMBER AnimalId)
    Q_PROPERTY(int AccountId MEMBER AccountId)
    Q_PROPERTY(QString UserName MEMBER UserName)
    Q_PROPERTY(QString Status MEMBER Status)
public:
    int HospitalId = 0;
    int ClientId = 0;
    int AnimalId = 0;
    int AccountId = 0;
    QString UserName;
    QString Status;
};

Q_DECLARE_METATYPE(UpdateMedicalStatus)
