/*
 * Builds the request and reply records of the messaging exchange and reads headers and faults back
 * out of them. remoting, ping and acknowledge each start a Record under its class name, set their
 * own fields and then let setCommonFields add the shared ones with a new message id; error builds
 * on acknowledge. A reply is tied to its request by correlationId, which holds the request's
 * messageId. Nothing is kept between calls.
 */
#include "platform/remoting/FlexMessage.h"

#include <QUuid>

const QString FlexMessage::RemotingMessage =
    QStringLiteral("flex.messaging.messages.RemotingMessage");
const QString FlexMessage::CommandMessage =
    QStringLiteral("flex.messaging.messages.CommandMessage");
const QString FlexMessage::AcknowledgeMessage =
    QStringLiteral("flex.messaging.messages.AcknowledgeMessage");
const QString FlexMessage::ErrorMessage = QStringLiteral("flex.messaging.messages.ErrorMessage");

namespace {
Record headers(std::initializer_list<std::pair<QString, QVariant>> entries) {
    Record record;
    for (const auto& entry : entries)
        record.set(entry.first, entry.second);
    return record;
}

// Fields every message has, in the order they are written.
void setCommonFields(Record& message, const QVariant& body, const QVariant& clientId,
                     const QString& destination, const Record& header) {
    message.set(QStringLiteral("body"), body);
    message.set(QStringLiteral("clientId"), clientId);
    message.set(QStringLiteral("destination"), destination);
    message.set(QStringLiteral("headers"), QVariant::fromValue(header));
    message.set(QStringLiteral("messageId"), FlexMessage::newMessageId());
    message.set(QStringLiteral("timestamp"), 0.0);
    message.set(QStringLiteral("timeToLive"), 0.0);
}

QString text(const QVariant& value) {
    return value.isValid() ? value.toString() : QString();
}
} // namespace

QString FlexMessage::newMessageId() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

// dsId may still be empty when the channel has not connected; AmfChannel::post sets the DSId
// header again just before sending. The arguments travel as a list in the body, in call order.
Record FlexMessage::remoting(const QString& destination, const QString& source,
                             const QString& operation, const QVariantList& arguments,
                             const QString& dsId, const QString& endpointId) {
    Record message(RemotingMessage);
    message.set(QStringLiteral("source"), source);
    message.set(QStringLiteral("operation"), operation);
    setCommonFields(
        message, arguments, QVariant(), destination,
        headers({{QStringLiteral("DSId"), dsId}, {QStringLiteral("DSEndpoint"), endpointId}}));
    return message;
}

// No id is known yet, so DSId goes out as "nil"; AmfChannel reads the server's id from the answer
// with header().
Record FlexMessage::ping() {
    Record message(CommandMessage);
    message.set(QStringLiteral("operation"), int(ClientPing));
    message.set(QStringLiteral("correlationId"), QString());
    setCommonFields(message, QVariant::fromValue(Record()), QVariant(), QString(),
                    headers({{QStringLiteral("DSMessagingVersion"), 1},
                             {QStringLiteral("DSId"), QStringLiteral("nil")}}));
    return message;
}

// clientId and destination are copied back from the request, while the reply gets a messageId of
// its own.
Record FlexMessage::acknowledge(const Record& request, const QVariant& body, const QString& dsId) {
    Record message(AcknowledgeMessage);
    message.set(QStringLiteral("correlationId"), request.value(QStringLiteral("messageId")));
    setCommonFields(message, body, request.value(QStringLiteral("clientId")),
                    text(request.value(QStringLiteral("destination"))),
                    headers({{QStringLiteral("DSId"), dsId}}));
    return message;
}

Record FlexMessage::error(const Record& request, const Fault& fault, const QString& dsId) {
    Record message = acknowledge(request, QVariant(), dsId);
    // Renaming the record keeps the correlationId and the common fields that acknowledge set, with
    // a null body.
    message.setClassName(ErrorMessage);
    message.set(QStringLiteral("faultCode"), fault.faultCode);
    message.set(QStringLiteral("faultString"), fault.faultString);
    message.set(QStringLiteral("faultDetail"), fault.faultDetail);
    message.set(QStringLiteral("rootCause"), fault.rootCause);
    message.set(QStringLiteral("extendedData"), fault.extendedData);
    return message;
}

// The record test comes first, so a plain value gives false; the class name must match exactly,
// case included.
bool FlexMessage::isA(const QVariant& message, const QString& alias) {
    return Record::isRecord(message) && message.value<Record>().className() == alias;
}

QString FlexMessage::header(const Record& message, const QString& name) {
    // An invalid value comes out as an empty string, which AmfChannel's ping handler turns into
    // "nil".
    return text(Record::from(message.value(QStringLiteral("headers"))).value(name));
}

// Reads the same five fields that error writes; rootCause and extendedData pass through as
// variants, without conversion to text.
Fault FlexMessage::faultOf(const Record& errorMessage) {
    Fault fault;
    fault.faultCode = text(errorMessage.value(QStringLiteral("faultCode")));
    fault.faultString = text(errorMessage.value(QStringLiteral("faultString")));
    fault.faultDetail = text(errorMessage.value(QStringLiteral("faultDetail")));
    fault.rootCause = errorMessage.value(QStringLiteral("rootCause"));
    fault.extendedData = errorMessage.value(QStringLiteral("extendedData"));
    return fault;
}
