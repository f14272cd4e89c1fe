#pragma once

#include <QMetaType>
#include <QString>

// The new status of one recent lab test, from a patient's detail.
struct UpdateLabRecentStatus {
    Q_GADGET
    Q_PROPERTY(int HospitalId MEMBER HospitalId)
    Q_PROPERTY(int TestId MEMBER TestId)
    Q_PROPERTY(int PetId MEMBER PetId)
    Q_PROPERTY(QString UserName MEMBER UserName)
    Q_PROPERTY(QString Status MEMBER Status)
public:
    int HospitalId = 0;
    int TestId = 0;
    int PetId = 0;
    QString UserName;
    QString Status;
};

Q_DECLARE_METATYPE(UpdateLabRecentStatus)
