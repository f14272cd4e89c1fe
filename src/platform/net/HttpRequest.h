#pragma once

#include <QByteArray>
#include <QList>
#include <QNetworkReply>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QUrl>

// One HTTP exchange on the shared manager: GET, form POST or raw POST, with the final
// address after redirects, the status and the body. Ends with exactly one finished()
// (also after abort(), with aborted() true); a failure carries a readable message.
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

Q_SIGNALS:
    void finished();

private:
    void start(QNetworkReply* reply);
    void onFinished();
    void reset();

    QPointer<QNetworkReply> m_reply;
    bool m_succeeded = false;
    bool m_aborted = false;
    int m_status = 0;
    QByteArray m_body;
    QUrl m_finalUrl;
    QString m_error;
    Headers m_responseHeaders;
};
