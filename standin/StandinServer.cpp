/*
 * Runs an HTTP server on the loopback address that answers from a table of routes filled by
 * modules. Each request is recorded, matched to its most specific route and handled; then an
 * injected fault may change, delay or drop the reply before it is written to the socket. A
 * round-trip counter rises as requests are finished, so a request that arrives while a delayed one
 * waits can share its number. Data files are read once and cached. Addresses contain the port, so
 * start() must come before anything that uses them.
 */
#include "StandinServer.h"
#include "sms/SmsProviderModule.h"

#include "gateway/StandinJson.h"

#include <QDir>
#include <QFile>
#include <QHttpServerRequest>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSettings>
#include <QTcpSocket>
#include <QTimer>
#include <algorithm>
#include <optional>

#include "StandinModules.h"
#include "StandinPaths.h"
#include "StandinRequestGuard.h"
#include "calculators/CalculatorsModule.h"
#include "platform/config/DeploymentSettings.h"

namespace {
// Names the dynamic socket property that carries the client's wish to close from handleRequest()
// to writeReply(), also across a delayed answer.
const char* const kCloseAfterAnswer = "standinCloseAfterAnswer";

QString methodName(QHttpServerRequest::Method method) {
    switch (method) {
    case QHttpServerRequest::Method::Get:
        return QStringLiteral("GET");
    case QHttpServerRequest::Method::Post:
        return QStringLiteral("POST");
    case QHttpServerRequest::Method::Put:
        return QStringLiteral("PUT");
    case QHttpServerRequest::Method::Delete:
        return QStringLiteral("DELETE");
    case QHttpServerRequest::Method::Head:
        return QStringLiteral("HEAD");
    case QHttpServerRequest::Method::Options:
        return QStringLiteral("OPTIONS");
    case QHttpServerRequest::Method::Patch:
        return QStringLiteral("PATCH");
    default:
        return QStringLiteral("OTHER");
    }
}

// Clients act on the number, not the phrase, so a code without a phrase of its own is still
// usable: an injected 502 goes out as "502 Status".
QByteArray reasonPhrase(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 302:
        return "Found";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 413:
        return "Payload Too Large";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}
} // namespace

StandinServer::StandinServer(const QString& dataDir, QObject* parent)
    : QAbstractHttpServer(parent)
    , m_dataDir(dataDir) {}

StandinServer::~StandinServer() = default;

QString StandinServer::defaultDataDir() {
    return QStringLiteral(TELUMA_STANDIN_DATA_DIR);
}

bool StandinServer::start(quint16 port) {
    // Each connection is guarded against oversized requests before the parser reads them.
    auto* listener = new StandinGuardedListener(this);
    // Set before listening, so that the very first connection is guarded with this limit.
    listener->setMaxBodyBytes(m_maxRequestBytes);
    if (!listener->listen(QHostAddress::LocalHost, port)) {
        delete listener;
        return false;
    }
    bind(listener);
    // Read back from the listener because a requested port of 0 lets the system choose a free one.
    m_port = listener->serverPort();
    if (m_port != 0)
        setStandinServedAddress(baseAddress());
    return m_port != 0;
}

QString StandinServer::baseAddress() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

QUrl StandinServer::url(const QString& path) const {
    return QUrl(baseAddress() + path);
}

void StandinServer::installDefaultModules() {
    installStandinModules(*this);
}

void StandinServer::addModule(std::unique_ptr<StandinModule> module) {
    // The module registers its routes first and is then kept by the server. Moving the pointer
    // does not move the module itself, so handlers that captured its address stay valid while
    // m_modules holds it.
    module->install(*this);
    m_modules.push_back(std::move(module));
}

// Registers a handler, or replaces the one already there. Paths compare without regard to case but
// methods exactly, so "/Sms" and "/sms" are one route, while "GET" and "*" on one path are two.
void StandinServer::route(const QString& method, const QString& path, Handler handler) {
    for (Route& existing : m_routes) {
        if (existing.method == method && existing.path.compare(path, Qt::CaseInsensitive) == 0) {
            existing.handler = std::move(handler);
            return;
        }
    }
    m_routes.append({method, path, std::move(handler)});
}

