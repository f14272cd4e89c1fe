/*
 * Runs the member sign-in as a chain of asynchronous steps, each started from the handler of the
 * one before. Either login path ends in loadUserInfo, whose success raises loginSuccess and whose
 * failure loads the security question; the answer then goes through secondary and back to
 * loadUserInfo, this time with no further question to fall back on. The page steps share the
 * single m_page slot, so starting one drops the page request before it. setBaseURL must come
 * first, because the page addresses and the member service address are built from m_secureBase.
 */
#include "helper/LoginHelper.h"

#include <QCoreApplication>

#include "bussiness/OrvLoginServices.h"
#include "model/ModelLocator.h"
#include "platform/amf/Record.h"
#include "platform/config/DeploymentSettings.h"
#include "platform/net/AddressScheme.h"
#include "platform/net/HttpRequest.h"
#include "platform/soap/MemberSiteAddress.h"
#include "platform/soap/WebService.h"

namespace {
// Retires an object that may be in the middle of emitting the signal that led here, so it is
// deleted from the event loop rather than on the spot. Disconnecting first keeps a late finish
// from reaching handlers of an abandoned step, and release() leaves the holder empty for its next
// object. An empty holder is left alone.
template <typename T> void dropLater(std::unique_ptr<T>& holder) {
    if (holder) {
        holder->disconnect();
        holder.release()->deleteLater();
    }
}
} // namespace

LoginHelper::LoginHelper(QObject* parent)
    : QObject(parent) {}

// Defaulted here rather than in the header, because the unique_ptr members need the complete
// request and service types to delete them.
LoginHelper::~LoginHelper() = default;

QString LoginHelper::baseURL() const {
    const QUrl secure(m_secureBase);
    // An address that is not https, including an empty one, is handed back as stored.
    if (secure.scheme() != QLatin1String("https"))
        return m_secureBase;
    return AddressScheme::withScheme(m_secureBase, QStringLiteral("http"));
}

void LoginHelper::setBaseURL(const QString& address) {
    // The deployment names the secure form of its own member site; any other address takes
    // the https scheme.
    const QString site = DeploymentSettings::instance().webAddress();
    // The emptiness test matters: every string starts with an empty one, so an unset site would
    // otherwise claim every address.
    const bool deploymentSite = !site.isEmpty() && address.startsWith(site, Qt::CaseInsensitive);
    m_secureBase = deploymentSite ? MemberSiteAddress::secureForm(address)
                                  : AddressScheme::secureForm(address);
    // The page getters append paths that begin with a slash, so a base ending in one would give a
    // double slash. A base ending in "//" loses both.
    while (m_secureBase.endsWith(QLatin1Char('/')))
        m_secureBase.chop(1);
    Q_EMIT baseURLChange();
}

void LoginHelper::setSecondaryQuestion(const QString& question) {
    if (m_secondaryQuestion == question)
        return;
    m_secondaryQuestion = question;
    Q_EMIT secondaryQuestionChanged();
}

// Gives the next page step its own request and retires the previous one. The returned pointer is
// only borrowed: m_page owns the request, and the next call here schedules it for deletion, so
// handlers must take what they need from it before starting another step.
HttpRequest* LoginHelper::newRequest() {
    dropLater(m_page);
    m_page = std::make_unique<HttpRequest>();
    return m_page.get();
}

// Asks the login service for a token and passes it to requestSuccessPage, which turns it into a
// site session. No token means refused credentials and raises invalidLogin, while a fault raises
// connectionFailed.
void LoginHelper::loginAlternate(const QString& userName, const QString& password) {
    m_userName = userName;
    m_password = password;
    dropLater(m_loginService);
    m_loginService = std::make_unique<OrvLoginServices>();
    m_loginService->loadWSDL(ModelLocator::getInstance()->WSDL_WS_LOGIN());
    AsyncToken* token = m_loginService->send(QStringLiteral("RLSInitiate"), {userName, password});
    // The responders belong to the token, not to this object, so they check a guarded pointer in
    // case the helper is gone when the answer arrives.
    QPointer<LoginHelper> self(this);
    token->addResponder(
        [self](const QVariant& result) {
            if (!self)
                return;
            // The answer is the token text itself, or a record holding RLSInitiateResult.
            QVariant value = result;
            if (Record::isRecord(result)) {
                const Record record = result.value<Record>();
                if (!record.contains(QStringLiteral("RLSInitiateResult"))) {
                    Q_EMIT self->invalidLogin();
                    return;
                }
                value = record.value(QStringLiteral("RLSInitiateResult"));
            }
            if (!value.isValid() || value.isNull()) {
                Q_EMIT self->invalidLogin();
                return;
            }
            self->requestSuccessPage(value.toString());
        },
        [self](const Fault& fault) {
            if (!self)
                return;
            // The service refuses credentials by giving no token; a fault (a server failure,
            // a maintenance notice, a header it does not understand) is not about the
            // password, and shows its own words.
            Q_EMIT self->connectionFailed(fault.message());
        });
}

