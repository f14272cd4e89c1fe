#pragma once

#include <QByteArray>
#include <QList>
#include <QNetworkReply>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QUrl>

class QTimer;

// One HTTP exchange on the shared manager: GET, form POST or raw POST, with the final
// address after redirects, the status and the body. Ends with exactly one finished()
// (also after abort(), with aborted() true); a failure carries a readable message.
// Every exchange has an overall deadline (NetworkAccess::requestTimeoutMs, however slowly
// the bytes come), and an answer is refused as soon as its announced length or the bytes
// read pass the size cap.
class HttpRequest : public QObject {
    Q_OBJECT
public:
    using Headers = QList<QPair<QByteArray, QByteArray>>;
    using FormFields = QList<QPair<QString, QString>>;

    explicit HttpRequest(QObject* parent = nullptr);
    ~HttpRequest() override;

    void get(const QUrl& url, const Headers& headers = {});
    void postForm(const QUrl& url, const FormFields& fields, const Headers& headers = {});
    void post(const QUrl& url, const QByteArray& body, const QByteArray& contentType,
              const Headers& headers = {});
    void abort();

    // The size cap of the answer; set before the exchange starts.
    qint64 maxAnswerBytes() const { return m_maxAnswerBytes; }
    void setMaxAnswerBytes(qint64 bytes) { m_maxAnswerBytes = bytes; }
    // Why a failed exchange ended early: its deadline, or an answer past the cap.
    bool timedOut() const { return m_timedOut; }
    bool tooLarge() const { return m_tooLarge; }
    // A redirect to an address that is not followed (NetworkAccess::mayRedirect).
    bool redirectRefused() const { return m_redirectRefused; }
    static QString tooLargeMessage(qint64 limit);
    static QString redirectRefusedMessage();
    // A post whose connection was lost after it was sent: it may have been carried out.
    static QString resultUnknownMessage();

    bool isRunning() const { return m_reply != nullptr; }
    bool succeeded() const { return m_succeeded; }
    bool aborted() const { return m_aborted; }
    int statusCode() const { return m_status; }
    QByteArray body() const { return m_body; }
    QString text() const { return QString::fromUtf8(m_body); }
    QUrl finalUrl() const { return m_finalUrl; }
    QString errorString() const { return m_error; }
    QByteArray responseHeader(const QByteArray& name) const;

    static QByteArray encodeForm(const FormFields& fields);

    // How far the exchange to the current address got.
    struct Progress {
        bool encrypted = false;
        bool requestSent = false;
    };

Q_SIGNALS:
    void finished();

private:
    void start(QNetworkReply* reply);
    void onFinished();
    void onData();
    void refuseTooLarge();
    // The body's length as announced, or the cap when none is (or it is compressed).
    qint64 announcedLength() const;
    void reset();

    QPointer<QNetworkReply> m_reply;
    bool m_succeeded = false;
    bool m_aborted = false;
    bool m_timedOut = false;
    bool m_tooLarge = false;
    bool m_redirectRefused = false;
    Progress m_progress;
    qint64 m_maxAnswerBytes;
    QTimer* m_deadline = nullptr;
    int m_status = 0;
    QByteArray m_body;
    QUrl m_finalUrl;
    QString m_error;
    Headers m_responseHeaders;
};