void StandinServer::injectFault(const QString& path, const StandinFault& fault) {
    // Order counts: takeFault() uses the first entry that applies, so an earlier fault without a
    // limit hides a later one of the same reach.
    m_faults.append({path, fault});
}

void StandinServer::clearFaults() {
    m_faults.clear();
}

qint64 StandinServer::recordedWeight(const StandinRequest& request) {
    // Everything the record keeps counts, not the body alone: a long path, query or header
    // weighs as much as a body of the same size.
    qint64 bytes = request.body.size() + request.method.size() + request.path.toUtf8().size() +
                   request.query.toString(QUrl::FullyEncoded).size();
    for (const auto& [name, value] : request.headers)
        bytes += name.size() + value.size();
    return bytes;
}

void StandinServer::record(const StandinRequest& request) {
    StandinRequest recorded = request;
    // Only the recorded copy is cut; the handler still gets the whole body, and bodySize keeps the
    // full length. The cut comes before weighing, so the weight is that of what is really kept.
    if (recorded.body.size() > m_requests.maxBytes())
        recorded.body = recorded.body.left(m_requests.maxBytes());
    const qint64 bytes = recordedWeight(recorded);
    m_requests.append(std::move(recorded), bytes);
}

void StandinServer::addAnswerFaultRenderer(AnswerFaultRenderer renderer) {
    m_answerFaultRenderers.append(std::move(renderer));
}

void StandinServer::clearRequests() {
    m_requests.clear();
    // The next request is numbered 1 again.
    m_answeredRoundTrip = 0;
}

// Takes the highest number still in the record, not the count of requests. If a second request
// arrives while the first is delayed, both are 1; a third after the second's answer is 2, so three
// requests make two round trips.
int StandinServer::roundTrips() const {
    int most = 0;
    for (const StandinRequest& request : m_requests.entries())
        most = std::max(most, request.roundTrip);
    return most;
}

// Answers can finish out of order. A delayed request numbered 1 that ends after number 2 must not
// pull the counter back, hence the maximum.
void StandinServer::answered(int roundTrip) {
    m_answeredRoundTrip = std::max(m_answeredRoundTrip, roundTrip);
}

// Takes an exact path or a pattern ending in a star, and returns copies, oldest first. Requests
// the bounded record has already dropped are not found.
QList<StandinRequest> StandinServer::requestsTo(const QString& path) const {
    QList<StandinRequest> matching;
    for (const StandinRequest& request : m_requests.entries())
        if (pathMatches(path, request.path))
            matching.append(request);
    return matching;
}

QJsonValue StandinServer::data(const QString& name) const {
    // A value given to setData() is found here before the file is looked at, and a file once read
    // is not read again, so later edits on disk do not show.
    auto it = m_data.constFind(name);
    if (it != m_data.cend())
        return it.value();
    QFile file(QDir(m_dataDir).filePath(name + QStringLiteral(".json")));
    QJsonValue value;
    if (file.open(QIODevice::ReadOnly)) {
        QJsonParseError error{};
        const QByteArray text = file.readAll();
        // The services' answers travel typed, so their numbers keep the type their text
        // gives; the other files are read by the stand-in itself.
        if (name.startsWith(QLatin1String("services/")) || name == QLatin1String("world")) {
            value = standinJsonParse(text, &error);
        } else {
            const QJsonDocument document = QJsonDocument::fromJson(text, &error);
            value =
                document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
        }
        // A file that does not parse counts as null, with a warning, rather than as whatever the
        // parser returned.
        if (error.error != QJsonParseError::NoError) {
            value = QJsonValue();
            qWarning("stand-in: %s.json: %s", qPrintable(name), qPrintable(error.errorString()));
        }
    }
    // A missing or broken file is cached as null too, so it is tried and warned about only once.
    m_data.insert(name, value);
    return value;
}

void StandinServer::setData(const QString& name, const QJsonValue& value) {
    m_data.insert(name, value);
}

