/*
 * Registers the routes by which a browser signs in, answers the security question and signs out,
 * and builds the small HTML pages they return. A session begins with a token on the success page
 * or with a posted login form, and both replies set the cookie by which later requests find it.
 * While the question is open, the main page redirects to the login form; the question page's post
 * lifts this by setting signedIn. Handlers that need state fetch the shared MemberDirectory from
 * the captured server, which must outlive the routes.
 */
#include "member/MemberPagesModule.h"

#include <QUrlQuery>

#include "StandinServer.h"
#include "member/MemberDirectory.h"
#include "soap/SoapFragment.h"

namespace {
using Session = MemberDirectory::Session;

// The title is escaped but content goes in as markup, so callers must escape any text they place
// in it.
QByteArray page(const QString& title, const QByteArray& content) {
    return "<!DOCTYPE html><html><head><title>" + SoapFragment::escaped(title) +
           "</title></head><body>" + content + "</body></html>";
}

// Without an expiry the browser drops the cookie when its own session ends. Path=/ makes it go to
// the SOAP services as well as to the pages.
QByteArray sessionCookie(const QString& id) {
    return MemberDirectory::SessionCookie + '=' + id.toLatin1() + "; Path=/; HttpOnly";
}

// A form body, decoded: "+" is a blank, as browsers send it.
using Form = QHash<QString, QString>;
// Splits on & before decoding, so an encoded %26 stays inside its value. A pair without = gets an
// empty value, and of a repeated name the last one stays, because insert replaces.
Form formOf(const StandinRequest& request) {
    Form form;
    for (const QByteArray& pair : request.body.split('&')) {
        // The first = separates name and value, so a value ending in Zg== keeps its padding even
        // when it was sent unencoded.
        const qsizetype equals = pair.indexOf('=');
        QByteArray key = equals < 0 ? pair : pair.left(equals);
        QByteArray value = equals < 0 ? QByteArray() : pair.mid(equals + 1);
        // Plus signs must be replaced before percent-decoding, or a real plus sent as %2B would
        // become a blank too. In this order a%2Bb+c gives "a+b c", and the plus in the page state
        // survives.
        key.replace('+', ' ');
        value.replace('+', ' ');
        form.insert(QUrl::fromPercentEncoding(key), QUrl::fromPercentEncoding(value));
    }
    return form;
}

QString field(const Form& form, const QString& name) {
    // A missing field reads as an empty string, which authenticate refuses for the name and for
    // the password.
    return form.value(name);
}

// Nothing is escaped, so rawValue must not hold a double quote, which would end the attribute.
QByteArray hidden(const char* name, const QString& rawValue) {
    // The value is written as the site keeps it, entities and all.
    return QByteArray("<input type=\"hidden\" name=\"") + name + "\" id=\"" + name + "\" value=\"" +
           rawValue.toUtf8() + "\" />";
}

QByteArray loginForm(const QString& message) {
    QByteArray content = "<form method=\"post\" action=\"login.aspx\" id=\"form1\">";
    // These two values are fixed and the login post does not compare them, unlike the question
    // form's values, which belong to one session.
    content += hidden("__VIEWSTATE", QStringLiteral("/wEPDwUKLTk0MDk2OTQ3OA9kFgI="));
    content += hidden("__EVENTVALIDATION", QStringLiteral("/wEWBAKM54rGBgLB37bpDQ=="));
    if (!message.isEmpty())
        content += "<p class=\"error\">" + SoapFragment::escaped(message) + "</p>";
    content += "<input name=\"LoginCtrl$UserName\" type=\"text\" />"
               "<input name=\"LoginCtrl$Password\" type=\"password\" />"
               "<input type=\"submit\" name=\"LoginCtrl$Login\" value=\"Log In\" /></form>";
    return page(QStringLiteral("Member Login"), content);
}

QByteArray questionPage(const Session& session, const QString& question, bool wrongAnswer) {
    // The url parameter decodes to /Members/Main.plx, so a right answer leads to the main page.
    QByteArray content =
        "<form method=\"post\" action=\"sqp.aspx?url=%2fMembers%2fMain.plx\" id=\"form1\">";
    content +=
        hidden("__LASTFOCUS", {}) + hidden("__EVENTTARGET", {}) + hidden("__EVENTARGUMENT", {});
    // The post handler accepts an answer only together with these same two strings.
    content += hidden("__VIEWSTATE", session.viewState);
    content += hidden("__EVENTVALIDATION", session.eventValidation);
    if (wrongAnswer)
        content += "<p class=\"error\">The answer is not correct.</p>";
    content += "<span id=\"lblAnswer\">" + SoapFragment::escaped(question) + " </span>";
    content += "<input name=\"txtAnswer\" type=\"text\" id=\"txtAnswer\" />"
               "<input type=\"submit\" name=\"btnAnswer\" value=\"Log In\" id=\"btnAnswer\" />"
               "</form>";
    return page(QStringLiteral("Security Question"), content);
}

// Only a path on this site is a place to return to.
QString localReturnPath(const QString& requested) {
    // "/Members/Main.plx" passes. "//host/x" does not, because a browser reads it as another host,
    // and a backslash is refused because browsers may take it for a slash. An empty or refused
    // value falls back to the main page.
    if (requested.startsWith(QLatin1Char('/')) && !requested.startsWith(QLatin1String("//")) &&
        !requested.contains(QLatin1Char('\\')))
        return requested;
    return MemberPagesModule::MainPage;
}
} // namespace

