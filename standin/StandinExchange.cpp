/*
 * Looks up headers and cookies in a received request and builds the replies and faults that
 * StandinServer works with. Each factory starts from a default object and changes only what it
 * needs, so a text reply keeps status 200.
 */
#include "StandinExchange.h"

// Header names compare without regard to case, as HTTP asks. If a name is repeated the first entry
// wins, and an absent header gives the same empty result as an empty one.
QByteArray StandinRequest::header(const QByteArray& name) const {
    for (const auto& header : headers)
        if (header.first.compare(name, Qt::CaseInsensitive) == 0)
            return header.second;
    return {};
}

QByteArray StandinRequest::cookie(const QByteArray& name) const {
    const QList<QByteArray> parts = header("Cookie").split(';');
    for (const QByteArray& part : parts) {
        const QByteArray trimmed = part.trimmed();
        const qsizetype equals = trimmed.indexOf('=');
        // Only the first equals sign separates name from value, so "token=ab==" gives "ab==". A
        // part without a name is skipped, and cookie names, unlike header names, must match in
        // case.
        if (equals > 0 && trimmed.left(equals) == name)
            return trimmed.mid(equals + 1);
    }
    return {};
}

StandinReply StandinReply::text(const QByteArray& body, const QByteArray& contentType) {
    StandinReply reply;
    reply.body = body;
    reply.contentType = contentType;
    return reply;
}

StandinReply StandinReply::xml(const QByteArray& body) {
    return text(body, "text/xml; charset=utf-8");
}

StandinReply StandinReply::html(const QByteArray& body) {
    return text(body, "text/html; charset=utf-8");
}

StandinReply StandinReply::redirect(const QString& location) {
    StandinReply reply;
    reply.status = 302;
    reply.headers.append({"Location", location.toUtf8()});
    return reply;
}

StandinReply StandinReply::notFound() {
    StandinReply reply;
    reply.status = 404;
    reply.body = "Not found";
    return reply;
}

namespace {
StandinFault ofKind(StandinFault::Kind kind, int times) {
    StandinFault fault;
    fault.kind = kind;
    fault.times = times;
    return fault;
}
} // namespace

StandinFault StandinFault::httpStatus(int status, int times) {
    StandinFault fault;
    fault.kind = Kind::HttpStatus;
    fault.status = status;
    fault.times = times;
    return fault;
}

StandinFault StandinFault::delay(int milliseconds, int times) {
    StandinFault fault;
    fault.kind = Kind::Delay;
    fault.delayMs = milliseconds;
    fault.times = times;
    return fault;
}

StandinFault StandinFault::drop(int times) {
    return ofKind(Kind::Drop, times);
}

StandinFault StandinFault::garbageBody(int times) {
    return ofKind(Kind::Garbage, times);
}

StandinFault StandinFault::amfFault(int times) {
    return ofKind(Kind::AmfFault, times);
}

StandinFault StandinFault::notSuccess(int times) {
    return ofKind(Kind::NotSuccess, times);
}

const QString StandinFault::InjectedFaultCode = QStringLiteral("Server.Injected");
const QString StandinFault::InjectedFaultText = QStringLiteral("The stand-in failed this call.");
const QString StandinFault::InjectedRefusalText = QStringLiteral("The stand-in refused this call.");

// Returns the same object for chaining, as in drop(1).onBodyContaining("Save"). On a temporary
// like that, copy the result within the same expression.
StandinFault& StandinFault::onBodyContaining(const QByteArray& bytes) {
    bodyContains = bytes;
    return *this;
}
