#pragma once

#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>

// The one network access manager and cookie store of the application: the member
// pages, the SOAP services and the gateways all go through it, so the sign-in's
// cookies identify the member to every later call.
class NetworkAccess {
public:
    static QNetworkAccessManager* manager();
    static QNetworkCookieJar* cookieJar();

    // Milliseconds after which a request fails, however much of the answer has come: the
    // setting network/requestTimeoutMs unless set here (0 goes back to the setting).
    static int requestTimeoutMs();
    static void setRequestTimeoutMs(int milliseconds);
    // The size cap of an answer unless its caller sets another.
    static constexpr qint64 DefaultMaxAnswerBytes = 32 * 1024 * 1024;

    // Forgets every cookie (sign-out, tests).
    static void clearCookies();

    // A request with the shared policies: each redirect is checked by the exchange
    // (mayRedirect), TLS verification as Qt does it by default.
    static QNetworkRequest request(const QUrl& url);
    // Whether a redirect from one address to another is followed: only to the same origin
    // (or its https form), or to a host the deployment names, and never to a less safe
    // scheme, so that the session's cookies and the request go nowhere else.
    static bool mayRedirect(const QUrl& from, const QUrl& to);
};
