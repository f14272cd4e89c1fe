#pragma once

#include <QString>

#include "StandinModule.h"

// The member site's pages: the success page that turns a login token into a session
// cookie (or sends the browser back to the login form), the login form and its post, the
// security-question page with its page state and its answer post, the main page and the
// logout page.
class MemberPagesModule : public StandinModule {
public:
    static inline const QString SuccessPage = QStringLiteral("/Members/SuccessfulLogin.htm");
    static inline const QString LoginPage = QStringLiteral("/Members/login/login.aspx");
    static inline const QString QuestionPage = QStringLiteral("/Members/login/sqp.aspx");
    static inline const QString MainPage = QStringLiteral("/Members/Main.plx");
    static inline const QString LogoutPage = QStringLiteral("/Members/Login/LoggedOff.aspx");

    void install(StandinServer& server) override;
};
