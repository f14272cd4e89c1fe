/*
 * Stands between an HTTP client and a real server and spoils the replies in a chosen way, or
 * passes them on. Each accepted socket gets a Connection, which collects one request, asks modeFor
 * how to treat it, forwards it and gathers the whole reply before answer writes the result. The
 * mode is fixed once the request is complete, so a later setMode affects only requests still to be
 * completed. Inflated bodies are not written in one go: feed adds more whenever the client socket
 * reports written bytes.
 */
#include "HostileProxy.h"

#include <QList>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

namespace {
constexpr qint64 kChunk = 1024 * 1024;
// feed stops adding once this much is waiting to be sent. It checks before writing a piece of
// kChunk, so the queue can reach almost 9 MiB, however large the inflated body is.
constexpr qint64 kWriteAhead = 8 * 1024 * 1024;

struct Message {
    QByteArray head; // the start line and the headers, without the blank line
    QByteArray body;
};

// The value of a header in a head, or empty.
QByteArray headerValue(const QByteArray& head, const QByteArray& name) {
    const QList<QByteArray> lines = head.split('\n');
    // Starts after the start line, whose address may contain a colon of its own. Splitting at the
    // line feed leaves a carriage return behind, which trimmed removes. The first matching header
    // wins.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(colon + 1).trimmed();
    }
    return {};
}

// The head with the named headers dropped and the given ones added.
QByteArray withHeaders(const QByteArray& head, const QList<QByteArray>& drop,
                       const QList<QPair<QByteArray, QByteArray>>& add) {
    const QList<QByteArray> lines = head.split('\n');
    QByteArray out = lines.value(0).trimmed() + "\r\n";
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        if (line.isEmpty())
            continue;
        const QByteArray name = line.left(line.indexOf(':')).trimmed();
        bool dropped = false;
        // Header names do not depend on case. A header that is to be replaced must be in both
        // lists, or the result would carry the old and the new one.
        for (const QByteArray& d : drop)
            dropped = dropped || name.compare(d, Qt::CaseInsensitive) == 0;
        if (!dropped)
            out += line + "\r\n";
    }
    for (const auto& header : add)
        out += header.first + ": " + header.second + "\r\n";
    // Ends after the last header line, so callers add one more line break for the blank line
    // before the body.
    return out;
}

// A chunked body decoded; false while it is not complete.
bool dechunk(const QByteArray& data, QByteArray* body) {
    // Starts from the beginning on each call. For "5\r\nhello\r\n0\r\n\r\n" the first size line
    // gives 5 and moves pos to 3, "hello" is taken and pos becomes 10, and the size 0 there ends
    // the body. The output is written only at that point, so a false result leaves it untouched.
    QByteArray out;
    qsizetype pos = 0;
    for (;;) {
        const qsizetype lineEnd = data.indexOf("\r\n", pos);
        if (lineEnd < 0)
            return false;
        bool ok = false;
        // The size is hexadecimal, and anything after a semicolon is an extension and ignored. An
        // unreadable size gives false, just like missing data.
        const qsizetype size =
            data.mid(pos, lineEnd - pos).split(';').first().trimmed().toLongLong(&ok, 16);
        if (!ok)
            return false;
        pos = lineEnd + 2;
        if (size == 0) {
            *body = out;
            return true;
        }
        // The two extra bytes are the line break that follows the data of each chunk.
        if (data.size() < pos + size + 2)
            return false;
        out += data.mid(pos, size);
        pos += size + 2;
    }
}
} // namespace

