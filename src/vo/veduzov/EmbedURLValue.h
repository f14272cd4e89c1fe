/*
 * Holds a type text and three ids, 0 until set, as a value type that fits in a QVariant.
 */
#pragma once

#include <QMetaType>
#include <QString>

// The record a bookmark link carries.
struct EmbedURLValue {
    Q_GADGET
    Q_PROPERTY(QString Type MEMBER Type)
    Q_PROPERTY(int PetId MEMBER PetId)
    Q_PROPERTY(int ClientId MEMBER ClientId)
    Q_PROPERTY(int HospitalId MEMBER HospitalId)
public:
    QString Type;
    int PetId = 0;
    int ClientId = 0;
    int HospitalId = 0;
};

Q_DECLARE_METATYPE(EmbedURLValue)
