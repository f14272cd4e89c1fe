#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantList>

#include "platform/net/NetworkAccess.h"
#include "platform/remoting/AsyncToken.h"
#include "platform/soap/WsdlDocument.h"

class HttpRequest;

// A SOAP 1.1 or 1.2 web service (document/literal) described by a WSDL document, called over the
// shared network access so that it carries the member site's cookies.
// Tokens belong to the service and are deleted (later) once they have ended.
class WebService : public QObject {
    Q_OBJECT
public:
    // The destination under which a member-site service is reached by its secure address.
    static inline const QString DefaultHttps = QStringLiteral("DefaultHTTPS");

    explicit WebService(QObject* parent = nullptr);
    ~WebService() override;

    // Loads the description from an address, or takes it as text; calls made before it
    // has loaded wait for it, and fault when the load fails.
    // A description is fetched once per run and shared by every service that loads it: a
    // load of one already fetched takes the kept document (on the next turn, as a fetch
    // would), and one of a fetch under way waits for it. A failed fetch is not kept.
    void loadWsdl(const QUrl& address);
    // Forgets the kept descriptions (a fetch under way goes on): the next loads fetch anew.
    static void forgetDescriptions();
    void loadWsdlText(const QString& document, const QUrl& documentAddress = {});
    bool isReady() const { return m_ready; }
    bool isLoading() const { return m_loading; }
    // The installed description (empty before the first successful load).
    const WsdlDocument& description() const { return m_document; }
    QUrl wsdlAddress() const { return m_documentAddress; }
    QString loadError() const { return m_loadError; }

    QString destination() const { return m_destination; }
    // "DefaultHTTPS" puts member-site description and service addresses in their secure form.
    void setDestination(const QString& destination);
    // Kept for callers that switch it; calls always go straight to the service.
    bool useProxy() const { return m_useProxy; }
    void setUseProxy(bool useProxy);

    // Answers larger than this fault as soon as they pass it, instead of being decoded.
    qint64 maxAnswerBytes() const { return m_maxAnswerBytes; }
    void setMaxAnswerBytes(qint64 bytes) { m_maxAnswerBytes = bytes; }

    // Positional arguments bind to the operation's input elements in the description's order.
    AsyncToken* send(const QString& operation, const QVariantList& arguments = {});
    // Cancels the latest pending call of the operation: it reports neither result nor fault.
    void cancel(const QString& operation);
    int pendingCalls() const { return int(m_calls.size()); }

    // Whether a fault arose on this side (the description, the arguments, an answer that
    // could not be read) or in the transport, rather than being the server's own answer:
    // the client's codes ("Client.*", "Server.Error.Request") carry no prefix, and every
    // code a server sends is read with one.
    static bool isLocalFault(const Fault& fault);

Q_SIGNALS:
    void wsdlLoaded();
    void wsdlFailed(const Fault& fault);
    // Every fault of every operation, after the token's own responders.
    void faultOccurred(const Fault& fault, AsyncToken* token);

private:
    struct Call {
        quint64 id = 0;
        AsyncToken* token = nullptr;
        QString operation;
        QVariantList arguments;
        HttpRequest* request = nullptr;
        bool waiting = false; // queued until the description has loaded
    };

    QUrl placed(const QUrl& address) const;
    static void sharedFetchFinished(const QString& key, HttpRequest* request);
    void installDocument(const QByteArray& document, const QUrl& address);
    void installParsed(const WsdlDocument& document, const QUrl& address);
    void failLoad(const QString& message);
    void stopLoad();
    void proceed(quint64 id);
    void dispatch(Call* call);
    void onCallFinished(quint64 id);
    void finish(Call* call, const QVariant* result, const Fault* fault);
    Call* findCall(quint64 id) const;
    void removeCall(Call* call);

    QString m_destination;
    bool m_useProxy = true;
    bool m_ready = false;
    bool m_loading = false;
    qint64 m_maxAnswerBytes = NetworkAccess::DefaultMaxAnswerBytes;
    QString m_loadError;
    QUrl m_documentAddress;
    WsdlDocument m_document;
    // The shared fetch this service waits for, and a count of loads so that a kept
    // document meant for an earlier load is not installed.
    QString m_pendingFetch;
    quint64 m_loadSerial = 0;
    QList<Call*> m_calls;
    quint64 m_nextCallId = 1;
};
