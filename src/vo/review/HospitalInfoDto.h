/*
 * Describes a hospital for the review service: its address, position, contact data and account
 * fields, all but the id held as text.
 */
#pragma once

#include <QMetaType>
#include <QString>

// A hospital's entry in the review service.
struct HospitalInfoDto {
    Q_GADGET
    Q_PROPERTY(int HospitalId MEMBER HospitalId)
    Q_PROPERTY(QString Name MEMBER Name)
    Q_PROPERTY(QString Address MEMBER Address)
    Q_PROPERTY(QString Street MEMBER Street)
    Q_PROPERTY(QString City MEMBER City)
    Q_PROPERTY(QString State MEMBER State)
    Q_PROPERTY(QString ZipCode MEMBER ZipCode)
    Q_PROPERTY(QString Phone MEMBER Phone)
    Q_PROPERTY(QString Latitude MEMBER Latitude)
    Q_PROPERTY(QString Lotitude MEMBER Lotitude)
    Q_PROPERTY(QString UserName MEMBER UserName)
    Q_PROPERTY(QString Password MEMBER Password)
    Q_PROPERTY(QString Email MEMBER Email)
public:
    int HospitalId = 0;
    QString Name;
    QString Address;
    QString Street;
    QString City;
    QString State;
    QString ZipCode;
    QString Phone;
    QString Latitude;
    // The property carries this exact spelling, so lookups by name must use it too.
    QString Lotitude;
    QString UserName;
    QString Password;
    QString Email;
};

Q_DECLARE_METATYPE(HospitalInfoDto)
