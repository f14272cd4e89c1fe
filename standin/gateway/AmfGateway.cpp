/*
 * Answers AMF packets posted to the gateway paths, giving one answer message for each message
 * asked, in the same order. A request enters at handle, which decodes the packet, unwraps each
 * message and passes it to answer. That acknowledges commands itself and looks up remote calls in
 * a table keyed by source and operation, filled by the add methods. An injected fault takes a
 * second route: renderAnswerFault decodes the finished request and reply again and alters the
 * paired messages. Both routes stamp their messages with the id that install creates, so install
 * has to run before requests arrive.
 */
#include "AmfGateway.h"

#include <QJsonObject>
#include <QUuid>

#include "StandinJson.h"
#include "StandinPaths.h"
#include "StandinServer.h"
#include "platform/amf/AmfPacket.h"
#include "platform/remoting/Fault.h"
#include "platform/remoting/FlexMessage.h"

const QString AmfGateway::UnknownOperation = QStringLiteral("Server.ResourceUnavailable");
const QString AmfGateway::BadRequest = QStringLiteral("Server.Processing");

// The raw pointer is taken before the move, because the unique_ptr is empty once the server has
// the module. A second call finds the installed module, so registrations from different modules
// meet in one handler table.
AmfGateway& AmfGateway::of(StandinServer& server) {
    if (AmfGateway* installed = server.findModule<AmfGateway>())
        return *installed;
    auto gateway = std::make_unique<AmfGateway>();
    AmfGateway* raw = gateway.get();
    server.addModule(std::move(gateway));
    return *raw;
}

QStringList AmfGateway::paths() {
    return {StandinPaths::Practice + QStringLiteral("/gateway.aspx"),
            StandinPaths::Website + QStringLiteral("/gateway.aspx")};
}

// Both callbacks capture this, so the gateway has to live as long as the server can call them. The
// id is made once per install, and the answers of both paths carry it.
void AmfGateway::install(StandinServer& server) {
    m_dsId = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    for (const QString& path : paths())
        server.route(QStringLiteral("POST"), path,
                     [this](const StandinRequest& request) { return handle(request); });
    server.addAnswerFaultRenderer(
        [this](const StandinFault& fault, const StandinRequest& request,
               const StandinReply& reply) { return renderAnswerFault(fault, request, reply); });
}

// Returning nullopt means that this gateway has nothing to alter: the path is another's, a packet
// does not decode, the message counts differ, or no answer qualifies. Questions and answers are
// paired by index, which holds because handle appends exactly one answer per message.
std::optional<StandinReply> AmfGateway::renderAnswerFault(const StandinFault& fault,
                                                          const StandinRequest& request,
                                                          const StandinReply& reply) const {
    if (!paths().contains(request.path, Qt::CaseInsensitive))
        return std::nullopt;
    // Working on decoded copies of the bytes keeps the values held by registered handlers
    // unchanged, so later calls get the plain result again.
    AmfPacket asked;
    AmfPacket answered;
    if (!AmfPacket::decode(request.body, &asked) || !AmfPacket::decode(reply.body, &answered) ||
        asked.messages.size() != answered.messages.size())
        return std::nullopt;
    bool changed = false;
    for (qsizetype i = 0; i < asked.messages.size(); ++i) {
        // The same unwrapping as in handle; without it a wrapped message would fail the type test
        // below and keep its normal answer.
        QVariant body = asked.messages[i].body;
        if (body.metaType().id() == QMetaType::QVariantList && body.toList().size() == 1)
            body = body.toList().first();
        if (!FlexMessage::isA(body, FlexMessage::RemotingMessage))
            continue;
        const Record message = Record::from(body);
        AmfPacket::Message& out = answered.messages[i];
        if (fault.kind == StandinFault::Kind::AmfFault) {
            out.body = QVariant::fromValue(FlexMessage::error(
                message,
                Fault::make(StandinFault::InjectedFaultCode, StandinFault::InjectedFaultText),
                m_dsId));
            // The suffix has to change together with the body, since a remoting client chooses its
            // failure callback by "/onStatus".
            out.targetUri = asked.messages[i].responseUri + QStringLiteral("/onStatus");
            changed = true;
            continue;
        }
        // Only a result envelope can say IsSuccess false.
        const QVariant result = Record::from(out.body).value(QStringLiteral("body"));
        if (!FlexMessage::isA(out.body, FlexMessage::AcknowledgeMessage) ||
            !Record::isRecord(result) ||
            !Record::from(result).contains(QStringLiteral("IsSuccess")))
            continue;
        // Nothing assigns this record back to out.body; the changes reach the encoded packet
        // because Record copies share their fields.
        Record refused = Record::from(result); // the freshly decoded answer, changed in place
        refused.set(QStringLiteral("IsSuccess"), false);
        refused.set(QStringLiteral("Result"), QVariant());
        refused.set(QStringLiteral("Message"), StandinFault::InjectedRefusalText);
        changed = true;
    }
    if (!changed)
        return std::nullopt;
    // Copying the reply first keeps its status and other properties, with only the body replaced.
    StandinReply faulted = reply;
    faulted.body = answered.encode();
    return faulted;
}

