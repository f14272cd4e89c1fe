/*
 * Runs one exchange at a time on the shared manager and turns the reply's signals into a single
 * result. get and post clear the old state, build the request and pass the reply to start, which
 * connects the signals and arms the deadline. Body bytes gather in m_body as they arrive. An
 * answer past the cap, a refused redirect, a timeout and a caller's abort each set a flag before
 * aborting the reply. These endings and the normal one meet in onFinished, which picks the message
 * and then emits finished().
 */
#include "platform/net/HttpRequest.h"

#include <QNetworkReply>
#include <QTimer>
#include <QUrlQuery>

#include "platform/net/NetworkAccess.h"
#include "platform/net/SendOnceBody.h"

namespace {
void applyHeaders(QNetworkRequest& request, const HttpRequest::Headers& headers) {
    for (const auto& header : headers)
        request.setRawHeader(header.first, header.second);
}

// A compressed answer that Qt refused to unpack (its size past the safety threshold).
bool isCompressed(QNetworkReply* reply) {
    const QByteArray encoding = reply->rawHeader("Content-Encoding").trimmed().toLower();
    return !encoding.isEmpty() && encoding != "identity";
}

// The order of the tests matters: a failed secure set-up comes first, then a post with an unknown
// outcome, then Qt's error kind, and the HTTP status after that.
QString describeError(QNetworkReply* reply, int status, const HttpRequest::Progress& progress) {
    const QNetworkReply::NetworkError error = reply->error();
    const bool secure = reply->url().scheme() == QLatin1String("https");
    const bool lost =
        error == QNetworkReply::RemoteHostClosedError || error == QNetworkReply::ContentReSendError;
    // An https address that never got a secure connection: nothing was sent.
    if (secure && !progress.encrypted &&
        (lost || error == QNetworkReply::SslHandshakeFailedError ||
         error == QNetworkReply::UnknownNetworkError || error == QNetworkReply::ProtocolFailure))
        return QStringLiteral("The secure connection could not be established.");
    // A post that lost its connection after it was sent may have been carried out: it is not
    // sent again.
    const bool posted = reply->operation() == QNetworkAccessManager::PostOperation;
    if (posted && lost && progress.requestSent)
        return HttpRequest::resultUnknownMessage();
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
        return QStringLiteral("The server refused the connection.");
    case QNetworkReply::HostNotFoundError:
        return QStringLiteral("The server could not be found.");
    // onFinished tests its own flags first, so a cancel that gets here was not started by this
    // class.
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError:
        return QStringLiteral("The server did not answer in time.");
    case QNetworkReply::RemoteHostClosedError:
        return QStringLiteral("The server closed the connection.");
    case QNetworkReply::SslHandshakeFailedError:
        return QStringLiteral("The secure connection could not be established.");
    case QNetworkReply::ProtocolUnknownError:
    case QNetworkReply::InsecureRedirectError:
    case QNetworkReply::TooManyRedirectsError:
        // These errors serve two cases: with a 3xx status a redirect was turned down, otherwise
        // the address itself could not be used.
        if (status >= 300 && status < 400)
            return HttpRequest::redirectRefusedMessage();
        return QStringLiteral("The address is not a web address.");
    default:
        break;
    }
    // Errors that Qt derives from a status, such as 404, fall through the switch to here, so the
    // message carries the number.
    if (status >= 400)
        return QStringLiteral("The server answered with HTTP status %1.").arg(status);
    if (error == QNetworkReply::UnknownContentError && isCompressed(reply))
        return QStringLiteral("The server's compressed answer unpacks to more than is allowed.");
    if (error == QNetworkReply::UnknownContentError || error == QNetworkReply::ProtocolFailure)
        return QStringLiteral("The server's answer is not valid HTTP.");
    // Qt's own text can carry the whole address, and with it a login token: name the kind only.
    return QStringLiteral("The request failed (network error %1).").arg(int(error));
}
} // namespace

HttpRequest::HttpRequest(QObject* parent)
    : QObject(parent)
    , m_maxAnswerBytes(NetworkAccess::DefaultMaxAnswerBytes) {}

