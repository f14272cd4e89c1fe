#pragma once

#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <functional>

class StandinServer;
struct StandinRequest;

// The member site's state in the stand-in: the sample members (standin/data/member.json),
// the login tokens the login service issued, and the sessions the success page opened.
// One directory per server, shared by the member pages and the member services.
class MemberDirectory : public QObject {
    Q_OBJECT
public:
    static inline const QByteArray SessionCookie = "MemberSession";

    struct Session {
        QString userName;
        bool signedIn = false; // false while the security question waits for its answer
        QString viewState;
        QString eventValidation;
    };

    static MemberDirectory& of(StandinServer& server);

    // A member entry by user name (any letter case), or empty.
    QJsonObject entry(const QString& userName) const;
    // The entry when the password is the member's, else empty.
    QJsonObject authenticate(const QString& userName, const QString& password) const;

    QString issueToken(const QString& userName);
    // The user name a token was issued for; a token is good for one page load.
    QString redeemToken(const QString& token);

    // Opens a session and returns its cookie value.
    QString openSession(const QString& userName);
    Session* session(const StandinRequest& request);
    void closeSession(const StandinRequest& request);
    int sessionCount() const { return int(m_sessions.size()); }

    // Whether the member must answer the security question after signing in: the entry's
    // "RequireSecurityQuestion", unless a test switched it.
    bool requiresSecurityQuestion(const QString& userName) const;
    void setSecurityQuestionRequired(const QString& userName, bool required);

    // The signed-in member's entry for a request's session cookie, or empty.
    QJsonObject signedInMember(const StandinRequest& request);
    // A service guard that admits only signed-in members (see SoapServiceDescription).
    static std::function<bool(const StandinRequest&, QJsonObject*)>
    signedInGuard(StandinServer& server);

private:
    explicit MemberDirectory(StandinServer& server);

    StandinServer& m_server;
    QHash<QString, QString> m_tokens;
    QHash<QString, Session> m_sessions;
    QHash<QString, bool> m_questionOverrides;
};
