#pragma once

#include <QByteArray>
#include <QIODevice>

// A request body that can be read out only once. Qt's HTTP layer sends a request again
// by itself when the connection drops before the answer; for a call that changes
// something the server may already have acted, so a second read is refused and the
// reply ends with QNetworkReply::ContentReSendError instead of a silent second send.
class SendOnceBody : public QIODevice {
    Q_OBJECT
public:
    explicit SendOnceBody(const QByteArray& body, QObject* parent = nullptr);

    bool isSequential() const override { return false; }
    qint64 size() const override { return m_body.size(); }
    bool seek(qint64 position) override;
    bool reset() override { return seek(0); }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_body;
    qint64 m_offset = 0;
    bool m_started = false;
};