// Points the settings at this server. The base address holds the port found by start(), so call
// this only once the server is listening.
void StandinServer::configure(DeploymentSettings& settings) const {
    const QString base = baseAddress();
    settings.setText(DeploymentSettings::WebAddress, base);
    settings.setText(DeploymentSettings::SecureWebAddress, base);
    settings.setText(DeploymentSettings::WebsiteServiceAddress, base + StandinPaths::Website);
    settings.setText(DeploymentSettings::ClientEducationAddress, base + StandinPaths::Partner);
    settings.setText(DeploymentSettings::ClientEducationDomain,
                     QStringLiteral("education.example.test"));
    settings.setText(DeploymentSettings::ReviewServiceEndpoint,
                     base + StandinPaths::Website + QStringLiteral("/gateway.aspx"));
    settings.setText(DeploymentSettings::HelpAddress, base + QStringLiteral("/help/index.html"));
    settings.setText(DeploymentSettings::ReputationHelpAddress, base);
    settings.setText(DeploymentSettings::AvatarAddress, base + StandinPaths::Avatar);
    settings.setText(DeploymentSettings::SmsRestBaseAddress, base + StandinPaths::Sms);
    settings.setText("network/makerWebAddress", base + QStringLiteral("/maker"));
    settings.setText("support/phone", QStringLiteral("+1 555 010 0100"));
    settings.setText("support/email", QStringLiteral("support@example.test"));
    settings.setText(DeploymentSettings::LoginServiceNamespace,
                     StandinPaths::LoginServiceNamespace);
    settings.setText(DeploymentSettings::AnalyteListAddress,
                     base + CalculatorsModule::listPath(QStringLiteral("bloodChemDrugs")));
    settings.setText(DeploymentSettings::ChocolateListAddress,
                     base + CalculatorsModule::listPath(QStringLiteral("chocolates")));
    settings.setText(DeploymentSettings::EmergencyDrugListAddress,
                     base + CalculatorsModule::listPath(QStringLiteral("emergencyDrugs")));
    settings.setText(DeploymentSettings::DogConditionListAddress,
                     base + CalculatorsModule::listPath(QStringLiteral("conditionsDog")));
    settings.setText(DeploymentSettings::CatConditionListAddress,
                     base + CalculatorsModule::listPath(QStringLiteral("conditionsCat")));
    // Sample values of the stand-in's own deployment; a real one supplies its own.
    settings.setText(DeploymentSettings::SuperUserIds, QStringLiteral("900001,900002"));
    settings.setText(DeploymentSettings::SmsAccountSid, SmsProviderModule::AccountSid);
    settings.setText(DeploymentSettings::SmsAuthToken, SmsProviderModule::AuthToken);
    settings.setText(DeploymentSettings::SmsDefaultNumber, QStringLiteral("+15550000000"));
    settings.setText(DeploymentSettings::CipherKeyText, QStringLiteral("c3RhbmRpbi1kZW1vLWtleQ=="));
}

bool StandinServer::writeDeploymentFile(const QString& path) const {
    // These are the keys configure() sets. A key added there must be added here as well, or it
    // will not reach the file.
    const char* keys[] = {DeploymentSettings::WebAddress,
                          DeploymentSettings::SecureWebAddress,
                          DeploymentSettings::WebsiteServiceAddress,
                          DeploymentSettings::ClientEducationAddress,
                          DeploymentSettings::ClientEducationDomain,
                          DeploymentSettings::ReviewServiceEndpoint,
                          DeploymentSettings::HelpAddress,
                          DeploymentSettings::ReputationHelpAddress,
                          DeploymentSettings::AvatarAddress,
                          DeploymentSettings::SmsRestBaseAddress,
                          DeploymentSettings::SuperUserIds,
                          DeploymentSettings::SmsAccountSid,
                          DeploymentSettings::SmsAuthToken,
                          DeploymentSettings::SmsDefaultNumber,
                          DeploymentSettings::CipherKeyText,
                          "network/makerWebAddress",
                          "support/phone",
                          "support/email",
                          DeploymentSettings::LoginServiceNamespace,
                          DeploymentSettings::AnalyteListAddress,
                          DeploymentSettings::ChocolateListAddress,
                          DeploymentSettings::EmergencyDrugListAddress,
                          DeploymentSettings::DogConditionListAddress,
                          DeploymentSettings::CatConditionListAddress};
    DeploymentSettings& scratch = DeploymentSettings::instance();
    // The values are gathered in the shared settings object, so its source path is noted first and
    // that file is loaded again below. Without a source path there is nothing to reload, and the
    // values set here stay.
    const QString previousPath = scratch.sourcePath();
    configure(scratch);
    // QSettings merges into an existing file, so an old one is removed to keep its other keys out.
    QFile::remove(path);
    QSettings file(path, QSettings::IniFormat);
    for (const char* key : keys)
        file.setValue(QString::fromLatin1(key), scratch.text(key));
    // Forces the write now: the permissions below need a file on disk, and the status returned at
    // the end must cover the write.
    file.sync();
    if (!previousPath.isEmpty())
        scratch.loadFile(previousPath);
    // The file carries an account token and a key text, so only its owner may read or write it.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return file.status() == QSettings::NoError;
}