// Picks the largest unit that divides the limit evenly: 33554432 gives 32 MB, 524288 gives 512 KB,
// and 1536 stays 1536 bytes.
QString HttpRequest::tooLargeMessage(qint64 limit) {
    constexpr qint64 kKilo = 1024, kMega = kKilo * kKilo;
    const QString size = limit % kMega == 0   ? QStringLiteral("%1 MB").arg(limit / kMega)
                         : limit % kKilo == 0 ? QStringLiteral("%1 KB").arg(limit / kKilo)
                                              : QStringLiteral("%1 bytes").arg(limit);
    return QStringLiteral("The server's answer is larger than %1.").arg(size);
}

QString HttpRequest::resultUnknownMessage() {
    return QStringLiteral("The connection was lost before the server answered, so the result "
                          "is unknown. Check it before trying again.");
}

QString HttpRequest::redirectRefusedMessage() {
    return QStringLiteral("The server redirected the request to another address, which is "
                          "not followed.");
}

HttpRequest::~HttpRequest() {
    if (m_reply) {
        // abort() emits finished synchronously; without the disconnect, onFinished would run and
        // signal listeners during destruction.
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
}

// Starting a new exchange drops a running one without a finished() for it. The size cap and the
// timer object are kept for the next exchange.
void HttpRequest::reset() {
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
        m_reply = nullptr;
    }
    if (m_deadline)
        m_deadline->stop();
    m_succeeded = false;
    m_aborted = false;
    m_timedOut = false;
    m_tooLarge = false;
    m_redirectRefused = false;
    m_progress = {};
    m_status = 0;
    m_body.clear();
    m_finalUrl.clear();
    m_error.clear();
    m_responseHeaders.clear();
}

void HttpRequest::get(const QUrl& url, const Headers& headers) {
    reset();
    QNetworkRequest request = NetworkAccess::request(url);
    applyHeaders(request, headers);
    start(NetworkAccess::manager()->get(request));
}

// Keeps the order of the fields and any duplicates. A space becomes %20, not a plus sign: the pair
// "a b" and "1&2" gives a%20b=1%262. Even an empty field adds "=", so the separator test still
// works after it.
QByteArray HttpRequest::encodeForm(const FormFields& fields) {
    QByteArray body;
    for (const auto& field : fields) {
        if (!body.isEmpty())
            body += '&';
        body += QUrl::toPercentEncoding(field.first) + '=' + QUrl::toPercentEncoding(field.second);
    }
    return body;
}

void HttpRequest::postForm(const QUrl& url, const FormFields& fields, const Headers& headers) {
    post(url, encodeForm(fields), "application/x-www-form-urlencoded", headers);
}

void HttpRequest::post(const QUrl& url, const QByteArray& body, const QByteArray& contentType,
                       const Headers& headers) {
    reset();
    QNetworkRequest request = NetworkAccess::request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    // The caller's headers can replace the content type set above, but not the length, which is
    // set after them.
    applyHeaders(request, headers);
    // Streamed from a body that reads once, so Qt cannot send the post a second time.
    request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
    // Otherwise Qt may buffer the upload and could replay it from there; without buffering it
    // needs the length in advance.
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    auto* once = new SendOnceBody(body);
    QNetworkReply* reply = NetworkAccess::manager()->post(request, once);
    // The body must outlive the upload, so the reply owns it and deletes it.
    once->setParent(reply);
    start(reply);
}

void HttpRequest::start(QNetworkReply* reply) {
    m_reply = reply;
    m_finalUrl = reply->url();
    connect(reply, &QNetworkReply::finished, this, &HttpRequest::onFinished);
    // Read as it arrives, so that the cap holds while the answer comes in.
    connect(reply, &QNetworkReply::metaDataChanged, this, [this] {
        if (!m_reply)
            return;
        const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > m_maxAnswerBytes)
            refuseTooLarge();
    });
    connect(reply, &QNetworkReply::readyRead, this, &HttpRequest::onData);
    connect(reply, &QNetworkReply::encrypted, this, [this] { m_progress.encrypted = true; });
    connect(reply, &QNetworkReply::requestSent, this, [this] { m_progress.requestSent = true; });
    connect(reply, &QNetworkReply::redirected, this, [this](const QUrl& target) {
        if (!m_reply)
            return;
        // The reply names the target already: the check is against the address it left.
        if (NetworkAccess::mayRedirect(m_finalUrl, target)) {
            m_finalUrl = target;
            // The next hop starts afresh: a secure first hop must not hide a failed handshake at
            // the second.
            m_progress = {};
            Q_EMIT m_reply->redirectAllowed();
            return;
        }
        m_redirectRefused = true;
        m_reply->abort(); // emits finished synchronously
    });
    // The whole exchange has one deadline: Qt's own timeout starts again with every byte,
    // so a server that drips its answer would hold the call for ever.
    if (!m_deadline) {
        m_deadline = new QTimer(this);
        m_deadline->setSingleShot(true);
        connect(m_deadline, &QTimer::timeout, this, [this] {
            if (!m_reply)
                return;
            m_timedOut = true;
            m_reply->abort(); // emits finished synchronously
        });
    }
    // Armed once for each exchange, so redirects and the reading of the body share the same time.
    m_deadline->start(NetworkAccess::requestTimeoutMs());
}

