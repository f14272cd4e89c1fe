/*
 * Declares the application state as Qt properties, so that it can be read, written and watched
 * from C++ and by name. A getter returns the private field; a setter may change it and then sends
 * a signal without arguments, after which the listener reads the new value through the getter. The
 * constructor is private, and getInstance() gives access to the one object. Child models are held
 * by raw pointer and have this object as their QObject parent, so pointers to them must not
 * outlive it.
 */
#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <limits>

#include "model/ConfigurationDesktopModel.h"
#include "model/ConfigurationModel.h"
#include "model/HalvernsModel.h"
#include "model/MobileThemeVo.h"
#include "model/PictureCache.h"
#include "model/ScheduleModel.h"
#include "model/ServiceURLModel.h"
#include "model/UserDataVo.h"
#include "model/VeDuzovModel.h"
#include "model/VetPortabilityHospital.h"

// Fault appears only as a reference parameter, so a declaration is enough. The model classes used
// as pointers in properties are included in full, because Qt 6 needs their complete types for the
// meta-object data.
struct Fault;

// The one process-wide model of the running application: the signed-in member, the
// hospital, the current client and patient, the menus, the settings models and the
// server addresses. Screens and service wrappers read and write its fields directly.
// The addresses, super users and SMS account come from the deployment settings.
class ModelLocator : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString URL_PARTNER READ URL_PARTNER WRITE setURL_PARTNER NOTIFY URL_PARTNERChanged)
    Q_PROPERTY(QString REMOTE_OBJECT_URL READ REMOTE_OBJECT_URL WRITE setREMOTE_OBJECT_URL NOTIFY
                   REMOTE_OBJECT_URLChanged)
    Q_PROPERTY(QString REMOTE_HALVERN_URL READ REMOTE_HALVERN_URL WRITE setREMOTE_HALVERN_URL NOTIFY
                   REMOTE_HALVERN_URLChanged)
    Q_PROPERTY(QString ORV_SERVICE_URL READ ORV_SERVICE_URL WRITE setORV_SERVICE_URL NOTIFY
                   ORV_SERVICE_URLChanged)
    Q_PROPERTY(
        QString WSDL_WS_LOGIN READ WSDL_WS_LOGIN WRITE setWSDL_WS_LOGIN NOTIFY WSDL_WS_LOGINChanged)
    Q_PROPERTY(QString URL_SEARCHPARTNER READ URL_SEARCHPARTNER WRITE setURL_SEARCHPARTNER NOTIFY
                   URL_SEARCHPARTNERChanged)
    Q_PROPERTY(QString WSDL_WS_USER READ WSDL_WS_USER NOTIFY ORV_SERVICE_URLChanged)
    Q_PROPERTY(QString WSDL_WS_NOTES READ WSDL_WS_NOTES NOTIFY ORV_SERVICE_URLChanged)
    Q_PROPERTY(QString WSDL_WS_VeDUZOV READ WSDL_WS_VeDUZOV NOTIFY ORV_SERVICE_URLChanged)
    Q_PROPERTY(QString CALC_SERVICES READ CALC_SERVICES NOTIFY ORV_SERVICE_URLChanged)
    Q_PROPERTY(QString WSDL_WS_PERMISSION READ WSDL_WS_PERMISSION NOTIFY ORV_SERVICE_URLChanged)
    Q_PROPERTY(QVariant HOSPITAL READ HOSPITAL WRITE setHOSPITAL NOTIFY HOSPITALChanged)
    Q_PROPERTY(
        double HOSPITAL_KEY READ HOSPITAL_KEY WRITE setHOSPITAL_KEY NOTIFY HOSPITAL_KEYChanged)
    Q_PROPERTY(QString TwilioCallerId READ TwilioCallerId WRITE setTwilioCallerId NOTIFY
                   TwilioCallerIdChanged)
    Q_PROPERTY(QString TwilioSMSNumber READ TwilioSMSNumber WRITE setTwilioSMSNumber NOTIFY
                   TwilioSMSNumberChanged)
    Q_PROPERTY(bool TwilioEnabledReply READ TwilioEnabledReply WRITE setTwilioEnabledReply NOTIFY
                   TwilioEnabledReplyChanged)
    Q_PROPERTY(int TwilioSMSSenderPlacement READ TwilioSMSSenderPlacement WRITE
                   setTwilioSMSSenderPlacement NOTIFY TwilioSMSSenderPlacementChanged)
    Q_PROPERTY(bool isShowNonHospitalMessage READ isShowNonHospitalMessage WRITE
                   setisShowNonHospitalMessage NOTIFY isShowNonHospitalMessageChanged)
    Q_PROPERTY(QString nonHospitalMessageView READ nonHospitalMessageView WRITE
                   setnonHospitalMessageView NOTIFY nonHospitalMessageViewChanged)
    Q_PROPERTY(
        QDateTime currentDate READ currentDate WRITE setcurrentDate NOTIFY currentDateChanged)
    Q_PROPERTY(QVariantList tabMenu READ tabMenu WRITE settabMenu NOTIFY tabMenuChanged)
    Q_PROPERTY(QVariantList moreMenu READ moreMenu WRITE setmoreMenu NOTIFY moreMenuChanged)
    Q_PROPERTY(bool searchFromMenu READ searchFromMenu WRITE setsearchFromMenu NOTIFY
                   searchFromMenuChanged)
    Q_PROPERTY(bool taskFromRecord READ taskFromRecord WRITE settaskFromRecord NOTIFY
                   taskFromRecordChanged)
    Q_PROPERTY(PictureCache* pictCache READ pictCache CONSTANT)
    Q_PROPERTY(QVariant clientInfo READ clientInfo WRITE setclientInfo NOTIFY clientInfoChanged)
    Q_PROPERTY(QVariant petInfo READ petInfo WRITE setpetInfo NOTIFY petInfoChanged)
    Q_PROPERTY(QString searchFilterType READ searchFilterType WRITE setsearchFilterType NOTIFY
                   searchFilterTypeChanged)
    Q_PROPERTY(QString searchFilterData READ searchFilterData WRITE setsearchFilterData NOTIFY
                   searchFilterDataChanged)
    Q_PROPERTY(int searchHospitalIndex READ searchHospitalIndex WRITE setsearchHospitalIndex NOTIFY
                   searchHospitalIndexChanged)
    Q_PROPERTY(UserDataVo* USER_DATA READ USER_DATA WRITE setUSER_DATA NOTIFY USER_DATAChanged)
    Q_PROPERTY(VeDuzovModel* VEDUZOV READ VEDUZOV WRITE setVEDUZOV NOTIFY VEDUZOVChanged)
    Q_PROPERTY(HalvernsModel* HALVERN READ HALVERN WRITE setHALVERN NOTIFY HALVERNChanged)
    Q_PROPERTY(ScheduleModel* SCHEDULE READ SCHEDULE WRITE setSCHEDULE NOTIFY SCHEDULEChanged)
    Q_PROPERTY(ConfigurationModel* CONFIGURATION READ CONFIGURATION WRITE setCONFIGURATION NOTIFY
                   CONFIGURATIONChanged)
    Q_PROPERTY(ConfigurationDesktopModel* CONFIGURATION_DESKTOP READ CONFIGURATION_DESKTOP WRITE
                   setCONFIGURATION_DESKTOP NOTIFY CONFIGURATION_DESKTOPChanged)
    Q_PROPERTY(ServiceURLModel* SERVICE_URL READ SERVICE_URL WRITE setSERVICE_URL NOTIFY
                   SERVICE_URLChanged)
    Q_PROPERTY(QList<VetPortabilityHospital*> ALL_HOSPITAL READ ALL_HOSPITAL WRITE setALL_HOSPITAL
                   NOTIFY ALL_HOSPITALChanged)
    Q_PROPERTY(MobileThemeVo* theme READ theme WRITE settheme NOTIFY themeChanged)
    Q_PROPERTY(QVariantMap navIsMoreContent READ navIsMoreContent WRITE setnavIsMoreContent NOTIFY
                   navIsMoreContentChanged)
