#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrlQuery>

// One request as the stand-in received it.
struct StandinRequest {
    QString method; // "GET", "POST", ...
    QString path;   // without the query
    QUrlQuery query;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;        // in the record: cut to the record's byte limit
    qsizetype bodySize = 0; // the whole body's size as received
    // One more than the latest round trip answered when it arrived (see StandinServer).
    int roundTrip = 0;

    QByteArray header(const QByteArray& name) const;
    // The value of one cookie of the Cookie header, or empty.
    QByteArray cookie(const QByteArray& name) const;
};

// The answer a route gives.
struct StandinReply {
    int status = 200;
    QByteArray contentType = "text/plain; charset=utf-8";
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;

    static StandinReply text(const QByteArray& body,
                             const QByteArray& contentType = "text/plain; charset=utf-8");
    static StandinReply xml(const QByteArray& body);
    static StandinReply html(const QByteArray& body);
    static StandinReply redirect(const QString& location);
    static StandinReply notFound();
};

// A fault a test puts on a route: the next matching requests fail this way. Every kind but
// Delay answers after the route's handler ran: a dropped connection loses the answer of
// work the server has done. AmfFault and NotSuccess change the answer in its own protocol
// (see StandinServer::addAnswerFaultRenderer) and pass over requests they do not apply to.
struct StandinFault {
    enum class Kind { HttpStatus, Delay, Drop, Garbage, AmfFault, NotSuccess };
    Kind kind = Kind::HttpStatus;
    int status = 500;
    int delayMs = 0;
    QByteArray garbage = "\x00\xff garbage \x11\x0a not what was asked";
    int times = -1;          // how many requests it hits; -1 for all of them
    QByteArray bodyContains; // when set, only requests whose body holds these bytes

    StandinFault& onBodyContaining(const QByteArray& bytes);

    static StandinFault httpStatus(int status, int times = -1);
    static StandinFault delay(int milliseconds, int times = -1);
    static StandinFault drop(int times = -1);
    static StandinFault garbageBody(int times = -1);
    // Every remote call of a gateway packet answered with an ErrorMessage; a SOAP call with
    // a SOAP fault.
    static StandinFault amfFault(int times = -1);
    // Every remote call answered with a result envelope gets IsSuccess false and a Message.
    static StandinFault notSuccess(int times = -1);

    // Whether the fault is rendered by the protocol of the route rather than on the wire.
    bool isAnswerFault() const { return kind == Kind::AmfFault || kind == Kind::NotSuccess; }

    static const QString InjectedFaultCode;
    static const QString InjectedFaultText;
    static const QString InjectedRefusalText;
};