// The line break keeps the two parts apart: "a" with "bc" and "ab" with "c" would otherwise both
// give "abc" and share one handler.
QString AmfGateway::key(const QString& source, const QString& operation) {
    return source + QLatin1Char('\n') + operation;
}

void AmfGateway::addOperation(const QString& source, const QString& operation, Handler handler) {
    m_handlers.insert(key(source, operation), std::move(handler));
}

// The lambda holds its own copy of the value and ignores the call's arguments. A Fault wrapped in
// the variant works here too, because answer checks the type of whatever a handler returns.
void AmfGateway::addResult(const QString& source, const QString& operation,
                           const QVariant& result) {
    addOperation(source, operation, [result](const GatewayCall&) { return result; });
}

// Later calls fall back to a "*" handler for the operation if one is registered, and otherwise get
// the UnknownOperation error.
void AmfGateway::removeOperation(const QString& source, const QString& operation) {
    m_handlers.remove(key(source, operation));
}

// Looks for the exact pair only: an operation registered under "*" is not reported for a named
// source, although a call to it would be answered.
bool AmfGateway::hasOperation(const QString& source, const QString& operation) const {
    return m_handlers.contains(key(source, operation));
}

// A "fault" entry wins over a "result" in the same answer, and an answer with neither is
// registered with a null result. A document that is not an object registers nothing and returns 0.
int AmfGateway::addOperationsFromJson(const QJsonValue& document) {
    const QJsonObject root = document.toObject();
    const QString source = root.value(QLatin1String("source")).toString();
    const QJsonObject operations = root.value(QLatin1String("operations")).toObject();
    for (auto it = operations.begin(); it != operations.end(); ++it) {
        const QJsonObject answer = it.value().toObject();
        if (answer.contains(QLatin1String("fault"))) {
            const QJsonObject fault = answer.value(QLatin1String("fault")).toObject();
            const Fault value = Fault::make(fault.value(QLatin1String("faultCode")).toString(),
                                            fault.value(QLatin1String("faultString")).toString(),
                                            fault.value(QLatin1String("faultDetail")).toString());
            addResult(source, it.key(), QVariant::fromValue(value));
        } else {
            addResult(source, it.key(),
                      standinJsonToVariant(answer.value(QLatin1String("result"))));
        }
    }
    return int(operations.size());
}

// Matches on the operation name alone, so calls to different sources or through either gateway
// path come back together, in recorded order.
QList<GatewayCall> AmfGateway::callsOf(const QString& operation) const {
    QList<GatewayCall> matching;
    for (const GatewayCall& call : m_calls.entries())
        if (call.operation == operation)
            matching.append(call);
    return matching;
}