public:
    // Creates the model on the first call and returns the same object until resetInstance().
    // Callers do not own the result and must not delete it, since the stored pointer would then
    // dangle.
    static ModelLocator* getInstance();
    // Test support: drops the one model; the next getInstance() builds a fresh one.
    static void resetInstance();

    // Constants. The deployment-supplied ones are read from the deployment settings
    // on every call, so they follow the file the application loaded.
    static QString VERSION();
    // HTML text with placeholders for names and links; nothing in this class fills them in, so the
    // caller must do so before the text is sent.
    static const QString POST_VISIT_SURVEY_EMAIL_TEMPLATE;
    static const QString POST_VISIT_REVIEW_EMAIL_TEMPLATE;
    // Fixed in the code, unlike the neighbouring values that come from the deployment settings, so
    // a change needs a new build.
    static const QString HALVERN_PET_SERVICE;
    static QString SEARCH_PARTNER_QA();
    // The reputation help pages' site, without a trailing "/".
    static QString REPUTATION_HELP_URL();
    // The list is returned by value, so editing the result does not alter the settings.
    static QList<quint32> SUPER_USER();
    static QString TWILIO_ACCOUNT_SID();
    // There is no property for this value, so unlike the sender numbers it cannot be read by name
    // through the meta-object system.
    static QString TWILIO_AUTH_TOKEN();
    static QString TWILIO_DEFAULT_NUMBER();

    // Every wrapper forwards its remote objects' faults here; screens learn of a failed
    // request through their own task's fault, so nothing happens here.
    static void FaultHandler(const Fault& fault);

    // Forms the address fields, the SMS sender defaults and the stored base addresses'
    // defaults from the deployment settings again; the application calls it once the
    // deployment file is loaded, before the stores are restored.
    void applyDeploymentSettings();

    // Derived addresses, formed from ORV_SERVICE_URL on every read.
    QString WSDL_WS_USER() const;
    // Like the other derived addresses it has no setter; to move it, set ORV_SERVICE_URL, which
    // moves all five together.
    QString WSDL_WS_NOTES() const;
    QString WSDL_WS_VeDUZOV() const;
    QString CALC_SERVICES() const;
    QString WSDL_WS_PERMISSION() const;

    // The cache is made in the constructor and has no setter, so it stays the same object for the
    // model's whole life. That is what lets the property be CONSTANT and do without a signal.
    PictureCache* pictCache() const { return m_pictCache; }

    QString URL_PARTNER() const { return m_URL_PARTNER; }
    void setURL_PARTNER(const QString& value);
    QString REMOTE_OBJECT_URL() const { return m_REMOTE_OBJECT_URL; }
    void setREMOTE_OBJECT_URL(const QString& value);
    QString REMOTE_HALVERN_URL() const { return m_REMOTE_HALVERN_URL; }
    void setREMOTE_HALVERN_URL(const QString& value);
    QString ORV_SERVICE_URL() const { return m_ORV_SERVICE_URL; }
    void setORV_SERVICE_URL(const QString& value);
    QString WSDL_WS_LOGIN() const { return m_WSDL_WS_LOGIN; }
    void setWSDL_WS_LOGIN(const QString& value);
    QString URL_SEARCHPARTNER() const { return m_URL_SEARCHPARTNER; }
    void setURL_SEARCHPARTNER(const QString& value);
    // Returns a copy of the variant, so assigning to the result changes nothing here until it is
    // passed to setHOSPITAL().
    QVariant HOSPITAL() const { return m_HOSPITAL; }
    void setHOSPITAL(const QVariant& value);
    // Test for a missing key with std::isnan(). Before a key is set, comparing the result with ==
    // gives false for any number, and even for NaN.
    double HOSPITAL_KEY() const { return m_HOSPITAL_KEY; }
    void setHOSPITAL_KEY(double value);
    QString TwilioCallerId() const { return m_TwilioCallerId; }
    void setTwilioCallerId(const QString& value);
    QString TwilioSMSNumber() const { return m_TwilioSMSNumber; }
    void setTwilioSMSNumber(const QString& value);
    bool TwilioEnabledReply() const { return m_TwilioEnabledReply; }
    void setTwilioEnabledReply(bool value);
    int TwilioSMSSenderPlacement() const { return m_TwilioSMSSenderPlacement; }
    void setTwilioSMSSenderPlacement(int value);
    bool isShowNonHospitalMessage() const { return m_isShowNonHospitalMessage; }
    void setisShowNonHospitalMessage(bool value);
    QString nonHospitalMessageView() const { return m_nonHospitalMessageView; }
    void setnonHospitalMessageView(const QString& value);
    QDateTime currentDate() const { return m_currentDate; }
    void setcurrentDate(const QDateTime& value);
    // Appending to the returned list leaves the menu as it is. Build the full list first and pass
    // it to settabMenu(), so that listeners get one signal for the finished menu.
    QVariantList tabMenu() const { return m_tabMenu; }
    void settabMenu(const QVariantList& value);
    QVariantList moreMenu() const { return m_moreMenu; }
    void setmoreMenu(const QVariantList& value);
    bool searchFromMenu() const { return m_searchFromMenu; }
    void setsearchFromMenu(bool value);
    bool taskFromRecord() const { return m_taskFromRecord; }
    void settaskFromRecord(bool value);
    QVariant clientInfo() const { return m_clientInfo; }
    void setclientInfo(const QVariant& value);
    QVariant petInfo() const { return m_petInfo; }
    void setpetInfo(const QVariant& value);
    QString searchFilterType() const { return m_searchFilterType; }
    void setsearchFilterType(const QString& value);
    QString searchFilterData() const { return m_searchFilterData; }
    void setsearchFilterData(const QString& value);
    int searchHospitalIndex() const { return m_searchHospitalIndex; }
    void setsearchHospitalIndex(int value);
    // The object can be exchanged through setUSER_DATA(), so read it again after USER_DATAChanged
    // instead of keeping the pointer. The same goes for the other child models that have a setter.
    UserDataVo* USER_DATA() const { return m_USER_DATA; }
    void setUSER_DATA(UserDataVo* value);
    VeDuzovModel* VEDUZOV() const { return m_VEDUZOV; }
    void setVEDUZOV(VeDuzovModel* value);
    HalvernsModel* HALVERN() const { return m_HALVERN; }
    void setHALVERN(HalvernsModel* value);
    ScheduleModel* SCHEDULE() const { return m_SCHEDULE; }
    void setSCHEDULE(ScheduleModel* value);
    ConfigurationModel* CONFIGURATION() const { return m_CONFIGURATION; }
    void setCONFIGURATION(ConfigurationModel* value);
    ConfigurationDesktopModel* CONFIGURATION_DESKTOP() const { return m_CONFIGURATION_DESKTOP; }
    void setCONFIGURATION_DESKTOP(ConfigurationDesktopModel* value);
    ServiceURLModel* SERVICE_URL() const { return m_SERVICE_URL; }
    void setSERVICE_URL(ServiceURLModel* value);
    // The list is a copy but the hospitals are not: a change made to one through this list is seen
    // by everyone who holds the same pointer.
    QList<VetPortabilityHospital*> ALL_HOSPITAL() const { return m_ALL_HOSPITAL; }
    void setALL_HOSPITAL(const QList<VetPortabilityHospital*>& value);
    MobileThemeVo* theme() const { return m_theme; }
    void settheme(MobileThemeVo* value);
    QVariantMap navIsMoreContent() const { return m_navIsMoreContent; }
    void setnavIsMoreContent(const QVariantMap& value);

