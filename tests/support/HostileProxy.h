#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpServer>
#include <QUrl>

// A small HTTP forwarding server on a free loopback port in front of another server (the
// stand-in), that answers badly on purpose: each request whose path holds the chosen text
// meets the chosen mode; the others pass. Every answer ends its connection, and addresses of
// the server behind, in headers and bodies, are rewritten to the proxy's own, so that a
// description's service address or a redirect leads back through the proxy.
class HostileProxy : public QObject {
    Q_OBJECT
public:
    enum class Mode {
        Pass,
        Truncate,           // the headers and half the body, then the connection closes
        Drip,               // the headers, then one byte of the body per drip interval
        Inflate,            // a body of inflateBytes, announced in Content-Length
        InflateUnannounced, // the same without a length: it ends when the connection does
        Corrupt,            // every byte of the body changed, the length kept
        Hold,               // the request read, never an answer
        InflateChunked,     // a body of inflateBytes, chunked
        Redirect,           // a 302 to the redirect target
        Replace,            // the answer's body replaced by the replacement body
        DeflateBomb,        // inflateBytes of zeros, deflated (Content-Encoding: deflate)
    };
    Q_ENUM(Mode)

    explicit HostileProxy(const QUrl& upstream, QObject* parent = nullptr);
    ~HostileProxy() override;

    bool start();
    QString baseAddress() const;
    quint16 port() const { return m_server.serverPort(); }

    void setMode(Mode mode, const QString& pathContains = {});
    void setDripIntervalMs(int milliseconds) { m_dripIntervalMs = milliseconds; }
    void setInflateBytes(qint64 bytes) { m_inflateBytes = bytes; }
    void setRedirectTarget(const QUrl& target) { m_redirectTarget = target; }
    void setReplacementBody(const QByteArray& body) { m_replacementBody = body; }
    // The start lines and headers of every request received, oldest first.
    QList<QByteArray> requestHeads() const { return m_requestHeads; }
    // Requests that met the mode.
    int hits() const { return m_hits; }
    // Client connections still open.
    int openConnections() const;

private:
    class Connection;
    friend class Connection;
    Mode modeFor(const QByteArray& path);

    QTcpServer m_server;
    QUrl m_upstream;
    Mode m_mode = Mode::Pass;
    QString m_pathContains;
    int m_dripIntervalMs = 100;
    qint64 m_inflateBytes = 400LL * 1024 * 1024;
    int m_hits = 0;
    QUrl m_redirectTarget;
    QByteArray m_replacementBody;
    QList<QByteArray> m_requestHeads;
};
