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

    // Milliseconds without progress after which a request fails instead of hanging.
    static int transferTimeoutMs();
    static void setTransferTimeoutMs(int milliseconds);

    // Forgets every cookie (sign-out, tests).
    static void clearCookies();

    // A request with the shared policies: redirects followed (never to a less safe
    // scheme), the transfer timeout, TLS verification as Qt does it by default.
    static QNetworkRequest request(const QUrl& url);
};
