#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>

// The addresses and secrets that a deployment supplies: an INI file named by
// --config FILE or TELUMA_CONFIG, else "deployment.ini" in the platform's config
// location. Missing keys read as empty; nothing here is ever logged.
class DeploymentSettings {
public:
    // Keys, as "group/name" in the INI file.
    static constexpr const char* WebAddress = "network/webAddress";
    static constexpr const char* SecureWebAddress = "network/secureWebAddress";
    static constexpr const char* WebsiteServiceAddress = "network/websiteServiceAddress";
    static constexpr const char* ClientEducationAddress = "network/clientEducationAddress";
    // The client-education site's domain name, the article library's title.
    static constexpr const char* ClientEducationDomain = "network/clientEducationDomain";
    static constexpr const char* ReviewServiceEndpoint = "network/reviewServiceEndpoint";
    static constexpr const char* HelpAddress = "network/helpAddress";
    // The scheme and host of the site with the reputation help pages.
    static constexpr const char* ReputationHelpAddress = "network/reputationHelpAddress";
    static constexpr const char* AvatarAddress = "network/avatarAddress";
    static constexpr const char* AvatarProfileAddress = "network/avatarProfileAddress";
    static constexpr const char* RequestTimeoutMs = "network/requestTimeoutMs";
    static constexpr const char* SuperUserIds = "users/superUserIds";
    static constexpr const char* SmsAccountSid = "sms/accountSid";
    static constexpr const char* SmsAuthToken = "sms/authToken";
    static constexpr const char* SmsDefaultNumber = "sms/defaultNumber";
    static constexpr const char* SmsRestBaseAddress = "sms/restBaseAddress";
    static constexpr const char* CipherKeyText = "security/cipherKeyText";
    static constexpr const char* LoginServiceNamespace = "network/loginServiceNamespace";
    // Further hosts a redirect may lead to, comma-separated ("host" or "host:port").
    static constexpr const char* RedirectHosts = "network/redirectHosts";
    // The calculators' XML list files.
    static constexpr const char* AnalyteListAddress = "calculators/analyteListAddress";
    static constexpr const char* ChocolateListAddress = "calculators/chocolateListAddress";
    static constexpr const char* EmergencyDrugListAddress = "calculators/emergencyDrugListAddress";
    static constexpr const char* DogConditionListAddress = "calculators/dogConditionListAddress";
    static constexpr const char* CatConditionListAddress = "calculators/catConditionListAddress";

    static DeploymentSettings& instance();

    // Reads the file given by --config or TELUMA_CONFIG, else the default location.
    void loadFromArguments(const QStringList& arguments);
    // Reads one file; a missing or unreadable file leaves every key empty.
    void loadFile(const QString& path);
    QString sourcePath() const { return m_path; }

    QString text(const char* key) const;
    void setText(const char* key, const QString& value);
    void clear();

    static QString defaultPath();
    // The path a command line or the environment names, or empty.
    static QString pathFromArguments(const QStringList& arguments);

    // Typed readers of the keys above.
    QString webAddress() const { return trimmedAddress(WebAddress); }
    // The https form of the member site, or of an explicit setting (http only on a loopback
    // host, as a test server speaks it).
    QString secureWebAddress() const;
    QString websiteServiceAddress() const { return trimmedAddress(WebsiteServiceAddress); }
    QString clientEducationAddress() const { return trimmedAddress(ClientEducationAddress); }
    QString clientEducationDomain() const { return text(ClientEducationDomain).trimmed(); }
    QString reviewServiceEndpoint() const { return text(ReviewServiceEndpoint); }
    QString helpAddress() const { return text(HelpAddress); }
    QString reputationHelpAddress() const { return trimmedAddress(ReputationHelpAddress); }
    QString avatarAddress() const { return trimmedAddress(AvatarAddress); }
    // The avatar service's profile documents; the image address unless set apart.
    QString avatarProfileAddress() const;
    int requestTimeoutMs() const;
    QList<quint32> superUserIds() const;
    QString smsAccountSid() const { return text(SmsAccountSid); }
    QString smsAuthToken() const { return text(SmsAuthToken); }
    QString smsDefaultNumber() const { return text(SmsDefaultNumber); }
    QString smsRestBaseAddress() const { return trimmedAddress(SmsRestBaseAddress); }
    QString cipherKeyText() const { return text(CipherKeyText); }
    QString loginServiceNamespace() const { return text(LoginServiceNamespace).trimmed(); }
    // Whether the deployment names this address's host (and port): one of its server
    // addresses, or an entry of network/redirectHosts.
    bool namesHost(const QUrl& address) const;

private:
    DeploymentSettings() = default;
    QString trimmedAddress(const char* key) const;

    QString m_path;
    QHash<QString, QString> m_values;
};
