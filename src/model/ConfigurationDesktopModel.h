/*
 * Declares a QObject whose settings can be read and written by name through Qt's meta-object
 * system as well as through typed getters and setters. Each setting has four parts that must
 * agree: a Q_PROPERTY, a private field, a getter and setter pair, and a change signal. A
 * Q_CLASSINFO entry under the key Config repeats the property name; the entries share that key, so
 * a lookup by key finds just one, and reading the whole list means walking the class info by
 * index. Starting values come from the field initialisers and, for the tool lists and nested
 * config, from the constructor.
 */
#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariantList>

#include "model/GlobalAppConfig.h"

// The desktop settings record of the member, carried in the configuration service's
// blob; the application reads the appointment-tool lists and the deceased-pet switch.
class ConfigurationDesktopModel : public QObject {
    Q_OBJECT
    Q_CLASSINFO("Config", "cMVersion")
    Q_PROPERTY(int cMVersion READ cMVersion WRITE setcMVersion NOTIFY cMVersionChanged)
    Q_CLASSINFO("Config", "resetAttention")
    Q_PROPERTY(bool resetAttention READ resetAttention WRITE setresetAttention NOTIFY
                   resetAttentionChanged)
    Q_CLASSINFO("Config", "showAttention")
    Q_PROPERTY(
        bool showAttention READ showAttention WRITE setshowAttention NOTIFY showAttentionChanged)
    Q_CLASSINFO("Config", "searchIndex")
    Q_PROPERTY(int searchIndex READ searchIndex WRITE setsearchIndex NOTIFY searchIndexChanged)
    Q_CLASSINFO("Config", "resizeManual")
    Q_PROPERTY(bool resizeManual READ resizeManual WRITE setresizeManual NOTIFY resizeManualChanged)
    Q_CLASSINFO("Config", "rightTaskEnable")
    Q_PROPERTY(bool rightTaskEnable READ rightTaskEnable WRITE setrightTaskEnable NOTIFY
                   rightTaskEnableChanged)
    Q_CLASSINFO("Config", "rightFollowEnable")
    Q_PROPERTY(bool rightFollowEnable READ rightFollowEnable WRITE setrightFollowEnable NOTIFY
                   rightFollowEnableChanged)
    Q_CLASSINFO("Config", "leftUpcomingEnable")
    Q_PROPERTY(bool leftUpcomingEnable READ leftUpcomingEnable WRITE setleftUpcomingEnable NOTIFY
                   leftUpcomingEnableChanged)
    Q_CLASSINFO("Config", "leftTaskEnable")
    Q_PROPERTY(bool leftTaskEnable READ leftTaskEnable WRITE setleftTaskEnable NOTIFY
                   leftTaskEnableChanged)
    Q_CLASSINFO("Config", "leftFollowEnable")
    Q_PROPERTY(bool leftFollowEnable READ leftFollowEnable WRITE setleftFollowEnable NOTIFY
                   leftFollowEnableChanged)
    Q_CLASSINFO("Config", "dashboardLeftFollowUpFilterBy")
    Q_PROPERTY(int dashboardLeftFollowUpFilterBy READ dashboardLeftFollowUpFilterBy WRITE
                   setdashboardLeftFollowUpFilterBy NOTIFY dashboardLeftFollowUpFilterByChanged)
    Q_CLASSINFO("Config", "dashboardLeftFollowStatus")
    Q_PROPERTY(int dashboardLeftFollowStatus READ dashboardLeftFollowStatus WRITE
                   setdashboardLeftFollowStatus NOTIFY dashboardLeftFollowStatusChanged)
    Q_CLASSINFO("Config", "dashboardRightFollowUpFilterBy")
    Q_PROPERTY(int dashboardRightFollowUpFilterBy READ dashboardRightFollowUpFilterBy WRITE
                   setdashboardRightFollowUpFilterBy NOTIFY dashboardRightFollowUpFilterByChanged)
    Q_CLASSINFO("Config", "dashboardRightMedicalRecordFilterBy")
    Q_PROPERTY(int dashboardRightMedicalRecordFilterBy READ dashboardRightMedicalRecordFilterBy
                   WRITE setdashboardRightMedicalRecordFilterBy NOTIFY
                       dashboardRightMedicalRecordFilterByChanged)
    Q_CLASSINFO("Config", "dashboardLeftTaskStatus")
    Q_PROPERTY(int dashboardLeftTaskStatus READ dashboardLeftTaskStatus WRITE
                   setdashboardLeftTaskStatus NOTIFY dashboardLeftTaskStatusChanged)
    Q_CLASSINFO("Config", "dashboardLeftTaskFilterByView")
    Q_PROPERTY(int dashboardLeftTaskFilterByView READ dashboardLeftTaskFilterByView WRITE
                   setdashboardLeftTaskFilterByView NOTIFY dashboardLeftTaskFilterByViewChanged)
    Q_CLASSINFO("Config", "startDateRangeFollowUp")
    Q_PROPERTY(QDateTime startDateRangeFollowUp READ startDateRangeFollowUp WRITE
                   setstartDateRangeFollowUp NOTIFY startDateRangeFollowUpChanged)
    Q_CLASSINFO("Config", "endDateRangeFollowUp")
    Q_PROPERTY(QDateTime endDateRangeFollowUp READ endDateRangeFollowUp WRITE
                   setendDateRangeFollowUp NOTIFY endDateRangeFollowUpChanged)
    Q_CLASSINFO("Config", "startDateRangeFolloupRightSide")
    Q_PROPERTY(QDateTime startDateRangeFolloupRightSide READ startDateRangeFolloupRightSide WRITE
                   setstartDateRangeFolloupRightSide NOTIFY startDateRangeFolloupRightSideChanged)
    Q_CLASSINFO("Config", "endDateRangeFollowUpRightSide")
    Q_PROPERTY(QDateTime endDateRangeFollowUpRightSide READ endDateRangeFollowUpRightSide WRITE
                   setendDateRangeFollowUpRightSide NOTIFY endDateRangeFollowUpRightSideChanged)
    Q_CLASSINFO("Config", "defaultTopNavigationMenu")
    Q_PROPERTY(int defaultTopNavigationMenu READ defaultTopNavigationMenu WRITE
                   setdefaultTopNavigationMenu NOTIFY defaultTopNavigationMenuChanged)
    Q_CLASSINFO("Config", "defaultSubMenu")
    Q_PROPERTY(
        int defaultSubMenu READ defaultSubMenu WRITE setdefaultSubMenu NOTIFY defaultSubMenuChanged)
    Q_CLASSINFO("Config", "subMenuIndex")
    Q_PROPERTY(int subMenuIndex READ subMenuIndex WRITE setsubMenuIndex NOTIFY subMenuIndexChanged)
    Q_CLASSINFO("Config", "recordDefaultPage")
    Q_PROPERTY(int recordDefaultPage READ recordDefaultPage WRITE setrecordDefaultPage NOTIFY
                   recordDefaultPageChanged)
    Q_CLASSINFO("Config", "subRecordDefaultPage")
    Q_PROPERTY(int subRecordDefaultPage READ subRecordDefaultPage WRITE setsubRecordDefaultPage
                   NOTIFY subRecordDefaultPageChanged)
    Q_CLASSINFO("Config", "recordAutoLoadView")
    Q_PROPERTY(int recordAutoLoadView READ recordAutoLoadView WRITE setrecordAutoLoadView NOTIFY
                   recordAutoLoadViewChanged)
    Q_CLASSINFO("Config", "recordLoadBlankPage")
    Q_PROPERTY(bool recordLoadBlankPage READ recordLoadBlankPage WRITE setrecordLoadBlankPage NOTIFY
                   recordLoadBlankPageChanged)
    Q_CLASSINFO("Config", "recordShowDeceasedPet")
    Q_PROPERTY(bool recordShowDeceasedPet READ recordShowDeceasedPet WRITE setrecordShowDeceasedPet
                   NOTIFY recordShowDeceasedPetChanged)
    Q_CLASSINFO("Config", "recordLoadDeceasedPet")
    Q_PROPERTY(bool recordLoadDeceasedPet READ recordLoadDeceasedPet WRITE setrecordLoadDeceasedPet
                   NOTIFY recordLoadDeceasedPetChanged)
    Q_CLASSINFO("Config", "recordGlobalSetting")
    Q_PROPERTY(bool recordGlobalSetting READ recordGlobalSetting WRITE setrecordGlobalSetting NOTIFY
                   recordGlobalSettingChanged)
    Q_CLASSINFO("Config", "recordLoadCalender")
    Q_PROPERTY(int recordLoadCalender READ recordLoadCalender WRITE setrecordLoadCalender NOTIFY
                   recordLoadCalenderChanged)
    Q_CLASSINFO("Config", "recordCalenderZoom")
    Q_PROPERTY(int recordCalenderZoom READ recordCalenderZoom WRITE setrecordCalenderZoom NOTIFY
                   recordCalenderZoomChanged)
    Q_CLASSINFO("Config", "recordGraphCompare")
    Q_PROPERTY(int recordGraphCompare READ recordGraphCompare WRITE setrecordGraphCompare NOTIFY
                   recordGraphCompareChanged)
    Q_CLASSINFO("Config", "pageMedicalRecords")
    Q_PROPERTY(int pageMedicalRecords READ pageMedicalRecords WRITE setpageMedicalRecords NOTIFY
                   pageMedicalRecordsChanged)
    Q_CLASSINFO("Config", "pageInvoiceHistory")
    Q_PROPERTY(int pageInvoiceHistory READ pageInvoiceHistory WRITE setpageInvoiceHistory NOTIFY
                   pageInvoiceHistoryChanged)
    Q_CLASSINFO("Config", "pageLabworkRecords")
    Q_PROPERTY(int pageLabworkRecords READ pageLabworkRecords WRITE setpageLabworkRecords NOTIFY
                   pageLabworkRecordsChanged)
    Q_CLASSINFO("Config", "upcomingFilter")
    Q_PROPERTY(
        int upcomingFilter READ upcomingFilter WRITE setupcomingFilter NOTIFY upcomingFilterChanged)
    Q_CLASSINFO("Config", "upcomingDefault")
    Q_PROPERTY(int upcomingDefault READ upcomingDefault WRITE setupcomingDefault NOTIFY
                   upcomingDefaultChanged)
    Q_CLASSINFO("Config", "halvernMedicalAppointment")
    Q_PROPERTY(bool halvernMedicalAppointment READ halvernMedicalAppointment WRITE
                   sethalvernMedicalAppointment NOTIFY halvernMedicalAppointmentChanged)
    Q_CLASSINFO("Config", "halvernBoarding")
    Q_PROPERTY(bool halvernBoarding READ halvernBoarding WRITE sethalvernBoarding NOTIFY
                   halvernBoardingChanged)
    Q_CLASSINFO("Config", "halvernTechnician")
    Q_PROPERTY(bool halvernTechnician READ halvernTechnician WRITE sethalvernTechnician NOTIFY
                   halvernTechnicianChanged)
    Q_CLASSINFO("Config", "halvernGrooming")
    Q_PROPERTY(bool halvernGrooming READ halvernGrooming WRITE sethalvernGrooming NOTIFY
                   halvernGroomingChanged)
    Q_CLASSINFO("Config", "halvernChatDisplayName")
    Q_PROPERTY(QString halvernChatDisplayName READ halvernChatDisplayName WRITE
                   sethalvernChatDisplayName NOTIFY halvernChatDisplayNameChanged)
    Q_CLASSINFO("Config", "halvernChatEnabled")
    Q_PROPERTY(bool halvernChatEnabled READ halvernChatEnabled WRITE sethalvernChatEnabled NOTIFY
                   halvernChatEnabledChanged)
    Q_CLASSINFO("Config", "halvernChatVisibleToPetOwner")
    Q_PROPERTY(bool halvernChatVisibleToPetOwner READ halvernChatVisibleToPetOwner WRITE
                   sethalvernChatVisibleToPetOwner NOTIFY halvernChatVisibleToPetOwnerChanged)
    Q_CLASSINFO("Config", "halvernChatOrvHuldenPublicChat")
    Q_PROPERTY(bool halvernChatOrvHuldenPublicChat READ halvernChatOrvHuldenPublicChat WRITE
                   sethalvernChatOrvHuldenPublicChat NOTIFY halvernChatOrvHuldenPublicChatChanged)
    Q_CLASSINFO("Config", "halvernChatAutoReplyEnable")
    Q_PROPERTY(bool halvernChatAutoReplyEnable READ halvernChatAutoReplyEnable WRITE
                   sethalvernChatAutoReplyEnable NOTIFY halvernChatAutoReplyEnableChanged)
    Q_CLASSINFO("Config", "halvernChatAutoReplyResponseTime")
    Q_PROPERTY(
        double halvernChatAutoReplyResponseTime READ halvernChatAutoReplyResponseTime WRITE
            sethalvernChatAutoReplyResponseTime NOTIFY halvernChatAutoReplyResponseTimeChanged)
    Q_CLASSINFO("Config", "halvernChatAutoReplyResponseText")
    Q_PROPERTY(
        QString halvernChatAutoReplyResponseText READ halvernChatAutoReplyResponseText WRITE
            sethalvernChatAutoReplyResponseText NOTIFY halvernChatAutoReplyResponseTextChanged)
    Q_CLASSINFO("Config", "applyHalvernThemeToTeluma")
    Q_PROPERTY(bool applyHalvernThemeToTeluma READ applyHalvernThemeToTeluma WRITE
                   setapplyHalvernThemeToTeluma NOTIFY applyHalvernThemeToTelumaChanged)
    Q_CLASSINFO("Config", "appTheme")
    Q_PROPERTY(QString appTheme READ appTheme WRITE setappTheme NOTIFY appThemeChanged)
    Q_CLASSINFO("Config", "copyPasteEnable")
    Q_PROPERTY(bool copyPasteEnable READ copyPasteEnable WRITE setcopyPasteEnable NOTIFY
                   copyPasteEnableChanged)
    Q_CLASSINFO("Config", "acceptAgreement")
    Q_PROPERTY(bool acceptAgreement READ acceptAgreement WRITE setacceptAgreement NOTIFY
                   acceptAgreementChanged)
    Q_CLASSINFO("Config", "acceptMessage")
    Q_PROPERTY(
        bool acceptMessage READ acceptMessage WRITE setacceptMessage NOTIFY acceptMessageChanged)
    Q_CLASSINFO("Config", "indexChartLogin")
    Q_PROPERTY(int indexChartLogin READ indexChartLogin WRITE setindexChartLogin NOTIFY
                   indexChartLoginChanged)
    Q_CLASSINFO("Config", "indexSurveyChart")
    Q_PROPERTY(int indexSurveyChart READ indexSurveyChart WRITE setindexSurveyChart NOTIFY
                   indexSurveyChartChanged)
    Q_CLASSINFO("Config", "indexEmailStats")
    Q_PROPERTY(int indexEmailStats READ indexEmailStats WRITE setindexEmailStats NOTIFY
                   indexEmailStatsChanged)
    Q_CLASSINFO("Config", "indexEmailAddressDrop")
    Q_PROPERTY(int indexEmailAddressDrop READ indexEmailAddressDrop WRITE setindexEmailAddressDrop
                   NOTIFY indexEmailAddressDropChanged)
    Q_CLASSINFO("Config", "indexSurveyDashboard")
    Q_PROPERTY(int indexSurveyDashboard READ indexSurveyDashboard WRITE setindexSurveyDashboard
                   NOTIFY indexSurveyDashboardChanged)
    Q_CLASSINFO("Config", "loadDefaultSurvey")
    Q_PROPERTY(bool loadDefaultSurvey READ loadDefaultSurvey WRITE setloadDefaultSurvey NOTIFY
                   loadDefaultSurveyChanged)
    Q_CLASSINFO("Config", "receptionistCategoryDescriptor")
    Q_PROPERTY(QVariant receptionistCategoryDescriptor READ receptionistCategoryDescriptor WRITE
                   setreceptionistCategoryDescriptor NOTIFY receptionistCategoryDescriptorChanged)
    Q_CLASSINFO("Config", "confirmationAppointmentTools")
    Q_PROPERTY(QVariantList confirmationAppointmentTools READ confirmationAppointmentTools WRITE
                   setconfirmationAppointmentTools NOTIFY confirmationAppointmentToolsChanged)
    Q_CLASSINFO("Config", "followupAppointmentTools")
    Q_PROPERTY(QVariantList followupAppointmentTools READ followupAppointmentTools WRITE
                   setfollowupAppointmentTools NOTIFY followupAppointmentToolsChanged)
    Q_CLASSINFO("Config", "taskAppointmentTools")
    Q_PROPERTY(QVariantList taskAppointmentTools READ taskAppointmentTools WRITE
                   settaskAppointmentTools NOTIFY taskAppointmentToolsChanged)
    Q_CLASSINFO("Config", "globalAppConfig")
    Q_PROPERTY(GlobalAppConfig* globalAppConfig READ globalAppConfig WRITE setglobalAppConfig NOTIFY
                   globalAppConfigChanged)
public:
    // With the default null parent Qt does not delete the model, so its creator has to. The
    // explicit keyword stops a QObject pointer from being converted to a settings record by
    // accident.
    explicit ConfigurationDesktopModel(QObject* parent = nullptr);