// Loads the success page with the token as the whole query string, then judges the login by the
// address the request finally landed on.
void LoginHelper::requestSuccessPage(const QString& token) {
    // The token is a credential: it goes to the secure form of the success page.
    const QString address = SUCCESSFULL_LOGIN_URL() + QLatin1Char('?') + token;
    HttpRequest* request = newRequest();
    connect(request, &HttpRequest::finished, this, [this, request] {
        // Stored before the success test, so loginResponseURL() also tells where a failed request
        // ended.
        m_loginResponseURL = request->finalUrl().toString();
        if (!request->succeeded()) {
            Q_EMIT connectionFailed(request->errorString());
            return;
        }
        // Landing on the login page means the token was not accepted. A substring test is used so
        // that a login address carrying a query still counts.
        if (m_loginResponseURL.contains(LOGIN_URL()))
            Q_EMIT invalidLogin();
        else
            loadUserInfo(CheckFailure::SecurityQuestion);
    });
    // Tolerant parsing lets QUrl correct encoding slips in the appended token, such as a bare
    // percent sign, instead of rejecting the address.
    request->get(QUrl(address, QUrl::TolerantMode));
}

// Signs in as a browser would: fetches the login form, then posts it back with the credentials and
// the hidden values found in it. The credentials are kept in members because the post is built
// only after the form has arrived.
void LoginHelper::login(const QString& userName, const QString& password) {
    m_userName = userName;
    m_password = password;
    HttpRequest* form = newRequest();
    connect(form, &HttpRequest::finished, this, [this, form] {
        if (!form->succeeded()) {
            Q_EMIT connectionFailed(form->errorString());
            return;
        }
        // The text is taken out before newRequest() below retires the form request.
        const QString page = form->text();
        HttpRequest* post = newRequest();
        connect(post, &HttpRequest::finished, this, [this, post] {
            m_loginResponseURL = post->finalUrl().toString();
            if (!post->succeeded()) {
                Q_EMIT connectionFailed(post->errorString());
                return;
            }
            // The form posts to its own address, so ending there again means the site showed the
            // form once more instead of moving on.
            if (m_loginResponseURL == LOGIN_URL())
                Q_EMIT invalidLogin();
            else
                loadUserInfo(CheckFailure::SecurityQuestion);
        });
        post->postForm(
            QUrl(LOGIN_URL()),
            {{QStringLiteral("__VIEWSTATE"), getInputValue(page, QStringLiteral("__VIEWSTATE"))},
             {QStringLiteral("__LASTFOCUS"), QString()},
             {QStringLiteral("__EVENTTARGET"), QString()},
             {QStringLiteral("__EVENTARGUMENT"), QString()},
             {QStringLiteral("__EVENTVALIDATION"),
              getInputValue(page, QStringLiteral("__EVENTVALIDATION"))},
             {QStringLiteral("LoginCtrl$UserName"), m_userName},
             {QStringLiteral("LoginCtrl$Password"), m_password},
             {QStringLiteral("LoginCtrl$Login"), QStringLiteral("Log In")}},
            {{"app-source", "Orvx Mobile"}});
    });
    form->get(QUrl(LOGIN_URL()), {{"app-source", "Orvx Desktop"}});
}

// Asks the member service who is signed in, which tests whether the site accepts the session.
// onFailure says what a fault means at this point: after a login it leads to the security
// question, after an answer it means the answer did not help. Without that distinction a failed
// answer would load the question again from here.
void LoginHelper::loadUserInfo(CheckFailure onFailure) {
    dropLater(m_memberService);
    m_memberService = std::make_unique<WebService>();
    m_memberService->setUseProxy(false);
    m_memberService->loadWsdl(QUrl(WSDL_URL()));
    AsyncToken* token = m_memberService->send(QStringLiteral("WhoAmIExt"), {});
    QPointer<LoginHelper> self(this);
    token->addResponder(
        [self](const QVariant& result) {
            if (self)
                Q_EMIT self->loginSuccess(result);
        },
        [self, onFailure](const Fault& fault) {
            // Any failed member check leads on to the question (a site that cannot be
            // reached fails there with a connection message).
            Q_UNUSED(fault);
            if (!self)
                return;
            if (onFailure == CheckFailure::SecurityQuestion)
                self->testLoginFailed();
            else
                Q_EMIT self->invalidSecondary();
        });
}