bool StandinServer::pathMatches(const QString& pattern, const QString& path) {
    if (pattern == QLatin1String("*"))
        return true;
    if (pattern.endsWith(QLatin1Char('*')))
        return path.startsWith(pattern.chopped(1), Qt::CaseInsensitive);
    return path.compare(pattern, Qt::CaseInsensitive) == 0;
}

const StandinServer::Route* StandinServer::findRoute(const StandinRequest& request) const {
    const Route* best = nullptr;
    for (const Route& route : m_routes) {
        if (route.method != QLatin1String("*") && route.method != request.method)
            continue;
        if (!pathMatches(route.path, request.path))
            continue;
        // An exact path beats a prefix; a longer prefix beats a shorter one.
        if (!best ||
            (!route.path.endsWith(QLatin1Char('*')) && best->path.endsWith(QLatin1Char('*'))) ||
            (route.path.endsWith(QLatin1Char('*')) == best->path.endsWith(QLatin1Char('*')) &&
             route.path.size() > best->path.size()))
            best = &route;
    }
    return best;
}

std::optional<StandinReply> StandinServer::renderAnswerFault(const StandinFault& fault,
                                                             const StandinRequest& request,
                                                             const StandinReply& reply) const {
    // Renderers are asked in the order they were added, and the first that returns a reply wins.
    // No reply from any of them means the fault does not apply to this request.
    for (const AnswerFaultRenderer& render : m_answerFaultRenderers)
        if (std::optional<StandinReply> faulted = render(fault, request, reply))
            return faulted;
    return std::nullopt;
}

// Finds the first injected fault that applies, spends one use of it and returns it. Answer faults
// are already rendered into reply on return; for the other kinds the caller still has to act.
std::optional<StandinFault> StandinServer::takeFault(const StandinRequest& request,
                                                     StandinReply& reply) {
    for (qsizetype i = 0; i < m_faults.size(); ++i) {
        FaultEntry& entry = m_faults[i];
        if (!pathMatches(entry.path, request.path))
            continue;
        if (!entry.fault.bodyContains.isEmpty() && !request.body.contains(entry.fault.bodyContains))
            continue;
        if (entry.fault.isAnswerFault()) {
            std::optional<StandinReply> faulted = renderAnswerFault(entry.fault, request, reply);
            // Passed over before the counting below, so a request the fault does not apply to uses
            // up none of its times.
            if (!faulted)
                continue;
            reply = *faulted;
        }
        ++m_faultedRequests;
        // Copied first, because entry refers into the list and is gone after removeAt().
        const StandinFault fault = entry.fault;
        // Only positive limits count down: 2 becomes 1, then 0, and the entry is removed after its
        // second hit. With the default of -1 it stays until clearFaults().
        if (entry.fault.times > 0 && --entry.fault.times == 0)
            m_faults.removeAt(i);
        return fault;
    }
    return std::nullopt;
}