// One client connection: reads one request, forwards it, and answers in the proxy's mode.
class HostileProxy::Connection : public QObject {
public:
    Connection(HostileProxy* proxy, QTcpSocket* client)
        : QObject(proxy)
        , m_proxy(proxy)
        , m_client(client) {
        // The server hands out sockets as its own children. Taking this one over ties it to the
        // connection, which deletes itself once the client is gone and takes the upstream socket
        // and any timer along.
        client->setParent(this);
        connect(client, &QTcpSocket::readyRead, this, &Connection::onRequestData);
        connect(client, &QTcpSocket::disconnected, this, &QObject::deleteLater);
        // Connected in every mode, but feed returns at once unless an inflated body is under way.
        connect(client, &QTcpSocket::bytesWritten, this, &Connection::feed);
    }

private:
    void onRequestData() {
        // One connection serves one request. Later bytes are read and dropped so that they do not
        // pile up in the socket.
        if (m_requestDone) {
            m_client->readAll();
            return;
        }
        m_request += m_client->readAll();
        const qsizetype end = m_request.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QByteArray head = m_request.left(end);
        // The request may arrive in pieces, so this runs again until all of it is there. A missing
        // Content-Length counts as 0. With the blank line at 50 and a length of 10, 64 bytes are
        // needed.
        const qint64 length = headerValue(head, "Content-Length").toLongLong();
        if (m_request.size() < end + 4 + length)
            return;
        m_requestDone = true;
        // Recorded before the mode is applied, so held requests are listed too.
        m_proxy->m_requestHeads.append(head);
        const QByteArray path = head.split(' ').value(1);
        // Asked just once per request, because modeFor also counts the hits.
        m_mode = m_proxy->modeFor(path);
        if (m_mode == Mode::Hold)
            return; // read, and never answered
        const QByteArray body = m_request.mid(end + 4, length);
        // Asking the server to close after its reply gives a definite end to replies that have
        // neither a length nor chunks.
        const QByteArray forwarded =
            withHeaders(head, {"Connection", "Keep-Alive"}, {{"Connection", "close"}}) + "\r\n" +
            body;
        m_upstream = new QTcpSocket(this);
        connect(m_upstream, &QTcpSocket::connected, this,
                [this, forwarded] { m_upstream->write(forwarded); });
        connect(m_upstream, &QTcpSocket::readyRead, this, [this] { onResponseData(false); });
        connect(m_upstream, &QTcpSocket::disconnected, this, [this] { onResponseData(true); });
        // A failed connection attempt never emits disconnected, so it is treated here as a closed
        // reply, which closes the client's connection as well.
        connect(m_upstream, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError) {
            if (!m_answered && m_upstream->state() != QAbstractSocket::ConnectedState)
                onResponseData(true);
        });
        // The upstream address must name its port, since QUrl::port gives -1 when there is none.
        m_upstream->connectToHost(m_proxy->m_upstream.host(), quint16(m_proxy->m_upstream.port()));
    }

    void onResponseData(bool closed = false) {
        if (m_answered)
            return;
        if (m_upstream)
            m_response += m_upstream->readAll();
        const qsizetype end = m_response.indexOf("\r\n\r\n");
        if (end < 0) {
            // The server closed before a complete head arrived, so the client sees a closed
            // connection without any reply.
            if (closed)
                m_client->disconnectFromHost();
            return;
        }
        Message message{m_response.left(end), {}};
        const QByteArray rest = m_response.mid(end + 4);
        const QByteArray lengthText = headerValue(message.head, "Content-Length");
        // Chunked encoding is tested first because it takes precedence over Content-Length. With
        // neither, only the closing of the connection marks the end of the body.
        if (headerValue(message.head, "Transfer-Encoding").toLower().contains("chunked")) {
            if (!dechunk(rest, &message.body)) {
                if (closed)
                    m_client->disconnectFromHost();
                return;
            }
        } else if (!lengthText.isEmpty()) {
            // A reply cut short by the server is still passed on: with 100 bytes announced and 60
            // received at the close, the body is those 60.
            if (rest.size() < lengthText.toLongLong() && !closed)
                return;
            message.body = rest.left(lengthText.toLongLong());
        } else if (!closed) {
            return; // ends with the connection
        } else {
            message.body = rest;
        }
        // Set before answering, so that the upstream's later disconnect does not lead to a second
        // answer.
        m_answered = true;
        answer(message);
    }

    void answer(Message message) {
        // Addresses of the server behind lead back through the proxy.
        const QByteArray upstream = m_proxy->m_upstream.authority().toUtf8();
        const QByteArray own = QByteArray("127.0.0.1:") + QByteArray::number(m_proxy->port());
        // The two addresses can differ in length, which changes the size of the body. The modes
        // that send it on therefore announce its size after this step.
        message.head.replace(upstream, own);
        message.body.replace(upstream, own);
        const QList<QByteArray> framing{"Content-Length", "Transfer-Encoding", "Connection",
                                        "Keep-Alive"};
        const QByteArray close = "close";
        switch (m_mode) {
        case Mode::Pass:
        case Mode::Corrupt:
            // Flipping bits changes every byte but not their number, so the announced length still
            // matches. For example, 0x41 becomes 0x1B.
            if (m_mode == Mode::Corrupt)
                for (char& byte : message.body)
                    byte = char(byte ^ 0x5A);
            m_client->write(
                withHeaders(message.head, framing,
                            {{"Content-Length", QByteArray::number(message.body.size())},
                             {"Connection", close}}) +
                "\r\n" + message.body);
            m_client->disconnectFromHost();
            break;
        case Mode::Truncate:
            // Announces the full length but sends half: for a body of 101 bytes the client is
            // promised 101 and gets 50 before the close.
            m_client->write(
                withHeaders(message.head, framing,
                            {{"Content-Length", QByteArray::number(message.body.size())},
                             {"Connection", close}}) +
                "\r\n" + message.body.left(message.body.size() / 2));
            m_client->disconnectFromHost();
            break;
        case Mode::Drip: {
            m_client->write(
                withHeaders(message.head, framing,
                            {{"Content-Length", QByteArray::number(message.body.size())},
                             {"Connection", close}}) +
                "\r\n");
            m_drip = message.body;
            auto* timer = new QTimer(this);
            // Sends one byte per tick and closes on the tick after the last one. With 10 bytes and
            // an interval of 100 ms, the last byte leaves after about 1000 ms and the close
            // follows at about 1100 ms.
            connect(timer, &QTimer::timeout, this, [this, timer] {
                if (m_dripped >= m_drip.size()) {
                    timer->stop();
                    m_client->disconnectFromHost();
                    return;
                }
                m_client->write(m_drip.mid(m_dripped++, 1));
            });
            timer->start(m_proxy->m_dripIntervalMs);
            break;
        }
        case Mode::Inflate:
        case Mode::InflateUnannounced: {
            QList<QPair<QByteArray, QByteArray>> headers{{"Connection", close}};
            // Only the announced variant tells the client the size in advance; in the other, the
            // end of the body is the end of the connection. Both keep the server's head but
            // replace its body with filler.
            if (m_mode == Mode::Inflate)
                headers.append({"Content-Length", QByteArray::number(m_proxy->m_inflateBytes)});
            m_client->write(withHeaders(message.head, framing, headers) + "\r\n");
            m_inflateLeft = m_proxy->m_inflateBytes;
            feed();
            break;
        }
        case Mode::InflateChunked:
            m_client->write(withHeaders(message.head, framing,
                                        {{"Transfer-Encoding", "chunked"}, {"Connection", close}}) +
                            "\r\n");
            m_inflateLeft = m_proxy->m_inflateBytes;
            // Must be set before feed runs, or the first piece would go out without its chunk
            // size.
            m_chunked = true;
            feed();
            break;
        case Mode::Redirect:
            m_client->write(
                "HTTP/1.1 302 Found\r\nLocation: " + m_proxy->m_redirectTarget.toEncoded() +
                "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            m_client->disconnectFromHost();
            break;
        case Mode::Replace:
        case Mode::DeflateBomb: {
            QList<QPair<QByteArray, QByteArray>> headers{{"Connection", close}};
            QByteArray body = m_proxy->m_replacementBody;
            if (m_mode == Mode::DeflateBomb) {
                // qCompress writes the length first, then a zlib stream: what "deflate" carries.
                body = qCompress(QByteArray(m_proxy->m_inflateBytes, '\0'), 9).mid(4);
                headers.append({QByteArray("Content-Encoding"), QByteArray("deflate")});
            }
            headers.append({QByteArray("Content-Length"), QByteArray::number(body.size())});
            // The server's own Content-Encoding is dropped too, as it described the body being
            // replaced. The length is that of the bytes actually sent, which for the compressed
            // body is the compressed size.
            m_client->write(withHeaders(message.head,
                                        framing + QList<QByteArray>{"Content-Encoding"}, headers) +
                            "\r\n" + body);
            m_client->disconnectFromHost();
            break;
        }
        // Not reached, since a held request returns before it is forwarded; the case completes the
        // switch.
        case Mode::Hold:
            break;
        }
    }

    // Keeps an inflated body flowing as fast as the client reads it, never far ahead.
    void feed() {
        // Also catches the bytesWritten signals that arrive after the last piece was queued, so
        // the closing chunk and the disconnect happen once.
        if (m_inflateLeft <= 0)
            return;
        static const QByteArray filler(kChunk, ' ');
        while (m_inflateLeft > 0 && m_client->bytesToWrite() < kWriteAhead &&
               m_client->state() == QAbstractSocket::ConnectedState) {
            const qint64 size = qMin(kChunk, m_inflateLeft);
            // A chunk starts with its size in hexadecimal: a full piece of 1048576 bytes is
            // announced as 100000.
            if (m_chunked)
                m_client->write(QByteArray::number(size, 16) + "\r\n");
            m_client->write(filler.constData(), size);
            if (m_chunked)
                m_client->write("\r\n");
            m_inflateLeft -= size;
        }
        // The queue is full or the client has gone. In the first case the next bytesWritten signal
        // continues from here.
        if (m_inflateLeft > 0)
            return;
        if (m_chunked)
            m_client->write("0\r\n\r\n");
        // Qt sends what is still queued before it closes the socket, so the end of the body is not
        // lost.
        m_client->disconnectFromHost();
    }

    HostileProxy* m_proxy;
    QTcpSocket* m_client;
    QTcpSocket* m_upstream = nullptr;
    QByteArray m_request;
    QByteArray m_response;
    bool m_requestDone = false;
    bool m_answered = false;
    Mode m_mode = Mode::Pass;
    QByteArray m_drip;
    qsizetype m_dripped = 0;
    qint64 m_inflateLeft = 0;
    bool m_chunked = false;
};

