#pragma once

#include <QAbstractHttpServer>
#include <QHash>
#include <QJsonValue>
#include <QList>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "StandinExchange.h"
#include "StandinModule.h"
#include "StandinRecord.h"
#include "StandinRequestGuard.h"

class DeploymentSettings;
class QTcpSocket;

// Plays the network's servers on 127.0.0.1: routes registered by modules, every request
// recorded, faults injectable per route, answers drawn from JSON sample data.
class StandinServer : public QAbstractHttpServer {
    Q_OBJECT
public:
    using Handler = std::function<StandinReply(const StandinRequest&)>;
    // Turns a route's answer into the answer of an AmfFault or NotSuccess fault, in the
    // route's own protocol; nothing when the request is not of that protocol.
    using AnswerFaultRenderer = std::function<std::optional<StandinReply>(
        const StandinFault&, const StandinRequest&, const StandinReply&)>;

    explicit StandinServer(const QString& dataDir = defaultDataDir(), QObject* parent = nullptr);
    ~StandinServer() override;

    static QString defaultDataDir();

    // Listens on 127.0.0.1 only; port 0 picks a free one. A request whose body passes the
    // cap (set before start) is answered 413 as soon as its length or its bytes show it.
    bool start(quint16 port = 0);
    void setMaxRequestBytes(qint64 bytes) { m_maxRequestBytes = bytes; }
    quint16 port() const { return m_port; }
    // "http://127.0.0.1:PORT"
    QString baseAddress() const;
    QUrl url(const QString& path) const;

    // Installs every module the stand-in has.
    void installDefaultModules();
    void addModule(std::unique_ptr<StandinModule> module);
    // The installed module of type T, or nullptr.
    template <class T> T* findModule() const {
        for (const auto& module : m_modules)
            if (auto* found = dynamic_cast<T*>(module.get()))
                return found;
        return nullptr;
    }

    // A path matches case-insensitively; a path ending in "*" is a prefix. Method "*" takes any.
    // A later route for the same method and path replaces the earlier one.
    void route(const QString& method, const QString& path, Handler handler);

    // Faults on a path (same matching as routes; "*" alone hits every path).
    void injectFault(const QString& path, const StandinFault& fault);
    void clearFaults();
    // Modules that speak a protocol with faults of its own register how to render them.
    void addAnswerFaultRenderer(AnswerFaultRenderer renderer);
    // How many requests an injected fault has changed so far.
    int faultedRequests() const { return m_faultedRequests; }

    // The record of received requests, newest last. It is bounded: the newest requests up
    // to a count and a total of bytes (method, path, query, headers and body; a larger body
    // is recorded cut to that size).
    QList<StandinRequest> requests() const { return m_requests.entries(); }
    QList<StandinRequest> requestsTo(const QString& path) const;
    void clearRequests();
    // What the record holds now, weighed as it is limited.
    qint64 recordedBytes() const { return m_requests.bytes(); }
    static qint64 recordedWeight(const StandinRequest& request);
    void setRecordLimits(int requests, qint64 bytes) { m_requests.setLimits(requests, bytes); }
    // How many sequential round trips the recorded requests took. Meaningful while every
    // route answers late (a delay fault on "*"): requests sent together then arrive before
    // any of them is answered and share a round trip, and each request sent on an answer
    // starts a later one.
    int roundTrips() const;

    // Sample data: standin/data/NAME.json, or what a test set in its place.
    QJsonValue data(const QString& name) const;
    void setData(const QString& name, const QJsonValue& value);

    // Points a deployment at this server (in-process tests) or writes it as an INI file.
    void configure(DeploymentSettings& settings) const;
    bool writeDeploymentFile(const QString& path) const;

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    struct Route {
        QString method;
        QString path;
        Handler handler;
    };
    struct FaultEntry {
        QString path;
        StandinFault fault;
    };

    static bool pathMatches(const QString& pattern, const QString& path);
    const Route* findRoute(const StandinRequest& request) const;
    // The first fault that applies to the request; an answer fault is rendered into `reply`.
    std::optional<StandinFault> takeFault(const StandinRequest& request, StandinReply& reply);
    std::optional<StandinReply> renderAnswerFault(const StandinFault& fault,
                                                  const StandinRequest& request,
                                                  const StandinReply& reply) const;
    void writeReply(QTcpSocket* socket, const StandinReply& reply);
    void answered(int roundTrip);
    void record(const StandinRequest& request);

    QString m_dataDir;
    quint16 m_port = 0;
    qint64 m_maxRequestBytes = StandinRequestGuard::DefaultMaxBodyBytes;
    QList<Route> m_routes;
    QList<FaultEntry> m_faults;
    QList<AnswerFaultRenderer> m_answerFaultRenderers;
    int m_faultedRequests = 0;
    StandinRecord<StandinRequest> m_requests;
    int m_answeredRoundTrip = 0;
    std::vector<std::unique_ptr<StandinModule>> m_modules;
    mutable QHash<QString, QJsonValue> m_data;
};
