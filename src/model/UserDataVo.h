/*
 * Presents the signed-in member as Qt properties, so that bindings and code by name can read,
 * write and watch each detail. A write goes through the setter, is compared with the stored value,
 * and only then leads to the signal; a handler fetches the new value from the getter. A new object
 * holds zeros, empty texts and false flags until the setters are called. Nothing here checks that
 * the fields agree with each other.
 */
#pragma once

#include <QObject>
#include <QString>

// The signed-in member.
class UserDataVo : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Username READ Username WRITE setUsername NOTIFY UsernameChanged)
    Q_PROPERTY(quint32 MemberId READ MemberId WRITE setMemberId NOTIFY MemberIdChanged)
    Q_PROPERTY(QString FirstName READ FirstName WRITE setFirstName NOTIFY FirstNameChanged)
    Q_PROPERTY(QString LastName READ LastName WRITE setLastName NOTIFY LastNameChanged)
    Q_PROPERTY(QString MembershipType READ MembershipType WRITE setMembershipType NOTIFY
                   MembershipTypeChanged)
    Q_PROPERTY(quint32 MembershipTypeId READ MembershipTypeId WRITE setMembershipTypeId NOTIFY
                   MembershipTypeIdChanged)
    Q_PROPERTY(int UserNumber READ UserNumber WRITE setUserNumber NOTIFY UserNumberChanged)
    Q_PROPERTY(QString MemberSince READ MemberSince WRITE setMemberSince NOTIFY MemberSinceChanged)
    Q_PROPERTY(QString Community READ Community WRITE setCommunity NOTIFY CommunityChanged)
    Q_PROPERTY(QString Password READ Password WRITE setPassword NOTIFY PasswordChanged)
    Q_PROPERTY(bool isSuperUser READ isSuperUser WRITE setisSuperUser NOTIFY isSuperUserChanged)
    Q_PROPERTY(int HospitalKey READ HospitalKey WRITE setHospitalKey NOTIFY HospitalKeyChanged)
    Q_PROPERTY(
        QString HospitalName READ HospitalName WRITE setHospitalName NOTIFY HospitalNameChanged)
    Q_PROPERTY(
        bool isnonHospital READ isnonHospital WRITE setisnonHospital NOTIFY isnonHospitalChanged)
public:
    // The parent, when given, deletes this object along with itself, by the usual QObject
    // ownership.
    explicit UserDataVo(QObject* parent = nullptr);

    // Property names are case-sensitive and equal the getter names, capitals included; renaming
    // one breaks bindings and lookups by name.
    QString Username() const { return m_Username; }
    void setUsername(const QString& value);
    // Unsigned, so a negative int passed in wraps: -1 would be stored as 4294967295.
    quint32 MemberId() const { return m_MemberId; }
    void setMemberId(quint32 value);
    QString FirstName() const { return m_FirstName; }
    void setFirstName(const QString& value);
    QString LastName() const { return m_LastName; }
    void setLastName(const QString& value);
    QString MembershipType() const { return m_MembershipType; }
    void setMembershipType(const QString& value);
    quint32 MembershipTypeId() const { return m_MembershipTypeId; }
    void setMembershipTypeId(quint32 value);
    // Signed, unlike MemberId and MembershipTypeId; comparing it with them converts a negative
    // number to a large unsigned one.
    int UserNumber() const { return m_UserNumber; }
    void setUserNumber(int value);
    // Kept as text and not parsed, so it has no date order.
    QString MemberSince() const { return m_MemberSince; }
    void setMemberSince(const QString& value);
    QString Community() const { return m_Community; }
    void setCommunity(const QString& value);
    QString Password() const { return m_Password; }
    void setPassword(const QString& value);
    bool isSuperUser() const { return m_isSuperUser; }
    void setisSuperUser(bool value);
    int HospitalKey() const { return m_HospitalKey; }
    void setHospitalKey(int value);
    QString HospitalName() const { return m_HospitalName; }
    void setHospitalName(const QString& value);
    bool isnonHospital() const { return m_isnonHospital; }
    void setisnonHospital(bool value);

Q_SIGNALS:
    // Emitted on the setter's own call stack for direct connections, so a slow handler holds up
    // whoever sets the value.
    void UsernameChanged();
    void MemberIdChanged();
    void FirstNameChanged();
    void LastNameChanged();
    void MembershipTypeChanged();
    void MembershipTypeIdChanged();
    void UserNumberChanged();
    void MemberSinceChanged();
    void CommunityChanged();
    void PasswordChanged();
    void isSuperUserChanged();
    void HospitalKeyChanged();
    void HospitalNameChanged();
    void isnonHospitalChanged();

private:
    QString m_Username;
    // A setter call with 0 on a new object emits nothing, since that is already the value; the
    // same holds for the other numbers.
    quint32 m_MemberId = 0;
    QString m_FirstName;
    QString m_LastName;
    QString m_MembershipType;
    quint32 m_MembershipTypeId = 0;
    int m_UserNumber = 0;
    QString m_MemberSince;
    QString m_Community;
    QString m_Password;
    // Both flags start false, so a member has neither mark until it is set.
    bool m_isSuperUser = false;
    int m_HospitalKey = 0;
    QString m_HospitalName;
    bool m_isnonHospital = false;
};