HostileProxy::HostileProxy(const QUrl& upstream, QObject* parent)
    : QObject(parent)
    , m_upstream(upstream) {
    // One signal may stand for several waiting clients, so the loop takes them all. The proxy is
    // the parent of each Connection, so no pointer is kept here.
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* client = m_server.nextPendingConnection())
            new Connection(this, client);
    });
}

HostileProxy::~HostileProxy() = default;

// A finished connection still counts until the event loop has carried out its deleteLater, so
// callers should let events run before they expect zero.
int HostileProxy::openConnections() const {
    return int(findChildren<Connection*>(Qt::FindDirectChildrenOnly).size());
}

bool HostileProxy::start() {
    // Port 0 lets the system pick a free port, so baseAddress is useful only after a successful
    // start.
    return m_server.listen(QHostAddress::LocalHost, 0);
}

QString HostileProxy::baseAddress() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort());
}

void HostileProxy::setMode(Mode mode, const QString& pathContains) {
    m_mode = mode;
    m_pathContains = pathContains;
}

// Counts a hit only when a mode other than Pass applies to the path. The comparison ignores case
// and includes the query, so "chat" matches "/Chat/list?x=1".
HostileProxy::Mode HostileProxy::modeFor(const QByteArray& path) {
    if (m_mode == Mode::Pass ||
        !QString::fromUtf8(path).contains(m_pathContains, Qt::CaseInsensitive))
        return Mode::Pass;
    ++m_hits;
    return m_mode;
}
