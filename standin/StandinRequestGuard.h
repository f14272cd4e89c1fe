#pragma once

#include <QByteArray>
#include <QObject>
#include <QTcpServer>

class QTcpSocket;

// Watches one connection's bytes ahead of the HTTP parser, which would read a request of
// any size into memory: a request whose announced length, head or bytes read pass the caps
// is answered 413 at once and its connection closed. Its counts start again with each answer.
class StandinRequestGuard : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 DefaultMaxBodyBytes = 16LL * 1024 * 1024;
    static constexpr qint64 MaxHeadBytes = 64 * 1024;

    StandinRequestGuard(QTcpSocket* socket, qint64 maxBodyBytes);

    // The guard of a connection, or null.
    static StandinRequestGuard* of(QTcpSocket* socket);
    // The connection's request was answered: the next one is counted afresh.
    void answered();

private:
    void onData();
    void refuse();

    QTcpSocket* m_socket;
    qint64 m_maxBodyBytes;
    qint64 m_read = 0;
    QByteArray m_head;
    bool m_headDone = false;
    bool m_refused = false;
};

// A listener whose connections each get a guard before the HTTP server sees them.
class StandinGuardedListener : public QTcpServer {
    Q_OBJECT
public:
    explicit StandinGuardedListener(QObject* parent = nullptr)
        : QTcpServer(parent) {}
    void setMaxBodyBytes(qint64 bytes) { m_maxBodyBytes = bytes; }

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    qint64 m_maxBodyBytes = StandinRequestGuard::DefaultMaxBodyBytes;
};