// A body that does not decode gets status 400 with the decoder's message as text. Failures of
// single messages travel inside a normal reply instead, so one bad call does not spoil the others
// in its packet.
StandinReply AmfGateway::handle(const StandinRequest& request) {
    AmfPacket packet;
    QString error;
    if (!AmfPacket::decode(request.body, &packet, &error)) {
        StandinReply reply = StandinReply::text(error.toUtf8());
        reply.status = 400;
        return reply;
    }
    AmfPacket answerPacket;
    answerPacket.version = packet.version;
    for (const AmfPacket::Message& message : packet.messages) {
        // A client sends its message inside a one-element list.
        QVariant body = message.body;
        if (body.metaType().id() == QMetaType::QVariantList && body.toList().size() == 1)
            body = body.toList().first();
        // The weight is a whole-number share: 1000 bytes with 3 messages count 333 for each. The
        // division happens inside the loop, so an empty packet cannot divide by zero.
        const QVariant reply =
            answer(request.path, body, request.body.size() / packet.messages.size());
        AmfPacket::Message out;
        const bool failed = FlexMessage::isA(reply, FlexMessage::ErrorMessage);
        // The client matches an answer to its call by this address: response URI "/1" becomes
        // "/1/onResult", or "/1/onStatus" when the body is an ErrorMessage.
        out.targetUri = message.responseUri +
                        (failed ? QStringLiteral("/onStatus") : QStringLiteral("/onResult"));
        out.responseUri = QStringLiteral("null");
        out.body = reply;
        answerPacket.messages.append(out);
    }
    StandinReply reply = StandinReply::text(answerPacket.encode(), AmfPacket::kContentType);
    return reply;
}

// Tells three kinds of body apart: commands, remote calls and the rest, which gets BadRequest.
// Only remote calls are recorded.
QVariant AmfGateway::answer(const QString& gatewayPath, const QVariant& body, qint64 weight) {
    const Record message = Record::from(body);
    auto errorAnswer = [&](const QString& code, const QString& text) {
        return QVariant::fromValue(FlexMessage::error(message, Fault::make(code, text), m_dsId));
    };
    if (FlexMessage::isA(body, FlexMessage::CommandMessage)) {
        // Other commands are acknowledged in the same way, with an empty body, but only pings are
        // counted.
        if (message.value(QStringLiteral("operation")).toInt() == FlexMessage::ClientPing)
            ++m_pings;
        return QVariant::fromValue(FlexMessage::acknowledge(message, QVariant(), m_dsId));
    }
    if (!FlexMessage::isA(body, FlexMessage::RemotingMessage))
        return errorAnswer(BadRequest, QStringLiteral("The gateway expects a remoting message."));

    GatewayCall call;
    call.gatewayPath = gatewayPath;
    call.destination = message.value(QStringLiteral("destination")).toString();
    call.source = message.value(QStringLiteral("source")).toString();
    call.operation = message.value(QStringLiteral("operation")).toString();
    call.arguments = message.value(QStringLiteral("body")).toList();
    call.dsId = FlexMessage::header(message, QStringLiteral("DSId"));
    // Recording comes before the lookup, so calls() also shows calls that found no handler.
    m_calls.append(call, weight);

    // The exact source is tried first, so a handler registered for it overrides the "*" one.
    auto handler = m_handlers.constFind(key(call.source, call.operation));
    if (handler == m_handlers.cend())
        handler = m_handlers.constFind(key(QStringLiteral("*"), call.operation));
    if (handler == m_handlers.cend())
        return errorAnswer(
            UnknownOperation,
            QStringLiteral("No operation \"%1\" on \"%2\".").arg(call.operation, call.source));
    const QVariant result = handler.value()(call);
    // Only a variant holding exactly a Fault becomes an error; a null result is a valid answer and
    // is acknowledged.
    if (result.metaType() == QMetaType::fromType<Fault>())
        return QVariant::fromValue(FlexMessage::error(message, result.value<Fault>(), m_dsId));
    return QVariant::fromValue(FlexMessage::acknowledge(message, result, m_dsId));
}