void LoginHelper::testLoginFailed() {
    HttpRequest* request = newRequest();
    connect(request, &HttpRequest::finished, this, [this, request] {
        if (!request->succeeded()) {
            Q_EMIT connectionFailed(request->errorString());
            return;
        }
        // The whole page is kept because secondary() needs its hidden form values. The question is
        // set before requireSecondary is raised, so a listener can read it at once.
        m_secondaryHtml = request->text();
        setSecondaryQuestion(getSecondaryQuestion(m_secondaryHtml));
        Q_EMIT requireSecondary();
    });
    request->get(QUrl(SECONDARY_URL()));
}

// Needs the page stored by testLoginFailed(), whose hidden values go back with the answer. Ending
// on the question's own address, query included, counts as a wrong answer; any other address leads
// to a second member check.
void LoginHelper::secondary(const QString& answer) {
    HttpRequest* post = newRequest();
    connect(post, &HttpRequest::finished, this, [this, post] {
        m_secondaryResponseURL = post->finalUrl().toString();
        if (!post->succeeded()) {
            Q_EMIT connectionFailed(post->errorString());
            return;
        }
        if (m_secondaryResponseURL == SECONDARY_URL())
            Q_EMIT invalidSecondary();
        else
            loadUserInfo(CheckFailure::InvalidSecondary);
    });
    post->postForm(QUrl(SECONDARY_URL()),
                   {{QStringLiteral("__VIEWSTATE"),
                     getInputValue(m_secondaryHtml, QStringLiteral("__VIEWSTATE"))},
                    {QStringLiteral("__LASTFOCUS"), QString()},
                    {QStringLiteral("__EVENTTARGET"), QString()},
                    {QStringLiteral("__EVENTARGUMENT"), QString()},
                    {QStringLiteral("__EVENTVALIDATION"),
                     getInputValue(m_secondaryHtml, QStringLiteral("__EVENTVALIDATION"))},
                    {QStringLiteral("txtAnswer"), answer},
                    {QStringLiteral("btnAnswer"), QStringLiteral("Log In")}});
}

void LoginHelper::cancel() {
    // Called from the user's press, never from inside one of these objects' own signals, so
    // they can go at once (a running request ends quietly with its owner).
    m_page.reset();
    m_loginService.reset();
    m_memberService.reset();
}

void LoginHelper::logout() {
    HttpRequest* request = newRequest();
    // The result is not examined, so a failed request raises logoutDone as well.
    connect(request, &HttpRequest::finished, this, [this] { Q_EMIT logoutDone(); });
    request->get(QUrl(LOGOUT_URL()));
}

void LoginHelper::logout(const QString& baseAddress, std::function<void()> onLoggedOut) {
    // The application object owns the shared helper. When it deletes the helper the guarded
    // pointer turns null, and a later call builds a new one.
    static QPointer<LoginHelper> shared;
    if (!shared)
        shared = new LoginHelper(QCoreApplication::instance());
    shared->setBaseURL(baseAddress);
    // One callback per sign-out: connected for the next "logout" only.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(shared, &LoginHelper::logoutDone, shared, [connection, onLoggedOut] {
        // The handle is known only after connect() returns, so the lambda holds a shared pointer
        // to it that is filled in afterwards. Disconnecting before the callback means a sign-out
        // started inside the callback cannot run this handler again.
        QObject::disconnect(*connection);
        if (onLoggedOut)
            onLoggedOut();
    });
    shared->logout();
}

// Cuts the question out of the page between the label's opening tag and the first " </span>" after
// it. For id="lblAnswer">First pet? </span> the result is "First pet?", as the space belongs to
// the end mark. A missing label gives an empty string, and a missing end mark gives the rest of
// the page.
QString LoginHelper::getSecondaryQuestion(const QString& html) {
    static const QString marker = QStringLiteral("id=\"lblAnswer\">");
    const qsizetype start = html.indexOf(marker);
    if (start < 0)
        return {};
    const qsizetype from = start + marker.size();
    const qsizetype end = html.indexOf(QStringLiteral(" </span>"), from);
    return end < 0 ? html.mid(from) : html.mid(from, end - from);
}

// Finds the field name, then the first value attribute after it, and returns the text up to the
// closing quote. For name="A" value="xy" and field A it returns xy. The value must therefore
// follow the name in the markup.
QString LoginHelper::getInputValue(const QString& html, const QString& fieldName) {
    const qsizetype name = html.indexOf(fieldName);
    const qsizetype value = html.indexOf(QStringLiteral("value=\""), name < 0 ? 0 : name);
    if (value < 0)
        return {};
    // Seven is the length of value=" including its quote.
    const qsizetype from = value + 7;
    const qsizetype end = html.indexOf(QLatin1Char('"'), from);
    return end < 0 ? html.mid(from) : html.mid(from, end - from);
}
