/*
 * Groups four ids with a user name and a status text as a value type. Property names are
 * case-sensitive, so a lookup by name must ask for "Username", not "UserName".
 */
#pragma once

#include <QMetaType>
#include <QString>

// The new status of one recently updated medical record.
struct RecentTreatmentStatusParamDto {
    Q_GADGET
    Q_PROPERTY(int HospitalId MEMBER HospitalId)
    Q_PROPERTY(int AccountId MEMBER AccountId)
    Q_PROPERTY(int AnimalId MEMBER AnimalId)
    Q_PROPERTY(int ClientId MEMBER ClientId)
    Q_PROPERTY(QString Username MEMBER Username)
    Q_PROPERTY(QString Status MEMBER Status)
public:
    int HospitalId = 0;
    int AccountId = 0;
    int AnimalId = 0;
    int ClientId = 0;
    QString Username;
    QString Status;
};

Q_DECLARE_METATYPE(RecentTreatmentStatusParamDto)
