/*
 * Collects the search text, people, dates and flags by which notes are chosen, with defaults that
 * leave each text empty.
 */
#pragma once

#include <QMetaType>
#include <QString>
#include <QtNumeric>

// The filter of the notes list.
struct FilterNoteVo {
    Q_GADGET
    Q_PROPERTY(QString clue MEMBER clue)
    Q_PROPERTY(QString fullName MEMBER fullName)
    Q_PROPERTY(double petId MEMBER petId)
    Q_PROPERTY(double clientId MEMBER clientId)
    Q_PROPERTY(QString noteType MEMBER noteType)
    Q_PROPERTY(QString startDate MEMBER startDate)
    Q_PROPERTY(QString endDate MEMBER endDate)
    Q_PROPERTY(double currentUserId MEMBER currentUserId)
    Q_PROPERTY(double userId MEMBER userId)
    Q_PROPERTY(bool hasAttachment MEMBER hasAttachment)
    Q_PROPERTY(bool ignoreAttachment MEMBER ignoreAttachment)
    Q_PROPERTY(bool isArchive MEMBER isArchive)
    Q_PROPERTY(bool ignoreArchive MEMBER ignoreArchive)
public:
    // Built with length 0, so it is empty without being null, as are the other texts here.
    // Assigning QString() would make it null, which an isNull() check can tell.
    QString clue = QString(0, QChar());
    QString fullName = QString(0, QChar());
    double petId = 0;
    double clientId = 0;
    QString noteType = QString(0, QChar());
    QString startDate = QString(0, QChar());
    QString endDate = QString(0, QChar());
    // NaN marks an unset user, while userId starts at 0. A comparison of the two with == is false
    // until this one is set.
    double currentUserId = qQNaN();
    double userId = 0;
    bool hasAttachment = false;
    bool ignoreAttachment = false;
    bool isArchive = false;
    bool ignoreArchive = false;
};

Q_DECLARE_METATYPE(FilterNoteVo)
