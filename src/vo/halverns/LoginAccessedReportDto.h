/*
 * Holds one line of a login list as plain data: who the client is, when and how often access took
 * place, and the review and selection marks.
 */
#pragma once

#include <QDateTime>
#include <QMetaType>
#include <QString>

// One row of the client login lists.
struct LoginAccessedReportDto {
    Q_GADGET
    Q_PROPERTY(int Id MEMBER Id)
    Q_PROPERTY(int ClientId MEMBER ClientId)
    Q_PROPERTY(QString Title MEMBER Title)
    Q_PROPERTY(QString FirstName MEMBER FirstName)
    Q_PROPERTY(QString ClientName MEMBER ClientName)
    Q_PROPERTY(QString LastName MEMBER LastName)
    Q_PROPERTY(QString Email MEMBER Email)
    Q_PROPERTY(QString AccessedDate MEMBER AccessedDate)
    Q_PROPERTY(QDateTime DateObject MEMBER DateObject)
    Q_PROPERTY(QString LoggedDate MEMBER LoggedDate)
    Q_PROPERTY(QString AccessedStatus MEMBER AccessedStatus)
    Q_PROPERTY(int AccessedTimes MEMBER AccessedTimes)
    Q_PROPERTY(int CountTimes MEMBER CountTimes)
    Q_PROPERTY(bool IsReviewed MEMBER IsReviewed)
    Q_PROPERTY(bool Selected MEMBER Selected)
    Q_PROPERTY(int PhotoId MEMBER PhotoId)
    Q_PROPERTY(QString Photo MEMBER Photo)
    Q_PROPERTY(QString PhotoThumbnail MEMBER PhotoThumbnail)
    Q_PROPERTY(QString IPAddress MEMBER IPAddress)
    Q_PROPERTY(QString UserAgent MEMBER UserAgent)
    Q_PROPERTY(QString AccessedDateUTC MEMBER AccessedDateUTC)
    Q_PROPERTY(QDateTime DateObjectUTC MEMBER DateObjectUTC)
public:
    int Id = 0;
    int ClientId = 0;
    QString Title;
    QString FirstName;
    QString ClientName;
    QString LastName;
    QString Email;
    QString AccessedDate;
    // A separate member from the text in AccessedDate: setting one leaves the other as it was, so
    // a writer has to fill both. A fresh QDateTime is invalid, not some early date, so test
    // isValid() before comparing or formatting.
    QDateTime DateObject;
    QString LoggedDate;
    QString AccessedStatus;
    int AccessedTimes = 0;
    int CountTimes = 0;
    bool IsReviewed = false;
    bool Selected = false;
    int PhotoId = 0;
    QString Photo;
    QString PhotoThumbnail;
    QString IPAddress;
    QString UserAgent;
    QString AccessedDateUTC;
    // The name does not set the time zone. A QDateTime carries its own time specification, and
    // whoever fills this field has to choose it.
    QDateTime DateObjectUTC;
};

Q_DECLARE_METATYPE(LoginAccessedReportDto)
