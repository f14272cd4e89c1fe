#pragma once

#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <functional>

#include "model/HalvernsConfigurationModel.h"
#include "model/ScheduleConfigurationModel.h"
#include "toolkit/ViewRegistry.h"

class UserConfigurationModel;

// The application configuration kept on the device: the remembered login, each
// member's settings, the menu table and the list filters. The marked fields go to
// its own store; the nested models travel inside it.
class ConfigurationModel : public QObject {
    Q_OBJECT
    Q_CLASSINFO("Config", "configVersion")
    Q_PROPERTY(
        int configVersion READ configVersion WRITE setconfigVersion NOTIFY configVersionChanged)
    Q_CLASSINFO("Config", "lastUsername")
    Q_PROPERTY(
        QString lastUsername READ lastUsername WRITE setlastUsername NOTIFY lastUsernameChanged)
    Q_CLASSINFO("Config", "lastPasswordEncrypted")
    Q_PROPERTY(QString lastPasswordEncrypted READ lastPasswordEncrypted WRITE
                   setlastPasswordEncrypted NOTIFY lastPasswordEncryptedChanged)
    Q_CLASSINFO("Config", "isRememberLogin")
    Q_PROPERTY(bool isRememberLogin READ isRememberLogin WRITE setisRememberLogin NOTIFY
                   isRememberLoginChanged)
    Q_CLASSINFO("Config", "USER_CONFIGURATION")
    Q_PROPERTY(QVariantMap USER_CONFIGURATION READ USER_CONFIGURATION WRITE setUSER_CONFIGURATION
                   NOTIFY USER_CONFIGURATIONChanged)
    Q_CLASSINFO("Config", "confMenu")
    Q_PROPERTY(QVariantList confMenu READ confMenu WRITE setconfMenu NOTIFY confMenuChanged)
    Q_PROPERTY(QVariantList orderMenuNoHospital READ orderMenuNoHospital WRITE
                   setorderMenuNoHospital NOTIFY orderMenuNoHospitalChanged)
    Q_CLASSINFO("Config", "schedule")
    Q_PROPERTY(
        ScheduleConfigurationModel* schedule READ schedule WRITE setschedule NOTIFY scheduleChanged)
    Q_CLASSINFO("Config", "halverns")
    Q_PROPERTY(
        HalvernsConfigurationModel* halverns READ halverns WRITE sethalverns NOTIFY halvernsChanged)
public:
    // The menu id of the menu settings screen, kept last in every menu table.
    static constexpr int MenuSettingId = 8;

    explicit ConfigurationModel(QObject* parent = nullptr);

    // A menu entry {label, id, value}, a new record on every call.
    static QVariant menuEntry(const QString& label, int id, bool value = true);
    static QVariantList defaultConfMenu();
    static QVariantList defaultOrderMenuNoHospital();

    // The registered name of the top-level view of a menu id, "" for an id without one.
    static QString viewNameById(int id);
    // The factory of the top-level view of a menu id, from the screens' registry; empty
    // for an id without a view or a screen not registered in this build.
    static toolkit::ViewRegistry::Factory getViewById(int id);
    // The name of the menu icon of a menu id ("iconDashboard" ...), "" for none.
    static QString getIconById(int id);

    // The member's own settings record, nullptr when the member never signed in here.
    UserConfigurationModel* userConfiguration(const QString& username) const;
    // Puts a member's settings record under the user name (replacing any earlier one).
    void setUserConfiguration(const QString& username, UserConfigurationModel* settings);

    int configVersion() const { return m_configVersion; }
    void setconfigVersion(int value);
    QString lastUsername() const { return m_lastUsername; }
    void setlastUsername(const QString& value);
    QString lastPasswordEncrypted() const { return m_lastPasswordEncrypted; }
    void setlastPasswordEncrypted(const QString& value);
    bool isRememberLogin() const { return m_isRememberLogin; }
    void setisRememberLogin(bool value);
    QVariantMap USER_CONFIGURATION() const { return m_USER_CONFIGURATION; }
    void setUSER_CONFIGURATION(const QVariantMap& value);
    QVariantList confMenu() const { return m_confMenu; }
    void setconfMenu(const QVariantList& value);
    QVariantList orderMenuNoHospital() const { return m_orderMenuNoHospital; }
    void setorderMenuNoHospital(const QVariantList& value);
    ScheduleConfigurationModel* schedule() const { return m_schedule; }
    void setschedule(ScheduleConfigurationModel* value);
    HalvernsConfigurationModel* halverns() const { return m_halverns; }
    void sethalverns(HalvernsConfigurationModel* value);

Q_SIGNALS:
    void configVersionChanged();
    void lastUsernameChanged();
    void lastPasswordEncryptedChanged();
    void isRememberLoginChanged();
    void USER_CONFIGURATIONChanged();
    void confMenuChanged();
    void orderMenuNoHospitalChanged();
    void scheduleChanged();
    void halvernsChanged();

private:
    int m_configVersion = 0;
    QString m_lastUsername = QStringLiteral("");
    QString m_lastPasswordEncrypted = QStringLiteral("");
    bool m_isRememberLogin = false;
    QVariantMap m_USER_CONFIGURATION;
    QVariantList m_confMenu;
    QVariantList m_orderMenuNoHospital;
    ScheduleConfigurationModel* m_schedule = nullptr;
    HalvernsConfigurationModel* m_halverns = nullptr;
};
