/*
 * Groups the ids of a hospital, pet and test with a user name and a status text, as a value type
 * readable through its properties.
 */
#pragma once

#include <QMetaType>
#include <QString>

// The new status of one recent lab test.
struct RecentLabStatusParamDto {
    Q_GADGET
    Q_PROPERTY(int HospitalId MEMBER HospitalId)
    Q_PROPERTY(int PetId MEMBER PetId)
    Q_PROPERTY(int TestId MEMBER TestId)
    Q_PROPERTY(QString Username MEMBER Username)
    Q_PROPERTY(QString Status MEMBER Status)
public:
    int HospitalId = 0;
    int PetId = 0;
    int TestId = 0;
    QString Username;
    QString Status;
};

Q_DECLARE_METATYPE(RecentLabStatusParamDto)