bool StandinServer::handleRequest(const QHttpServerRequest& httpRequest, QTcpSocket* socket) {
    StandinRequest request;
    request.method = methodName(httpRequest.method());
    request.path = httpRequest.url().path();
    request.query = httpRequest.query();
    request.headers = httpRequest.headers();
    request.body = httpRequest.body();
    request.bodySize = request.body.size();
    // Fixed on arrival, from the answers finished so far; a request that comes in during another's
    // delay may therefore get the same number.
    request.roundTrip = m_answeredRoundTrip + 1;
    // Recorded before the handler and the faults run, so requests that end in a 404 or a dropped
    // connection are in the record too.
    record(request);
    // A client that asks for it gets its connection closed after the answer.
    if (request.header("Connection").trimmed().compare("close", Qt::CaseInsensitive) == 0)
        socket->setProperty(kCloseAfterAnswer, true);
    const int roundTrip = request.roundTrip;

    const Route* route = findRoute(request);
    // The handler runs before a fault is looked for, so its effects stand even when the client
    // never gets the answer. Faults can hit paths without a route as well.
    StandinReply reply = route ? route->handler(request) : StandinReply::notFound();

    const std::optional<StandinFault> fault = takeFault(request, reply);
    if (!fault) {
        writeReply(socket, reply);
        answered(roundTrip);
        return true;
    }
    switch (fault->kind) {
    case StandinFault::Kind::HttpStatus:
        // Status, body and content type are replaced, but extra headers set by the handler still
        // go out.
        reply.status = fault->status;
        reply.body = "Injected failure";
        reply.contentType = "text/plain";
        writeReply(socket, reply);
        break;
    case StandinFault::Kind::Garbage:
        // Only the body changes; the handler's status and content type stay, so the client meets
        // the damage when it reads the content.
        reply.body = fault->garbage;
        writeReply(socket, reply);
        break;
    case StandinFault::Kind::AmfFault:
    case StandinFault::Kind::NotSuccess:
        writeReply(socket, reply); // rendered by takeFault
        break;
    case StandinFault::Kind::Drop:
        // Closes at once without sending anything, so the client sees a lost connection instead of
        // an HTTP error.
        socket->abort();
        break;
    case StandinFault::Kind::Delay: {
        // The client may leave during the wait and the socket be deleted; the guarded pointer then
        // turns null and the write is skipped.
        QPointer<QTcpSocket> target(socket);
        // The reply is captured by copy since the local one is gone when the timer fires. With the
        // server as context, the timer does nothing once the server is destroyed.
        QTimer::singleShot(fault->delayMs, this, [this, target, reply, roundTrip] {
            if (target)
                writeReply(target, reply);
            answered(roundTrip);
        });
        // Leaves before the shared answered() call below, because this round trip counts as
        // finished only when the timer has fired.
        return true;
    }
    }
    answered(roundTrip);
    return true;
}

void StandinServer::missingHandler(const QHttpServerRequest&, QTcpSocket* socket) {
    writeReply(socket, StandinReply::notFound());
}

void StandinServer::writeReply(QTcpSocket* socket, const StandinReply& reply) {
    // After a delay the client may have hung up, so a closed or closing socket is left alone.
    if (!socket || socket->state() != QAbstractSocket::ConnectedState)
        return;
    // Resets the guard's byte counts; otherwise the requests on a kept-open connection would add
    // up until the guard refused one.
    if (StandinRequestGuard* guard = StandinRequestGuard::of(socket))
        guard->answered();
    const bool close = socket->property(kCloseAfterAnswer).toBool();
    QByteArray head =
        "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonPhrase(reply.status) + "\r\n";
    head += "Content-Type: " + reply.contentType + "\r\n";
    // On a connection that stays open this length is how the client finds the end of the body, so
    // it must be the exact size in bytes.
    head += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    for (const auto& header : reply.headers)
        head += header.first + ": " + header.second + "\r\n";
    if (close)
        head += "Connection: close\r\n";
    head += "\r\n";
    socket->write(head + reply.body);
    // Unlike abort(), this waits until the bytes just written have been sent before it closes.
    if (close)
        socket->disconnectFromHost();
}
