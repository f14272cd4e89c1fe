/*
 * Groups three ids with a user name and a status text as a value type, whose members code can set
 * directly or by their property names.
 */
#pragma once

#include <QMetaType>
#include <QString>

// The new status of one treatment entry.
struct UpdateTreatmentRecordStatus {
    Q_GADGET
    Q_PROPERTY(int HospitalId MEMBER HospitalId)
    Q_PROPERTY(int AnimalId MEMBER AnimalId)
    Q_PROPERTY(int ServiceId MEMBER ServiceId)
    Q_PROPERTY(QString UserName MEMBER UserName)
    Q_PROPERTY(QString Status MEMBER Status)
public:
    int HospitalId = 0;
    int AnimalId = 0;
    int ServiceId = 0;
    QString UserName;
    QString Status;
};

Q_DECLARE_METATYPE(UpdateTreatmentRecordStatus)
