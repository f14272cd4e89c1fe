/*
 * Checks the provider settings and the sender number, posts the message as a form and turns the
 * reply into one signal. send() reports a refusal at once through failed() and its false result;
 * after a true result the outcome comes later, when the HTTP request ends and finished() reads its
 * body and status. The request object is a member, so finished() reads the reply from the same
 * object that send() posted with.
 */
#include "bussiness/halverns/SmsProviderRequest.h"

#include "platform/config/DeploymentSettings.h"
#include "platform/net/AddressScheme.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringList>

SmsProviderRequest::SmsProviderRequest(QObject* parent)
    : QObject(parent)
    , m_http(this) {
    // Connected once here rather than in send(), so a second message does not make finished() run
    // twice.
    connect(&m_http, &HttpRequest::finished, this, &SmsProviderRequest::finished);
}

QUrl SmsProviderRequest::resourceUrl(const QString& baseAddress, const QString& accountSid) {
    QString base = AddressScheme::secureForm(baseAddress.trimmed());
    // Each trailing slash goes, because the path added below begins with its own; a base ending in
    // "//" would otherwise give three in a row.
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    // Encoding the account keeps it a single path segment: "A/1" becomes "A%2F1" instead of adding
    // a level.
    return QUrl(base + QStringLiteral("/2010-04-01/Accounts/") +
                QString::fromLatin1(QUrl::toPercentEncoding(accountSid)) +
                QStringLiteral("/Messages.json"));
}

// Joins account and token with a colon and encodes the UTF-8 bytes, so "a" and "b" give "Basic
// YTpi".
QByteArray SmsProviderRequest::authorization(const QString& accountSid, const QString& authToken) {
    // One line: the header must not carry the line feeds of the wrapping codec.
    return "Basic " + (accountSid + QLatin1Char(':') + authToken).toUtf8().toBase64();
}

QString SmsProviderRequest::missingSettings() {
    const DeploymentSettings& settings = DeploymentSettings::instance();
    // Gathers all the gaps before answering, so one message names, for example, both the account
    // and its token.
    QStringList missing;
    if (settings.smsRestBaseAddress().isEmpty())
        missing << tr("the provider address");
    if (settings.smsAccountSid().isEmpty())
        missing << tr("the account");
    if (settings.smsAuthToken().isEmpty())
        missing << tr("the account's token");
    if (missing.isEmpty())
        return {};
    return tr("Text messages are not set up on this device: %1 missing. Nothing was sent.")
        .arg(missing.join(QStringLiteral(", ")));
}

bool SmsProviderRequest::isPhoneNumber(const QString& text) {
    static const QRegularExpression number(QStringLiteral("^\\+?[0-9 ().-]+$"));
    const QString trimmed = text.trimmed();
    qsizetype digits = 0;
    // Counts digits apart from the pattern, which alone would accept "---"; "1-2" fails with two
    // digits, "12-3" passes with three.
    for (const QChar c : trimmed)
        digits += c.isDigit() ? 1 : 0;
    return digits >= 3 && number.match(trimmed).hasMatch();
}

bool SmsProviderRequest::send(const Message& message) {
    const QString missing = missingSettings();
    // Runs before the sender check, and failed() is emitted before send() returns, so listeners
    // must be connected beforehand.
    if (!missing.isEmpty()) {
        emit failed(missing);
        return false;
    }
    if (!isPhoneNumber(message.from)) {
        emit failed(message.from.trimmed().isEmpty()
                        ? tr("There is no sender number. Nothing was sent.")
                        : tr("The sender number \"%1\" is not a phone number. Nothing was sent.")
                              .arg(message.from.trimmed()));
        return false;
    }
    const DeploymentSettings& settings = DeploymentSettings::instance();
    m_http.postForm(
        resourceUrl(settings.smsRestBaseAddress(), settings.smsAccountSid()),
        {{QStringLiteral("From"), message.from},
         {QStringLiteral("To"), message.to},
         {QStringLiteral("Body"), message.body}},
        {{"Authorization", authorization(settings.smsAccountSid(), settings.smsAuthToken())},
         {"Accept", "application/json"}});
    // True means only that the post was handed over, not that the provider took it.
    return true;
}

void SmsProviderRequest::finished() {
    // Parsed before the status is looked at, since refusals can carry JSON as well. A body that is
    // no JSON object gives an empty object, and the lookups below then yield empty strings.
    const QJsonDocument reply = QJsonDocument::fromJson(m_http.body());
    const QJsonObject answer = reply.object();
    if (m_http.succeeded()) {
        const QString sid = answer.value(QStringLiteral("sid")).toString();
        if (!sid.isEmpty()) {
            emit sent(sid);
            return;
        }
        emit failed(tr("The text message service gave no message id."));
        return;
    }
    const QString message = answer.value(QStringLiteral("message")).toString();
    if (!message.isEmpty()) {
        emit failed(message);
        return;
    }
    // Reached when the reply has no message text: a 503 with an HTML page is reported by its
    // number.
    if (m_http.statusCode() > 0) {
        emit failed(
            tr("The text message service answered with status %1.").arg(m_http.statusCode()));
        return;
    }
    // The network's own words say whether the message may have gone (a lost connection after
    // the post leaves the result unknown), so they stand alone.
    emit failed(tr("No answer came from the text message service. %1").arg(m_http.errorString()));
}
