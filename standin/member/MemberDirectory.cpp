/*
 * Keeps login tokens, open sessions and security-question switches in memory, next to member
 * entries read from the server's sample data. A login runs authenticate, issueToken, redeemToken,
 * openSession, or goes straight from authenticate to openSession when the login form is posted.
 * openSession decides whether a session starts signed in, and signedInMember and the guard read
 * that flag on later requests. A session stores the user name and not the entry, so entry() looks
 * the member up again whenever it is needed.
 */
#include "member/MemberDirectory.h"

#include <QJsonArray>
#include <QRandomGenerator>

#include "StandinServer.h"

namespace {
// Gives two hex digits per byte, so 16 bytes become 32 characters. bounded(256) yields 0 to 255,
// and the loop fills the whole uninitialized buffer.
QString randomText(int bytes) {
    QByteArray data(bytes, Qt::Uninitialized);
    QRandomGenerator* generator = QRandomGenerator::system();
    for (char& byte : data)
        byte = char(generator->bounded(256));
    return QString::fromLatin1(data.toHex());
}
} // namespace

MemberDirectory::MemberDirectory(StandinServer& server)
    : QObject(&server)
    , m_server(server) {
    // of() finds the directory by this object name, so both strings must stay equal; otherwise it
    // would create an empty directory at each call.
    setObjectName(QStringLiteral("MemberDirectory"));
}

MemberDirectory& MemberDirectory::of(StandinServer& server) {
    auto* directory = server.findChild<MemberDirectory*>(QStringLiteral("MemberDirectory"),
                                                         Qt::FindDirectChildrenOnly);
    if (!directory)
        directory = new MemberDirectory(server);
    return *directory;
}

QJsonObject MemberDirectory::entry(const QString& userName) const {
    const QJsonArray members = m_server.data(QStringLiteral("member"))
                                   .toObject()
                                   .value(QStringLiteral("Members"))
                                   .toArray();
    for (const QJsonValue& member : members) {
        const QJsonObject object = member.toObject();
        // An empty name is refused first, since an entry without a Username also reads as empty
        // text and would match.
        if (!userName.isEmpty() && object.value(QStringLiteral("Username"))
                                           .toString()
                                           .compare(userName, Qt::CaseInsensitive) == 0)
            return object;
    }
    return {};
}

QJsonObject MemberDirectory::authenticate(const QString& userName, const QString& password) const {
    const QJsonObject member = entry(userName);
    // An empty password is refused for the same reason: a missing Password reads as empty text.
    // The comparison respects letter case, unlike the one for the user name.
    if (member.isEmpty() || password.isEmpty() ||
        member.value(QStringLiteral("Password")).toString() != password)
        return {};
    return member;
}

QString MemberDirectory::issueToken(const QString& userName) {
    const QString token = randomText(16).toUpper();
    m_tokens.insert(token, userName);
    return token;
}

QString MemberDirectory::redeemToken(const QString& token) {
    // take() removes the token while reading it, so a second attempt gets an empty string, just as
    // an unknown token does.
    return m_tokens.take(token);
}

QString MemberDirectory::openSession(const QString& userName) {
    Session session;
    session.userName = userName;
    session.signedIn = !requiresSecurityQuestion(userName);
    // Page state as the site writes it, entities included: a client posts it back as it is.
    session.viewState = QStringLiteral("/wEPDw") + randomText(12) + QStringLiteral("+Zg==");
    session.eventValidation = QStringLiteral("/wEW") + randomText(8) + QStringLiteral("&#43;Aw==");
    const QString id = randomText(16);
    m_sessions.insert(id, session);
    return id;
}

// The pointer leads into m_sessions, so use it before a session is opened or closed.
MemberDirectory::Session* MemberDirectory::session(const StandinRequest& request) {
    const QString id = QString::fromLatin1(request.cookie(SessionCookie));
    auto it = m_sessions.find(id);
    return id.isEmpty() || it == m_sessions.end() ? nullptr : &it.value();
}

void MemberDirectory::closeSession(const StandinRequest& request) {
    m_sessions.remove(QString::fromLatin1(request.cookie(SessionCookie)));
}

bool MemberDirectory::requiresSecurityQuestion(const QString& userName) const {
    // Switches are keyed in lower case because entry() ignores letter case: "USER1" and "user1"
    // share one.
    const auto it = m_questionOverrides.constFind(userName.toLower());
    if (it != m_questionOverrides.cend())
        return it.value();
    return entry(userName).value(QStringLiteral("RequireSecurityQuestion")).toBool();
}

void MemberDirectory::setSecurityQuestionRequired(const QString& userName, bool required) {
    m_questionOverrides.insert(userName.toLower(), required);
}

QJsonObject MemberDirectory::signedInMember(const StandinRequest& request) {
    const Session* current = session(request);
    if (!current || !current->signedIn)
        return {};
    return entry(current->userName);
}

std::function<bool(const StandinRequest&, QJsonObject*)>
MemberDirectory::signedInGuard(StandinServer& server) {
    // Writes the entry to *member even when it is empty. The captured server must outlive the
    // guard.
    return [&server](const StandinRequest& request, QJsonObject* member) {
        *member = MemberDirectory::of(server).signedInMember(request);
        return !member->isEmpty();
    };
}
