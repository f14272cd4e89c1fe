/*
 * Describes one client's site login and its state as a plain value, with each field open to
 * generic code by name through the meta-object. Ids start at 0, flags at false and texts null.
 */
#pragma once

#include <QMetaType>
#include <QString>

// One client's web-site access.
struct ClientAccessDto {
    Q_GADGET
    Q_PROPERTY(int Id MEMBER Id)
    Q_PROPERTY(int PMId MEMBER PMId)
    Q_PROPERTY(QString Title MEMBER Title)
    Q_PROPERTY(QString FirstName MEMBER FirstName)
    Q_PROPERTY(QString LastName MEMBER LastName)
    Q_PROPERTY(QString ClientName MEMBER ClientName)
    Q_PROPERTY(QString AccessName MEMBER AccessName)
    Q_PROPERTY(QString AccessKey MEMBER AccessKey)
    Q_PROPERTY(bool SentNotification MEMBER SentNotification)
    Q_PROPERTY(bool IsLocked MEMBER IsLocked)
    Q_PROPERTY(bool FirstTimeFlag MEMBER FirstTimeFlag)
    Q_PROPERTY(QString Group MEMBER Group)
    Q_PROPERTY(bool selected MEMBER selected)
public:
    int Id = 0;
    int PMId = 0;
    QString Title;
    QString FirstName;
    QString LastName;
    QString ClientName;
    QString AccessName;
    QString AccessKey;
    bool SentNotification = false;
    bool IsLocked = false;
    bool FirstTimeFlag = false;
    QString Group;
    // Spelled in lower case, unlike the other properties. Lookups by name are case-sensitive, so
    // "Selected" would not find it.
    bool selected = false;
};

Q_DECLARE_METATYPE(ClientAccessDto)
