#pragma once

#include <QSignalSpy>
#include <QUrl>

#include "../platform/soap/AwaitToken.h"
#include "SignalWaiter.h"
#include "bussiness/OrvLoginServices.h"
#include "platform/config/DeploymentSettings.h"
#include "platform/net/HttpRequest.h"

// Signs a sample member in on the stand-in the way the login road does: a login token from
// the login service, then the member site's success page with it, over the secure address.
namespace MemberSignIn {
inline QString loginWsdlAddress() {
    return DeploymentSettings::instance().secureWebAddress() +
           QStringLiteral("/members/login/OrvSecRLS.asmx?WSDL");
}

inline CallOutcome requestToken(const QString& userName, const QString& password) {
    OrvLoginServices login;
    login.loadWSDL(loginWsdlAddress());
    return awaitToken(login.send(QStringLiteral("RLSInitiate"), {userName, password}));
}

inline QUrl memberPage(const QString& pathAndQuery) {
    return QUrl(DeploymentSettings::instance().secureWebAddress() + pathAndQuery);
}

// Loads a member page and returns the final address after redirects (empty on failure).
inline QUrl load(HttpRequest& request, const QUrl& url) {
    QSignalSpy finished(&request, &HttpRequest::finished);
    request.get(url);
    if (!waitForCount(finished) || !request.succeeded())
        return {};
    return request.finalUrl();
}

// True when the success page took the token (the final address is not the login page).
inline bool openSession(const QString& userName, const QString& password) {
    const CallOutcome token = requestToken(userName, password);
    if (token.faulted || !token.done)
        return false;
    HttpRequest page;
    const QUrl final = load(page, memberPage(QStringLiteral("/Members/SuccessfulLogin.htm?") +
                                             token.result.toString()));
    return final.isValid() &&
           !final.toString().contains(QStringLiteral("/Members/login/login.aspx"));
}
} // namespace MemberSignIn