Q_SIGNALS:
    void URL_PARTNERChanged();
    void REMOTE_OBJECT_URLChanged();
    void REMOTE_HALVERN_URLChanged();
    void ORV_SERVICE_URLChanged();
    void WSDL_WS_LOGINChanged();
    // A change of URL_PARTNER alone does not send this, because the search address is stored and
    // not derived on reading.
    void URL_SEARCHPARTNERChanged();
    void HOSPITALChanged();
    void HOSPITAL_KEYChanged();
    void TwilioCallerIdChanged();
    void TwilioSMSNumberChanged();
    void TwilioEnabledReplyChanged();
    void TwilioSMSSenderPlacementChanged();
    void isShowNonHospitalMessageChanged();
    void nonHospitalMessageViewChanged();
    void currentDateChanged();
    void tabMenuChanged();
    void moreMenuChanged();
    void searchFromMenuChanged();
    void taskFromRecordChanged();
    void clientInfoChanged();
    void petInfoChanged();
    void searchFilterTypeChanged();
    void searchFilterDataChanged();
    void searchHospitalIndexChanged();
    // Sent when the model object itself is replaced. A field changing inside the child is not
    // reported here, so a listener interested in that must connect to the child, and connect again
    // after a replacement. The other child model signals work the same way.
    void USER_DATAChanged();
    void VEDUZOVChanged();
    void HALVERNChanged();
    void SCHEDULEChanged();
    void CONFIGURATIONChanged();
    void CONFIGURATION_DESKTOPChanged();
    void SERVICE_URLChanged();
    // Concerns the list as a whole; an edit inside one hospital does not send it.
    void ALL_HOSPITALChanged();
    void themeChanged();
    void navIsMoreContentChanged();

