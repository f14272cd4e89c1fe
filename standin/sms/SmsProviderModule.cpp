/*
 * Plays the SMS provider's message resource on one POST route. A request passes the path, the
 * credentials and then To, From and Body, and the first check that fails decides the reply. An
 * accepted message is not stored: it is echoed back with a `sid` made from a counter that the
 * route's handler keeps.
 */
#include "sms/SmsProviderModule.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>

#include "StandinPaths.h"
#include "StandinServer.h"

namespace {
// The status is set after the text reply is built, so each caller's own code replaces whatever the
// reply started with.
StandinReply json(int status, const QJsonObject& object) {
    StandinReply reply = StandinReply::text(QJsonDocument(object).toJson(QJsonDocument::Compact),
                                            "application/json");
    reply.status = status;
    return reply;
}

// The HTTP status is repeated inside the body, next to the provider's own code.
StandinReply refused(int status, int code, const QString& message) {
    return json(status, {{QStringLiteral("code"), code},
                         {QStringLiteral("message"), message},
                         {QStringLiteral("status"), status}});
}
} // namespace

void SmsProviderModule::install(StandinServer& server) {
    // The handler outlives this function, so the counter is shared with it on the heap. Copies of
    // the handler count on together, and each install starts again from 0.
    auto serial = std::make_shared<int>(0);
    const QString prefix = StandinPaths::Sms + QStringLiteral("/2010-04-01/Accounts/");
    server.route(
        QStringLiteral("POST"), prefix + QStringLiteral("*"),
        [prefix, serial](const StandinRequest& request) {
            const QString rest = request.path.mid(prefix.size());
            // The route's wildcard takes any tail, so the ending is checked here. It also
            // guarantees that the cut below has enough characters to remove.
            if (!rest.endsWith(QLatin1String("/Messages.json")))
                return StandinReply::notFound();
            const QString account = rest.chopped(int(qstrlen("/Messages.json")));
            const QByteArray expected =
                "Basic " + (AccountSid + QLatin1Char(':') + AuthToken).toUtf8().toBase64();
            // The account in the path and the header must both match, and the header is compared
            // as exact text, with "Basic " spelled just so.
            if (account != AccountSid || request.header("Authorization") != expected)
                return refused(401, 20003, QStringLiteral("Authenticate"));
            const QUrlQuery form(QString::fromUtf8(request.body));
            // Percent codes are decoded, so "%2B15550100" reads as "+15550100". A field that was
            // not sent reads as empty and is refused like a blank one.
            auto field = [&form](const char* name) {
                return form.queryItemValue(QLatin1String(name), QUrl::FullyDecoded);
            };
            if (field("To").trimmed().isEmpty())
                return refused(400, 21604, QStringLiteral("A 'To' phone number is required."));
            if (field("From").trimmed().isEmpty())
                return refused(400, 21603, QStringLiteral("A 'From' phone number is required."));
            // Unlike the two numbers, the text is not trimmed, so a body of one space is accepted.
            if (field("Body").isEmpty())
                return refused(400, 21602, QStringLiteral("Message body is required."));
            // Counted after every check, so refused requests use up no number.
            ++*serial;
            // The counter is padded to 32 digits: the first message gets "SM", 31 zeros and a 1.
            return json(201, {{QStringLiteral("sid"),
                               QStringLiteral("SM%1").arg(*serial, 32, 10, QLatin1Char('0'))},
                              {QStringLiteral("to"), field("To")},
                              {QStringLiteral("from"), field("From")},
                              {QStringLiteral("body"), field("Body")},
                              {QStringLiteral("status"), QStringLiteral("queued")}});
        });
}
