#include "StandinRequestGuard.h"

#include <QTcpSocket>
#include <QTimer>

namespace {
constexpr int kLingerMs = 300;
}

StandinRequestGuard::StandinRequestGuard(QTcpSocket* socket, qint64 maxBodyBytes)
    : QObject(socket)
    , m_socket(socket)
    , m_maxBodyBytes(maxBodyBytes) {
    // Connected before the HTTP server's own handler, so it sees the bytes first.
    connect(socket, &QTcpSocket::readyRead, this, &StandinRequestGuard::onData);
}

StandinRequestGuard* StandinRequestGuard::of(QTcpSocket* socket) {
    return socket ? socket->findChild<StandinRequestGuard*>(QString(), Qt::FindDirectChildrenOnly)
                  : nullptr;
}

void StandinRequestGuard::answered() {
    m_read = 0;
    m_head.clear();
    m_headDone = false;
}

void StandinRequestGuard::onData() {
    if (m_refused) {
        m_socket->readAll(); // nothing more reaches the parser
        return;
    }
    // The parser takes every byte on each signal, so what is there now is new.
    const qint64 available = m_socket->bytesAvailable();
    m_read += available;
    if (!m_headDone) {
        m_head += m_socket->peek(qMin(available, MaxHeadBytes - m_head.size()));
        const qsizetype end = m_head.indexOf("\r\n\r\n");
        if (end >= 0) {
            m_headDone = true;
            for (const QByteArray& line : m_head.left(end).split('\n')) {
                const qsizetype colon = line.indexOf(':');
                if (colon > 0 &&
                    line.left(colon).trimmed().compare("Content-Length", Qt::CaseInsensitive) ==
                        0 &&
                    line.mid(colon + 1).trimmed().toLongLong() > m_maxBodyBytes)
                    return refuse();
            }
        } else if (m_head.size() >= MaxHeadBytes) {
            return refuse();
        }
    }
    if (m_read > MaxHeadBytes + m_maxBodyBytes)
        refuse();
}

void StandinRequestGuard::refuse() {
    m_refused = true;
    m_socket->readAll();
    const QByteArray body = "The request is larger than the server takes.";
    m_socket->write("HTTP/1.1 413 Payload Too Large\r\nContent-Type: text/plain\r\n"
                    "Content-Length: " +
                    QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
    // Closed a little later: closing on bytes still coming would reset the connection, and
    // the client could lose the answer.
    QTimer::singleShot(kLingerMs, m_socket, [socket = m_socket] { socket->disconnectFromHost(); });
}

void StandinGuardedListener::incomingConnection(qintptr descriptor) {
    auto* socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    new StandinRequestGuard(socket, m_maxBodyBytes);
    addPendingConnection(socket);
}
