#pragma once

#include <QObject>
#include <QString>

// The store of server base addresses. The session's address fields come from the
// deployment, so these are kept and restored but not applied.
class ServiceURLModel : public QObject {
    Q_OBJECT
    Q_CLASSINFO("Config", "isConfigured")
    Q_PROPERTY(bool isConfigured READ isConfigured WRITE setisConfigured NOTIFY isConfiguredChanged)
    Q_CLASSINFO("Config", "TELUMA_REMOTE_OBJECT")
    Q_PROPERTY(QString TELUMA_REMOTE_OBJECT READ TELUMA_REMOTE_OBJECT WRITE setTELUMA_REMOTE_OBJECT
                   NOTIFY TELUMA_REMOTE_OBJECTChanged)
    Q_CLASSINFO("Config", "TELUMA_WEBSERVICE")
    Q_PROPERTY(QString TELUMA_WEBSERVICE READ TELUMA_WEBSERVICE WRITE setTELUMA_WEBSERVICE NOTIFY
                   TELUMA_WEBSERVICEChanged)
    Q_CLASSINFO("Config", "CHAT_SERVICE")
    Q_PROPERTY(
        QString CHAT_SERVICE READ CHAT_SERVICE WRITE setCHAT_SERVICE NOTIFY CHAT_SERVICEChanged)
    Q_CLASSINFO("Config", "HALVERNS_SERVICE")
    Q_PROPERTY(QString HALVERNS_SERVICE READ HALVERNS_SERVICE WRITE setHALVERNS_SERVICE NOTIFY
                   HALVERNS_SERVICEChanged)
    Q_CLASSINFO("Config", "HALVERNS_CHAT_SERVICE")
    Q_PROPERTY(QString HALVERNS_CHAT_SERVICE READ HALVERNS_CHAT_SERVICE WRITE
                   setHALVERNS_CHAT_SERVICE NOTIFY HALVERNS_CHAT_SERVICEChanged)
public:
    // Deployment keys of the two chat hosts (host names without a scheme).
    static constexpr const char* ChatHostKey = "network/chatHost";
    static constexpr const char* WebsiteChatHostKey = "network/websiteChatHost";

    explicit ServiceURLModel(QObject* parent = nullptr);

    // Sets the five addresses to the defaults the deployment settings give.
    void applyDeploymentDefaults();
    // Points the session's two gateway addresses at the stored bases. The start-up keeps
    // the deployment's addresses and never calls it.
    static void createServiceURLs();

    bool isConfigured() const { return m_isConfigured; }
    void setisConfigured(bool value);
    QString TELUMA_REMOTE_OBJECT() const { return m_TELUMA_REMOTE_OBJECT; }
    void setTELUMA_REMOTE_OBJECT(const QString& value);
    QString TELUMA_WEBSERVICE() const { return m_TELUMA_WEBSERVICE; }
    void setTELUMA_WEBSERVICE(const QString& value);
    QString CHAT_SERVICE() const { return m_CHAT_SERVICE; }
    void setCHAT_SERVICE(const QString& value);
    QString HALVERNS_SERVICE() const { return m_HALVERNS_SERVICE; }
    void setHALVERNS_SERVICE(const QString& value);
    QString HALVERNS_CHAT_SERVICE() const { return m_HALVERNS_CHAT_SERVICE; }
    void setHALVERNS_CHAT_SERVICE(const QString& value);

Q_SIGNALS:
    void isConfiguredChanged();
    void TELUMA_REMOTE_OBJECTChanged();
    void TELUMA_WEBSERVICEChanged();
    void CHAT_SERVICEChanged();
    void HALVERNS_SERVICEChanged();
    void HALVERNS_CHAT_SERVICEChanged();

private:
    bool m_isConfigured = false;
    QString m_TELUMA_REMOTE_OBJECT;
    QString m_TELUMA_WEBSERVICE;
    QString m_CHAT_SERVICE;
    QString m_HALVERNS_SERVICE;
    QString m_HALVERNS_CHAT_SERVICE;
};
