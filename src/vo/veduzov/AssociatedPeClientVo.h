/*
 * Keeps the ids, type text, address and flags of one link as a value type. The members are
 * independent: setting an id does not change a flag.
 */
#pragma once

#include <QMetaType>
#include <QString>

// The parsed form of a bookmark link text.
struct AssociatedPeClientVo {
    Q_GADGET
    Q_PROPERTY(QString Type MEMBER Type)
    Q_PROPERTY(int HospitalID MEMBER HospitalID)
    Q_PROPERTY(int AnimalID MEMBER AnimalID)
    Q_PROPERTY(int ClientID MEMBER ClientID)
    Q_PROPERTY(int BookmarkID MEMBER BookmarkID)
    Q_PROPERTY(int FolderID MEMBER FolderID)
    Q_PROPERTY(QString LinkURL MEMBER LinkURL)
    Q_PROPERTY(bool IsPatientLink MEMBER IsPatientLink)
    Q_PROPERTY(bool IsSuggestionFolder MEMBER IsSuggestionFolder)
public:
    QString Type;
    int HospitalID = 0;
    int AnimalID = 0;
    int ClientID = 0;
    int BookmarkID = 0;
    int FolderID = 0;
    QString LinkURL;
    bool IsPatientLink = false;
    bool IsSuggestionFolder = false;

    // Only the client id decides: an AnimalID of 5 with ClientID still 0 gives false.
    Q_INVOKABLE bool IsAllow() const { return ClientID != 0; }
};

Q_DECLARE_METATYPE(AssociatedPeClientVo)
