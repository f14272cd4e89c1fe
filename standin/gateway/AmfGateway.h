#pragma once

#include <QHash>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>

#include "GatewayCall.h"
#include "StandinExchange.h"
#include "StandinModule.h"
#include "StandinRecord.h"

// The two remoting gateways of the stand-in ("/gateway.aspx" under the practice and the
// web-site base paths). It decodes each packet with the application's own codec, answers
// the client's ping with its DSId, and routes every remote call to the handler registered
// for its source and operation. A handler returns the result value, or
// QVariant::fromValue(Fault{...}) to answer an ErrorMessage; a call nobody registered is
// answered with an ErrorMessage too. Every call is recorded for tests. The stand-in's AmfFault
// and NotSuccess faults turn the answers of remote calls into ErrorMessages or refused
// envelopes here; pings stay answered.
class AmfGateway : public StandinModule {
public:
    using Handler = std::function<QVariant(const GatewayCall&)>;

    // The gateway of the server, installed on first use: modules register through this.
    static AmfGateway& of(StandinServer& server);

    static QStringList paths();

    void install(StandinServer& server) override;

    // Source "*" takes the operation for every source without a handler of its own.
    // A later registration for the same source and operation replaces the earlier one.
    void addOperation(const QString& source, const QString& operation, Handler handler);
    // A fixed answer.
    void addResult(const QString& source, const QString& operation, const QVariant& result);
    void removeOperation(const QString& source, const QString& operation);
    bool hasOperation(const QString& source, const QString& operation) const;

    // Registers the operations of one sample-data document:
    //   {"source": "Some.Service", "operations": {"GetThing": {"result": ...},
    //                                             "Broken": {"fault": {"faultCode": ...,
    //                                                                  "faultString": ...}}}}
    // Values follow standinJsonToVariant. Returns how many operations it registered.
    int addOperationsFromJson(const QJsonValue& document);

    // The record of calls, newest last, bounded like the server's record of requests (a
    // call weighs its share of the packet's bytes).
    QList<GatewayCall> calls() const { return m_calls.entries(); }
    QList<GatewayCall> callsOf(const QString& operation) const;
    void clearCalls() { m_calls.clear(); }
    void setRecordLimits(int calls, qint64 bytes) { m_calls.setLimits(calls, bytes); }
    int pingCount() const { return m_pings; }
    QString dsId() const { return m_dsId; }

    // Fault codes of the gateway's own answers.
    static const QString UnknownOperation;
    static const QString BadRequest;

private:
    StandinReply handle(const StandinRequest& request);
    std::optional<StandinReply> renderAnswerFault(const StandinFault& fault,
                                                  const StandinRequest& request,
                                                  const StandinReply& reply) const;
    QVariant answer(const QString& gatewayPath, const QVariant& body, qint64 weight);
    static QString key(const QString& source, const QString& operation);

    QHash<QString, Handler> m_handlers;
    StandinRecord<GatewayCall> m_calls;
    QString m_dsId;
    int m_pings = 0;
};