void HttpRequest::onData() {
    if (!m_reply)
        return;
    const QByteArray data = m_reply->readAll();
    // Reaching the cap exactly is allowed: with a cap of 100 bytes and 90 held, 10 more pass and
    // 11 end the exchange.
    if (m_body.size() + data.size() > m_maxAnswerBytes)
        return refuseTooLarge();
    // Room for the whole answer at once: growing step by step would copy it, and hold the
    // old and the new buffer together. The room past what arrives stays untouched memory.
    if (m_body.isEmpty() && !data.isEmpty())
        m_body.reserve(qsizetype(qMin(m_maxAnswerBytes + 1, announcedLength() + 1)));
    m_body += data;
}

// A compressed answer announces its packed size, while readAll gives unpacked bytes, so that
// length cannot size the buffer. Needs a live m_reply.
qint64 HttpRequest::announcedLength() const {
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    return length.isValid() && !m_reply->rawHeader("Content-Encoding").size() ? length.toLongLong()
                                                                              : m_maxAnswerBytes;
}

// The flag must be set before abort(), because onFinished runs inside that call and reads it.
// Afterwards m_reply no longer names this reply, so callers return at once.
void HttpRequest::refuseTooLarge() {
    m_tooLarge = true;
    m_body = QByteArray();
    m_reply->abort(); // emits finished synchronously
}

// Does nothing, and emits nothing, when no exchange is running; otherwise finished() comes before
// this returns.
void HttpRequest::abort() {
    if (!m_reply)
        return;
    m_aborted = true;
    m_reply->abort(); // emits finished synchronously
}

// Gives the first match only. The headers are stored in onFinished, so a running exchange yields
// an empty value, as an absent header does.
QByteArray HttpRequest::responseHeader(const QByteArray& name) const {
    for (const auto& header : m_responseHeaders)
        if (header.first.compare(name, Qt::CaseInsensitive) == 0)
            return header.second;
    return {};
}

void HttpRequest::onFinished() {
    QNetworkReply* reply = m_reply;
    if (!reply)
        return;
    // Cleared before the signal goes out, so listeners see isRunning() as false and may start the
    // next exchange.
    m_reply = nullptr;
    m_deadline->stop();
    m_status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    m_finalUrl = reply->url();
    m_responseHeaders = reply->rawHeaderPairs();
    if (reply->isOpen() && !m_tooLarge)
        m_body += reply->readAll();
    if (!m_tooLarge && m_body.size() > m_maxAnswerBytes) {
        m_tooLarge = true;
        m_body = QByteArray();
    }
    // The flags come before the reply's error, since an abort leaves an error there too and would
    // hide the real reason. A failure by HTTP status keeps its body and headers readable.
    if (m_tooLarge) {
        m_error = tooLargeMessage(m_maxAnswerBytes);
    } else if (m_redirectRefused) {
        m_error = redirectRefusedMessage();
    } else if (m_timedOut) {
        m_error = QStringLiteral("The server did not answer in time.");
    } else if (m_aborted) {
        m_error = QStringLiteral("The request was cancelled.");
    } else if (reply->error() != QNetworkReply::NoError || m_status >= 400) {
        m_error = describeError(reply, m_status, m_progress);
    } else {
        m_succeeded = true;
    }
    // Deletion waits for the event loop, as this runs inside the reply's own signal.
    reply->deleteLater();
    Q_EMIT finished();
}