void MemberPagesModule::install(StandinServer& server) {
    // Called for its effect: the directory exists from installation on and not just from the first
    // request that needs it.
    MemberDirectory::of(server);
    const QString get = QStringLiteral("GET");
    const QString post = QStringLiteral("POST");

    server.route(get, SuccessPage, [&server](const StandinRequest& request) {
        // The token is the whole query, without a parameter name.
        const QString token = request.query.query(QUrl::FullyDecoded);
        MemberDirectory& directory = MemberDirectory::of(server);
        // Redeeming spends the token, so loading the same address again redirects to the login
        // form. The lookup is exact, and tokens are upper-case hex.
        const QString userName = directory.redeemToken(token);
        if (userName.isEmpty())
            return StandinReply::redirect(LoginPage);
        StandinReply reply = StandinReply::html(
            page(QStringLiteral("Signed in"), "<p>You are signed in to the member site.</p>"));
        // The cookie is set even when the question is still open, because the question page needs
        // it to find the session.
        reply.headers.append({"Set-Cookie", sessionCookie(directory.openSession(userName))});
        return reply;
    });

    server.route(get, LoginPage,
                 [](const StandinRequest&) { return StandinReply::html(loginForm({})); });
    server.route(post, LoginPage, [&server](const StandinRequest& request) {
        const Form form = formOf(request);
        MemberDirectory& directory = MemberDirectory::of(server);
        const QJsonObject member =
            directory.authenticate(field(form, QStringLiteral("LoginCtrl$UserName")),
                                   field(form, QStringLiteral("LoginCtrl$Password")));
        // An unknown user and a wrong password end in the same redirect, without a message.
        if (member.isEmpty())
            return StandinReply::redirect(LoginPage);
        StandinReply reply = StandinReply::redirect(MainPage);
        // The session takes the Username from the entry and not the typed text, so it carries the
        // spelling of the sample data.
        reply.headers.append(
            {"Set-Cookie", sessionCookie(directory.openSession(
                               member.value(QStringLiteral("Username")).toString()))});
        return reply;
    });

    server.route(get, QuestionPage, [&server](const StandinRequest& request) {
        MemberDirectory& directory = MemberDirectory::of(server);
        const Session* session = directory.session(request);
        if (!session)
            return StandinReply::redirect(LoginPage);
        // A member without a SecurityQuestion gives an empty text here, and the form is shown all
        // the same.
        const QString question = directory.entry(session->userName)
                                     .value(QStringLiteral("SecurityQuestion"))
                                     .toObject()
                                     .value(QStringLiteral("Question"))
                                     .toString();
        return StandinReply::html(questionPage(*session, question, false));
    });
    server.route(post, QuestionPage, [&server](const StandinRequest& request) {
        MemberDirectory& directory = MemberDirectory::of(server);
        // The pointer stays valid to the end of the handler, since nothing in it opens or closes a
        // session.
        Session* session = directory.session(request);
        if (!session)
            return StandinReply::redirect(LoginPage);
        const Form form = formOf(request);
        const QJsonObject secret =
            directory.entry(session->userName).value(QStringLiteral("SecurityQuestion")).toObject();
        const QString expected = secret.value(QStringLiteral("Answer")).toString().trimmed();
        const QString answer = field(form, QStringLiteral("txtAnswer")).trimmed();
        // Both strings must come back character for character. They are not renewed after a wrong
        // answer, so the next try posts the same values.
        const bool pageStateIntact =
            field(form, QStringLiteral("__VIEWSTATE")) == session->viewState &&
            field(form, QStringLiteral("__EVENTVALIDATION")) == session->eventValidation;
        // An empty expected answer is refused, because an empty posted answer would equal it and
        // sign the session in. Otherwise outer blanks and letter case do not count: " Blue"
        // matches "blue".
        if (!pageStateIntact || expected.isEmpty() ||
            answer.compare(expected, Qt::CaseInsensitive) != 0)
            // Posted back to itself, as the site does: the final address stays the question.
            return StandinReply::html(
                questionPage(*session, secret.value(QStringLiteral("Question")).toString(), true));
        // This writes into the directory's own table, so later requests with the same cookie count
        // as signed in.
        session->signedIn = true;
        // The value is decoded before it is checked, so the check sees the path that the redirect
        // will use.
        return StandinReply::redirect(localReturnPath(
            request.query.queryItemValue(QStringLiteral("url"), QUrl::FullyDecoded)));
    });

    server.route(get, MainPage, [&server](const StandinRequest& request) {
        // No session, an open question and a user name without an entry all arrive here as an
        // empty object.
        const QJsonObject member = MemberDirectory::of(server).signedInMember(request);
        if (member.isEmpty())
            return StandinReply::redirect(LoginPage);
        const QString first = member.value(QStringLiteral("Member"))
                                  .toObject()
                                  .value(QStringLiteral("FirstName"))
                                  .toString();
        return StandinReply::html(page(QStringLiteral("Members"),
                                       "<h1>Welcome, " + SoapFragment::escaped(first) + "</h1>"));
    });

    server.route(get, LogoutPage, [&server](const StandinRequest& request) {
        MemberDirectory::of(server).closeSession(request);
        StandinReply reply = StandinReply::html(
            page(QStringLiteral("Logged off"), "<p>You have been logged off.</p>"));
        // The past date makes the browser delete its cookie. Name and path must equal those in
        // sessionCookie, or the old cookie would stay.
        reply.headers.append(
            {"Set-Cookie",
             MemberDirectory::SessionCookie + "=; Path=/; Expires=Thu, 01 Jan 1970 00:00:00 GMT"});
        return reply;
    });
}