    // The getters return the field as it is and have no side effects, so they can be called from a
    // slot of the matching signal. On a fresh model they give the starting value, here 0, which
    // cannot be told apart from a 0 that was set on purpose.
    int cMVersion() const { return m_cMVersion; }
    void setcMVersion(int value);
    // Reading the flag does not clear it; it stays as it is until setresetAttention is called.
    bool resetAttention() const { return m_resetAttention; }
    void setresetAttention(bool value);
    bool showAttention() const { return m_showAttention; }
    void setshowAttention(bool value);
    int searchIndex() const { return m_searchIndex; }
    void setsearchIndex(int value);
    bool resizeManual() const { return m_resizeManual; }
    void setresizeManual(bool value);
    // The two right-hand and three left-hand switches are independent flags. This class does not
    // require that at least one, or at most one, of them is on.
    bool rightTaskEnable() const { return m_rightTaskEnable; }
    void setrightTaskEnable(bool value);
    bool rightFollowEnable() const { return m_rightFollowEnable; }
    void setrightFollowEnable(bool value);
    bool leftUpcomingEnable() const { return m_leftUpcomingEnable; }
    void setleftUpcomingEnable(bool value);
    bool leftTaskEnable() const { return m_leftTaskEnable; }
    void setleftTaskEnable(bool value);
    bool leftFollowEnable() const { return m_leftFollowEnable; }
    void setleftFollowEnable(bool value);
    // The filter and status settings are plain ints, and this class maps none of them to an enum.
    // Whoever reads one decides what its numbers mean, so renumbering the choices there also
    // changes the meaning of values that were set earlier.
    int dashboardLeftFollowUpFilterBy() const { return m_dashboardLeftFollowUpFilterBy; }
    void setdashboardLeftFollowUpFilterBy(int value);
    int dashboardLeftFollowStatus() const { return m_dashboardLeftFollowStatus; }
    void setdashboardLeftFollowStatus(int value);
    int dashboardRightFollowUpFilterBy() const { return m_dashboardRightFollowUpFilterBy; }
    void setdashboardRightFollowUpFilterBy(int value);
    int dashboardRightMedicalRecordFilterBy() const {
        return m_dashboardRightMedicalRecordFilterBy;
    }
    void setdashboardRightMedicalRecordFilterBy(int value);
    int dashboardLeftTaskStatus() const { return m_dashboardLeftTaskStatus; }
    void setdashboardLeftTaskStatus(int value);
    int dashboardLeftTaskFilterByView() const { return m_dashboardLeftTaskFilterByView; }
    void setdashboardLeftTaskFilterByView(int value);
    // Returned by value, so the caller has its own copy and cannot alter the stored bound. Until a
    // bound is set the result is a null QDateTime, for which isValid() is false; test that before
    // comparing or formatting it.
    QDateTime startDateRangeFollowUp() const { return m_startDateRangeFollowUp; }
    void setstartDateRangeFollowUp(const QDateTime& value);
    QDateTime endDateRangeFollowUp() const { return m_endDateRangeFollowUp; }
    void setendDateRangeFollowUp(const QDateTime& value);
    // The spelling Folloup is part of the property name, the Config entry, the setter and the
    // signal. Renaming just this getter breaks the READ clause, and renaming the property changes
    // the name under which the meta-object finds it.
    QDateTime startDateRangeFolloupRightSide() const { return m_startDateRangeFolloupRightSide; }
    void setstartDateRangeFolloupRightSide(const QDateTime& value);
    QDateTime endDateRangeFollowUpRightSide() const { return m_endDateRangeFollowUpRightSide; }
    void setendDateRangeFollowUpRightSide(const QDateTime& value);
    int defaultTopNavigationMenu() const { return m_defaultTopNavigationMenu; }
    void setdefaultTopNavigationMenu(int value);
    // defaultSubMenu and subMenuIndex are two fields, and writing one does not copy it to the
    // other.
    int defaultSubMenu() const { return m_defaultSubMenu; }
    void setdefaultSubMenu(int value);
    int subMenuIndex() const { return m_subMenuIndex; }
    void setsubMenuIndex(int value);
    int recordDefaultPage() const { return m_recordDefaultPage; }
    void setrecordDefaultPage(int value);
    int subRecordDefaultPage() const { return m_subRecordDefaultPage; }
    void setsubRecordDefaultPage(int value);
    int recordAutoLoadView() const { return m_recordAutoLoadView; }
    void setrecordAutoLoadView(int value);
    bool recordLoadBlankPage() const { return m_recordLoadBlankPage; }
    void setrecordLoadBlankPage(bool value);
    // There is no link between recordShowDeceasedPet and recordLoadDeceasedPet, so four
    // combinations can occur, for example show on and load off. Code that reads one should not
    // infer the other from it.
    bool recordShowDeceasedPet() const { return m_recordShowDeceasedPet; }
    void setrecordShowDeceasedPet(bool value);
    bool recordLoadDeceasedPet() const { return m_recordLoadDeceasedPet; }
    void setrecordLoadDeceasedPet(bool value);
    bool recordGlobalSetting() const { return m_recordGlobalSetting; }
    void setrecordGlobalSetting(bool value);
    int recordLoadCalender() const { return m_recordLoadCalender; }
    void setrecordLoadCalender(int value);
    // Calender is the spelling used in the property as well. A lookup by name has to use it too:
    // property("recordCalendarZoom") finds nothing and gives an invalid QVariant.
    int recordCalenderZoom() const { return m_recordCalenderZoom; }
    void setrecordCalenderZoom(int value);
    int recordGraphCompare() const { return m_recordGraphCompare; }
    void setrecordGraphCompare(int value);
    int pageMedicalRecords() const { return m_pageMedicalRecords; }
    void setpageMedicalRecords(int value);
    int pageInvoiceHistory() const { return m_pageInvoiceHistory; }
    void setpageInvoiceHistory(int value);
    int pageLabworkRecords() const { return m_pageLabworkRecords; }
    void setpageLabworkRecords(int value);
    int upcomingFilter() const { return m_upcomingFilter; }
    void setupcomingFilter(int value);
    int upcomingDefault() const { return m_upcomingDefault; }
    void setupcomingDefault(int value);
    // This switch and the boarding, technician and grooming ones are stored one by one. No master
    // switch stands over them in this class, so turning the group off takes four setter calls.
    bool halvernMedicalAppointment() const { return m_halvernMedicalAppointment; }
    void sethalvernMedicalAppointment(bool value);
    bool halvernBoarding() const { return m_halvernBoarding; }
    void sethalvernBoarding(bool value);
    bool halvernTechnician() const { return m_halvernTechnician; }
    void sethalvernTechnician(bool value);
    bool halvernGrooming() const { return m_halvernGrooming; }
    void sethalvernGrooming(bool value);
    // Empty until a name is set, so a reader that displays it needs a fallback of its own.
    QString halvernChatDisplayName() const { return m_halvernChatDisplayName; }
    void sethalvernChatDisplayName(const QString& value);
    bool halvernChatEnabled() const { return m_halvernChatEnabled; }
    void sethalvernChatEnabled(bool value);
    bool halvernChatVisibleToPetOwner() const { return m_halvernChatVisibleToPetOwner; }
    void sethalvernChatVisibleToPetOwner(bool value);
    bool halvernChatOrvHuldenPublicChat() const { return m_halvernChatOrvHuldenPublicChat; }
    void sethalvernChatOrvHuldenPublicChat(bool value);
    bool halvernChatAutoReplyEnable() const { return m_halvernChatAutoReplyEnable; }
    void sethalvernChatAutoReplyEnable(bool value);
    // The property, the setter and the field are all double, so a fraction such as 1.5 is not cut
    // to a whole number on the way through. Callers should keep it in a double for the same
    // reason.
    double halvernChatAutoReplyResponseTime() const { return m_halvernChatAutoReplyResponseTime; }
    void sethalvernChatAutoReplyResponseTime(double value);
    QString halvernChatAutoReplyResponseText() const { return m_halvernChatAutoReplyResponseText; }
    void sethalvernChatAutoReplyResponseText(const QString& value);
    // Setting this flag does not change appTheme, and setting appTheme does not change this flag.
    // A reader that needs both must listen to both signals.
    bool applyHalvernThemeToTeluma() const { return m_applyHalvernThemeToTeluma; }
    void setapplyHalvernThemeToTeluma(bool value);
    QString appTheme() const { return m_appTheme; }
    void setappTheme(const QString& value);
    bool copyPasteEnable() const { return m_copyPasteEnable; }
    void setcopyPasteEnable(bool value);
    // Starts as false, and no other setter turns it on as a side effect. If it reads true,
    // setacceptAgreement was called with true on this object.
    bool acceptAgreement() const { return m_acceptAgreement; }
    void setacceptAgreement(bool value);
    bool acceptMessage() const { return m_acceptMessage; }
    void setacceptMessage(bool value);
    int indexChartLogin() const { return m_indexChartLogin; }
    void setindexChartLogin(int value);
    int indexSurveyChart() const { return m_indexSurveyChart; }
    void setindexSurveyChart(int value);
    int indexEmailStats() const { return m_indexEmailStats; }
    void setindexEmailStats(int value);
    int indexEmailAddressDrop() const { return m_indexEmailAddressDrop; }
    void setindexEmailAddressDrop(int value);
    int indexSurveyDashboard() const { return m_indexSurveyDashboard; }
    void setindexSurveyDashboard(int value);
    bool loadDefaultSurvey() const { return m_loadDefaultSurvey; }
    void setloadDefaultSurvey(bool value);
    // Gives an invalid QVariant until a descriptor is set, because the constructor fills the three
    // tool lists but not this field. Check isValid() first, since converting an invalid variant
    // yields a default-built value that can be mistaken for real data.
    QVariant receptionistCategoryDescriptor() const { return m_receptionistCategoryDescriptor; }
    void setreceptionistCategoryDescriptor(const QVariant& value);
    // Returns a copy of the list. Qt shares the data until one side is changed, so the call is
    // cheap, and edits to the result stay with the caller. A variant that holds a pointer would
    // still refer to the same object after the copy.
    QVariantList confirmationAppointmentTools() const { return m_confirmationAppointmentTools; }
    void setconfirmationAppointmentTools(const QVariantList& value);
    QVariantList followupAppointmentTools() const { return m_followupAppointmentTools; }
    void setfollowupAppointmentTools(const QVariantList& value);
    QVariantList taskAppointmentTools() const { return m_taskAppointmentTools; }
    void settaskAppointmentTools(const QVariantList& value);
    // Returns the stored pointer and not a copy, so changes made through it show up in this model
    // at once without raising globalAppConfigChanged. The object created by the constructor
    // belongs to the model: callers must not delete it, and should fetch the pointer again after
    // that signal instead of keeping an old one.
    GlobalAppConfig* globalAppConfig() const { return m_globalAppConfig; }
    void setglobalAppConfig(GlobalAppConfig* value);

Q_SIGNALS:
    // The signals carry no argument, so a listener reads the new value from the getter. Each name
    // must match the NOTIFY clause of its property. Their bodies are generated by moc and must not
    // be written by hand.
    void cMVersionChanged();
    void resetAttentionChanged();
    void showAttentionChanged();
    void searchIndexChanged();
    void resizeManualChanged();
    void rightTaskEnableChanged();
    void rightFollowEnableChanged();
    void leftUpcomingEnableChanged();
    void leftTaskEnableChanged();
    void leftFollowEnableChanged();
    void dashboardLeftFollowUpFilterByChanged();
    void dashboardLeftFollowStatusChanged();
    void dashboardRightFollowUpFilterByChanged();
    void dashboardRightMedicalRecordFilterByChanged();
    void dashboardLeftTaskStatusChanged();
    void dashboardLeftTaskFilterByViewChanged();
    // Tells only that the start was written. A view that shows the full range should listen to
    // endDateRangeFollowUpChanged as well, and be ready for two updates when both ends are
    // changed.
    void startDateRangeFollowUpChanged();
    void endDateRangeFollowUpChanged();
    void startDateRangeFolloupRightSideChanged();
    void endDateRangeFollowUpRightSideChanged();
    void defaultTopNavigationMenuChanged();
    void defaultSubMenuChanged();
    void subMenuIndexChanged();
    void recordDefaultPageChanged();
    void subRecordDefaultPageChanged();
    void recordAutoLoadViewChanged();
    void recordLoadBlankPageChanged();
    void recordShowDeceasedPetChanged();
    void recordLoadDeceasedPetChanged();
    void recordGlobalSettingChanged();
    void recordLoadCalenderChanged();
    void recordCalenderZoomChanged();
    void recordGraphCompareChanged();
    void pageMedicalRecordsChanged();
    void pageInvoiceHistoryChanged();
    void pageLabworkRecordsChanged();
    void upcomingFilterChanged();
    void upcomingDefaultChanged();
    void halvernMedicalAppointmentChanged();
    void halvernBoardingChanged();
    void halvernTechnicianChanged();
    void halvernGroomingChanged();
    void halvernChatDisplayNameChanged();
    void halvernChatEnabledChanged();
    void halvernChatVisibleToPetOwnerChanged();
    void halvernChatOrvHuldenPublicChatChanged();
    void halvernChatAutoReplyEnableChanged();
    void halvernChatAutoReplyResponseTimeChanged();
    void halvernChatAutoReplyResponseTextChanged();
    void applyHalvernThemeToTelumaChanged();
    void appThemeChanged();
    void copyPasteEnableChanged();
    void acceptAgreementChanged();
    void acceptMessageChanged();
    void indexChartLoginChanged();
    void indexSurveyChartChanged();
    void indexEmailStatsChanged();
    void indexEmailAddressDropChanged();
    void indexSurveyDashboardChanged();
    void loadDefaultSurveyChanged();
    // Concerns the variant as a whole. There is no signal for a part of its content, so a changed
    // descriptor has to be passed in through the setter again.
    void receptionistCategoryDescriptorChanged();
    // Does not say which entry differs, so a listener has to rebuild its view from the getter or
    // compare the list with the one it had.
    void confirmationAppointmentToolsChanged();
    void followupAppointmentToolsChanged();
    void taskAppointmentToolsChanged();
    // Raised for a change of the config object, not for a change of a setting inside it; this
    // class does not forward the latter.
    void globalAppConfigChanged();

private:
    // The initialisers from here on apply unless the constructor's initialiser list names the
    // field. It does so for four of them: the three tool lists and m_globalAppConfig. To change
    // another default, edit it here.
    int m_cMVersion = 0;
    bool m_resetAttention = true;
    bool m_showAttention = true;
    // One of five int fields that do not start at 0; the others are m_recordCalenderZoom and the
    // three page settings. Code that resets a record by writing 0 to the ints would therefore not
    // restore the defaults.
    int m_searchIndex = 1;
    bool m_resizeManual = false;
    bool m_rightTaskEnable = false;
    bool m_rightFollowEnable = false;
    // Of the five side switches this is the one that starts on. A fresh record has left upcoming
    // enabled, while right task, right follow, left task and left follow are off.
    bool m_leftUpcomingEnable = true;
    bool m_leftTaskEnable = false;
    bool m_leftFollowEnable = false;
    // This and the next five ints start at 0. No marker such as -1 stands for an unset choice, so
    // readers have to treat 0 as a regular value.
    int m_dashboardLeftFollowUpFilterBy = 0;
    int m_dashboardLeftFollowStatus = 0;
    int m_dashboardRightFollowUpFilterBy = 0;
    int m_dashboardRightMedicalRecordFilterBy = 0;
    int m_dashboardLeftTaskStatus = 0;
    int m_dashboardLeftTaskFilterByView = 0;
    // The four QDateTime fields need no initialiser, as QDateTime's own constructor makes them
    // null. Unlike the 0 of the int fields, null differs from a real point in time, so an unset
    // bound can be recognised.
    QDateTime m_startDateRangeFollowUp;
    QDateTime m_endDateRangeFollowUp;
    QDateTime m_startDateRangeFolloupRightSide;
    QDateTime m_endDateRangeFollowUpRightSide;
    int m_defaultTopNavigationMenu = 0;
    int m_defaultSubMenu = 0;
    int m_subMenuIndex = 0;
    int m_recordDefaultPage = 0;
    int m_subRecordDefaultPage = 0;
    int m_recordAutoLoadView = 0;
    bool m_recordLoadBlankPage = false;
    bool m_recordShowDeceasedPet = false;
    bool m_recordLoadDeceasedPet = false;
    // Starts on, unlike the three record flags declared just before it.
    bool m_recordGlobalSetting = true;
    int m_recordLoadCalender = 0;
    // Code that changes which zoom values are accepted must keep 5 among them or change this
    // default as well.
    int m_recordCalenderZoom = 5;
    int m_recordGraphCompare = 0;
    // The three page settings start alike but have a literal each, so changing the common starting
    // value means editing three lines.
    int m_pageMedicalRecords = 50;
    int m_pageInvoiceHistory = 50;
    int m_pageLabworkRecords = 50;
    int m_upcomingFilter = 0;
    int m_upcomingDefault = 0;
    // These four switches start as true, so a reader finds them on in a record where nothing has
    // been set yet.
    bool m_halvernMedicalAppointment = true;
    bool m_halvernBoarding = true;
    bool m_halvernTechnician = true;
    bool m_halvernGrooming = true;
    QString m_halvernChatDisplayName;
    // The chat flag and the two visibility flags after it start on; auto-reply is the one chat
    // flag that starts off.
    bool m_halvernChatEnabled = true;
    bool m_halvernChatVisibleToPetOwner = true;
    bool m_halvernChatOrvHuldenPublicChat = true;
    // Off at first, although the time and text below are already filled in. On a fresh record,
    // sethalvernChatAutoReplyEnable(true) is thus enough to give a reader a full set: true, 90 and
    // the default reply.
    bool m_halvernChatAutoReplyEnable = false;
    double m_halvernChatAutoReplyResponseTime = 90;
    // QStringLiteral prepares the string data at compile time, so creating a record does not
    // convert the text at run time. It does not pass through tr(), so the default reply is in
    // English whatever language the application runs in.
    QString m_halvernChatAutoReplyResponseText =
        QStringLiteral("I'll be with you in just a minute");
    bool m_applyHalvernThemeToTeluma = false;
    // Has no initialiser and starts as an empty string, which a reader must expect wherever no
    // theme has been set.
    QString m_appTheme;
    // Starts on, whereas the two accept flags that follow start off and need an explicit write.
    bool m_copyPasteEnable = true;
    bool m_acceptAgreement = false;
    bool m_acceptMessage = false;
    // The five index fields from here start at 0. They are not adjusted when the lists they may
    // point into change, so a reader has to check the range before using one as a position.
    int m_indexChartLogin = 0;
    int m_indexSurveyChart = 0;
    int m_indexEmailStats = 0;
    int m_indexEmailAddressDrop = 0;
    int m_indexSurveyDashboard = 0;
    bool m_loadDefaultSurvey = false;
    // Left invalid on construction. A reader can use that to tell a record without a descriptor
    // from one that has received its own.
    QVariant m_receptionistCategoryDescriptor;
    // The three lists look empty here, but the constructor fills them from
    // CategoryDescriptorTable, so a new record already offers its default tools. Keep their order
    // the same as in the constructor's initialiser list, because C++ initialises by declaration
    // order and compilers can warn when the two differ.
    QVariantList m_confirmationAppointmentTools;
    QVariantList m_followupAppointmentTools;
    QVariantList m_taskAppointmentTools;
    // The constructor replaces this null, so the getter returns an object from the start. The
    // class declares no destructor that deletes it; the clean-up rests on the parent link given to
    // the GlobalAppConfig when it is created.
    GlobalAppConfig* m_globalAppConfig = nullptr;
};
