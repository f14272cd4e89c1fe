#pragma once

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <functional>
#include <memory>

#include "platform/remoting/Fault.h"

class HttpRequest;
class OrvLoginServices;
class WebService;

// The member's way in at the protocol level: the login web service's token turned into a
// member-site login by the success page, the member check (WhoAmIExt), the security question
// when the site asks for it, and the logout page. Every request of the road shares the one
// cookie store, so the member web service knows the member by the site's cookies.
class LoginHelper : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString baseURL READ baseURL WRITE setBaseURL NOTIFY baseURLChange)
    Q_PROPERTY(QString secondaryQuestion READ secondaryQuestion WRITE setSecondaryQuestion NOTIFY
                   secondaryQuestionChanged)

public:
    explicit LoginHelper(QObject* parent = nullptr);
    ~LoginHelper() override;

    // Held in its secure form; read back in the plain form.
    QString baseURL() const;
    void setBaseURL(const QString& address);

    QString LOGIN_URL() const { return m_secureBase + QStringLiteral("/Members/login/login.aspx"); }
    QString WSDL_URL() const {
        return m_secureBase + QStringLiteral("/members/webservices/membership/member.asmx?WSDL");
    }
    QString MAIN_VIEW() const { return m_secureBase + QStringLiteral("/Members/Main.plx"); }
    QString SECONDARY_URL() const {
        return m_secureBase + QStringLiteral("/Members/login/sqp.aspx?url=/Members/Main.plx");
    }
    QString LOGOUT_URL() const {
        return m_secureBase + QStringLiteral("/Members/Login/LoggedOff.aspx");
    }
    QString SUCCESSFULL_LOGIN_URL() const {
        return m_secureBase + QStringLiteral("/Members/SuccessfulLogin.htm");
    }

    QString secondaryQuestion() const { return m_secondaryQuestion; }
    void setSecondaryQuestion(const QString& question);
    QString loginResponseURL() const { return m_loginResponseURL; }
    QString secondaryResponseURL() const { return m_secondaryResponseURL; }

    // The sign-in through the login web service.
    void loginAlternate(const QString& userName, const QString& password);
    // The sign-in through the site's login form.
    void login(const QString& userName, const QString& password);
    // Posts the answer to the question last loaded.
    void secondary(const QString& answer);
    // Loads the logout page, then raises "logout" whatever the outcome.
    void logout();
    // Drops the attempt under way: its requests end and none of its signals follow.
    void cancel();
    // Signs out of the member site through one shared helper; the callback runs once, for this
    // sign-out.
    static void logout(const QString& baseAddress, std::function<void()> onLoggedOut);

    // Page helpers, public for the tests of their rules.
    static QString getSecondaryQuestion(const QString& html);
    static QString getInputValue(const QString& html, const QString& fieldName);

Q_SIGNALS:
    void loginSuccess(const QVariant& memberRecord);
    void invalidLogin();
    void requireSecondary();
    void invalidSecondary();
    void logoutDone();
    void baseURLChange();
    void secondaryQuestionChanged();
    // A page or service of the road could not be reached or read, or the login service
    // answered with a fault of its own: the attempt ends here, with words to show.
    void connectionFailed(const QString& message);

private:
    enum class CheckFailure { SecurityQuestion, InvalidSecondary };

    HttpRequest* newRequest();
    void requestSuccessPage(const QString& token);
    void loadUserInfo(CheckFailure onFailure);
    void testLoginFailed();

    QString m_userName;
    QString m_password;
    QString m_secureBase;
    QString m_loginResponseURL;
    QString m_secondaryHtml;
    QString m_secondaryResponseURL;
    QString m_secondaryQuestion;
    // Each request and client belongs to one attempt; a new attempt drops the old ones.
    std::unique_ptr<HttpRequest> m_page;
    std::unique_ptr<OrvLoginServices> m_loginService;
    std::unique_ptr<WebService> m_memberService;
};
