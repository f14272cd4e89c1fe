/*
 * Carries one appointment with its owner, patient and display data as a plain value whose fields
 * generic code reaches by name through the meta-object. There are no methods and nothing keeps
 * related fields in step: whoever fills the date texts also has to fill the date objects. The
 * defaults tell an unset number apart from a real one where the field is a double, and the nested
 * data is held in QVariants that start invalid.
 */
#pragma once

#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QVariant>
#include <QtNumeric>

// One appointment row of the web-site daily lists; also what the survey and review composer starts
// from.
struct AppointmentDaily {
    // The property names are the field names seen by generic code and are case-sensitive: subject,
    // pet, client, hospital and isSendSurvey start in lower case, unlike the rest.
    Q_GADGET
    Q_PROPERTY(double Id MEMBER Id)
    Q_PROPERTY(double OwnerId MEMBER OwnerId)
    Q_PROPERTY(double OwnerPMId MEMBER OwnerPMId)
    Q_PROPERTY(QString OwnerName MEMBER OwnerName)
    Q_PROPERTY(QString Email MEMBER Email)
    Q_PROPERTY(QString AreaCode MEMBER AreaCode)
    Q_PROPERTY(QString Phone MEMBER Phone)
    Q_PROPERTY(QString Mobile MEMBER Mobile)
    Q_PROPERTY(double PatientId MEMBER PatientId)
    Q_PROPERTY(double PatientPMId MEMBER PatientPMId)
    Q_PROPERTY(QString PatientName MEMBER PatientName)
    Q_PROPERTY(QString StartDate MEMBER StartDate)
    Q_PROPERTY(QString StartTime MEMBER StartTime)
    Q_PROPERTY(QString EndDate MEMBER EndDate)
    Q_PROPERTY(QString EndTime MEMBER EndTime)
    Q_PROPERTY(double Duration MEMBER Duration)
    Q_PROPERTY(QString Problem MEMBER Problem)
    Q_PROPERTY(QString Reason MEMBER Reason)
    Q_PROPERTY(QString Type MEMBER Type)
    Q_PROPERTY(QString DoctorName MEMBER DoctorName)
    Q_PROPERTY(QString FacilityName MEMBER FacilityName)
    Q_PROPERTY(bool HasReviewed MEMBER HasReviewed)
    Q_PROPERTY(bool Selected MEMBER Selected)
    Q_PROPERTY(QDateTime StartDateObject MEMBER StartDateObject)
    Q_PROPERTY(QDateTime EndDateObject MEMBER EndDateObject)
    Q_PROPERTY(QString TheDate MEMBER TheDate)
    Q_PROPERTY(QString Notes MEMBER Notes)
    Q_PROPERTY(QVariant OverduePets MEMBER OverduePets)
    Q_PROPERTY(int OwnerPhotoId MEMBER OwnerPhotoId)
    Q_PROPERTY(QString OwnerPhoto MEMBER OwnerPhoto)
    Q_PROPERTY(QString OwnerPhotoThumbnail MEMBER OwnerPhotoThumbnail)
    Q_PROPERTY(int PatientPhotoId MEMBER PatientPhotoId)
    Q_PROPERTY(QString PatientPhoto MEMBER PatientPhoto)
    Q_PROPERTY(QString PatientPhotoThumbnail MEMBER PatientPhotoThumbnail)
    Q_PROPERTY(QString Species MEMBER Species)
    Q_PROPERTY(QString PatientSpecies MEMBER PatientSpecies)
    Q_PROPERTY(QVariant Overdues MEMBER Overdues)
    Q_PROPERTY(QString Message MEMBER Message)
    Q_PROPERTY(QString subject MEMBER subject)
    Q_PROPERTY(QString PhotoThumbnail MEMBER PhotoThumbnail)
    Q_PROPERTY(QString ConfirmedDateGMT MEMBER ConfirmedDateGMT)
    Q_PROPERTY(bool isSendSurvey MEMBER isSendSurvey)
    Q_PROPERTY(QVariant pet MEMBER pet)
    Q_PROPERTY(QVariant client MEMBER client)
    Q_PROPERTY(QVariant hospital MEMBER hospital)
public:
    // NaN marks a number that was never set, so 0 stays usable as a value. NaN is unequal even to
    // itself, so test with qIsNaN and not with ==, and do so before converting to int, where NaN
    // has no defined result.
    double Id = qQNaN();
    double OwnerId = qQNaN();
    double OwnerPMId = qQNaN();
    QString OwnerName;
    QString Email;
    QString AreaCode;
    QString Phone;
    QString Mobile;
    double PatientId = qQNaN();
    double PatientPMId = qQNaN();
    QString PatientName;
    QString StartDate;
    QString StartTime;
    QString EndDate;
    QString EndTime;
    double Duration = qQNaN();
    QString Problem;
    QString Reason;
    QString Type;
    QString DoctorName;
    QString FacilityName;
    bool HasReviewed = false;
    bool Selected = false;
    // Null until assigned. Setting StartDate or StartTime does not update it, and the same holds
    // for the end fields.
    QDateTime StartDateObject;
    QDateTime EndDateObject;
    QString TheDate;
    QString Notes;
    QVariant OverduePets;
    // The photo ids are ints and start at 0, so the NaN test used for the other ids does not work
    // on them.
    int OwnerPhotoId = 0;
    QString OwnerPhoto;
    QString OwnerPhotoThumbnail;
    int PatientPhotoId = 0;
    QString PatientPhoto;
    QString PatientPhotoThumbnail;
    QString Species;
    QString PatientSpecies;
    QVariant Overdues;
    // Message and subject start empty but not null, while the other texts start null. Code that
    // tells the two apart by isNull sees a difference.
    QString Message = QString(0, QChar());
    QString subject = QString(0, QChar());
    QString PhotoThumbnail;
    QString ConfirmedDateGMT;
    // Starts true, unlike the other flags, so a row counts as sending a survey until someone turns
    // it off.
    bool isSendSurvey = true;
    QVariant pet;
    QVariant client;
    QVariant hospital;
};

Q_DECLARE_METATYPE(AppointmentDaily)