private:
    // Private, so that getInstance() is the only way to obtain a model. That method passes no
    // parent, which leaves deletion to resetInstance().
    explicit ModelLocator(QObject* parent = nullptr);
    // This and the other address fields start empty and are filled by applyDeploymentSettings()
    // before the constructor ends.
    QString m_URL_PARTNER;
    // Starts from the same base as m_ORV_SERVICE_URL but is stored whole, so setting one later
    // leaves the other behind.
    QString m_REMOTE_OBJECT_URL;
    QString m_REMOTE_HALVERN_URL;
    QString m_ORV_SERVICE_URL;
    QString m_WSDL_WS_LOGIN;
    QString m_URL_SEARCHPARTNER;
    // Holds an invalid variant until it is first set, so check isValid() before reading from it.
    // The client and pet fields begin the same way.
    QVariant m_HOSPITAL;
    // NaN stands for no key yet, which keeps a real key of 0 distinct from a missing one.
    double m_HOSPITAL_KEY = std::numeric_limits<double>::quiet_NaN();
    QString m_TwilioCallerId;
    QString m_TwilioSMSNumber;
    bool m_TwilioEnabledReply = false;
    int m_TwilioSMSSenderPlacement = 0;
    bool m_isShowNonHospitalMessage = false;
    QString m_nonHospitalMessageView = QStringLiteral("");
    // A default QDateTime is invalid, and nothing in this class fills it from the clock, so
    // readers must expect an invalid date until setcurrentDate() has been called.
    QDateTime m_currentDate;
    QVariantList m_tabMenu;
    QVariantList m_moreMenu;
    bool m_searchFromMenu = false;
    bool m_taskFromRecord = false;
    QVariant m_clientInfo;
    QVariant m_petInfo;
    // The filter starts as the pair "client" and "all". The two fields have separate setters, so
    // when both change, a listener to the first signal still sees the old value of the second.
    QString m_searchFilterType = QStringLiteral("client");
    QString m_searchFilterData = QStringLiteral("all");
    // Stored as given, with no check here against the size of a list, so code that uses it as an
    // index must check the range itself.
    int m_searchHospitalIndex = 0;
    // This and the other child pointers are null only until the constructor's initialiser list has
    // run. The class needs no destructor for them, because a QObject deletes its children.
    UserDataVo* m_USER_DATA = nullptr;
    VeDuzovModel* m_VEDUZOV = nullptr;
    HalvernsModel* m_HALVERN = nullptr;
    ScheduleModel* m_SCHEDULE = nullptr;
    ConfigurationModel* m_CONFIGURATION = nullptr;
    ConfigurationDesktopModel* m_CONFIGURATION_DESKTOP = nullptr;
    ServiceURLModel* m_SERVICE_URL = nullptr;
    // Holds plain pointers, so deleting a hospital elsewhere does not remove it from the list; set
    // a new list without it first.
    QList<VetPortabilityHospital*> m_ALL_HOSPITAL;
    MobileThemeVo* m_theme = nullptr;
    // Starts with the keys nav0 to nav3, all false. Looking up an unknown key gives an invalid
    // variant, which toBool() also turns into false, so a misspelt key goes unnoticed.
    QVariantMap m_navIsMoreContent;
    PictureCache* m_pictCache = nullptr;
};
