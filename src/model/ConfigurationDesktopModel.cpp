/*
 * Builds the desktop settings with their starting values and turns property writes into change
 * signals. The constructor takes three tool lists from CategoryDescriptorTable and creates the
 * nested GlobalAppConfig; the remaining fields keep the initialisers from the class declaration. A
 * plain setter hands its field and the new value to ModelValues::assign and emits the matching
 * signal when that returns true. setglobalAppConfig goes through ModelValues::replaceChild
 * instead, which is also given this model. The setters do not call one another, so one write
 * concerns one setting and raises at most one signal from here.
 */
#include "model/ConfigurationDesktopModel.h"

#include "model/CategoryDescriptorTable.h"
#include "model/GlobalAppConfig.h"
#include "model/ModelValues.h"

// The QObject base is built before the members, so this model can already act as parent when the
// GlobalAppConfig is created; that parent link makes Qt delete the config together with the model.
// The initialisers follow the declaration order of the fields, which is the order C++ runs them in
// whatever is written here. The fields are filled directly, so no change signal goes out for the
// defaults, and code that needs them must read the getters once after construction.
ConfigurationDesktopModel::ConfigurationDesktopModel(QObject* parent)
    : QObject(parent)
    , m_confirmationAppointmentTools(CategoryDescriptorTable::confirmationTools())
    , m_followupAppointmentTools(CategoryDescriptorTable::followUpTools())
    , m_taskAppointmentTools(CategoryDescriptorTable::taskTools())
    , m_globalAppConfig(new GlobalAppConfig(this)) {}

// assign runs before emit, so a directly connected slot that calls cMVersion() gets the value as
// it stands after the write. Nothing in this class raises the number when other settings change; a
// caller has to do that through this setter.
void ConfigurationDesktopModel::setcMVersion(int value) {
    if (ModelValues::assign(m_cMVersion, value))
        emit cMVersionChanged();
}

// Apart from the signal, storing the flag is all that happens: no other field is cleared or
// restored here.
void ConfigurationDesktopModel::setresetAttention(bool value) {
    if (ModelValues::assign(m_resetAttention, value))
        emit resetAttentionChanged();
}

void ConfigurationDesktopModel::setshowAttention(bool value) {
    if (ModelValues::assign(m_showAttention, value))
        emit showAttentionChanged();
}

void ConfigurationDesktopModel::setsearchIndex(int value) {
    if (ModelValues::assign(m_searchIndex, value))
        emit searchIndexChanged();
}

void ConfigurationDesktopModel::setresizeManual(bool value) {
    if (ModelValues::assign(m_resizeManual, value))
        emit resizeManualChanged();
}

void ConfigurationDesktopModel::setrightTaskEnable(bool value) {
    if (ModelValues::assign(m_rightTaskEnable, value))
        emit rightTaskEnableChanged();
}

void ConfigurationDesktopModel::setrightFollowEnable(bool value) {
    if (ModelValues::assign(m_rightFollowEnable, value))
        emit rightFollowEnableChanged();
}

void ConfigurationDesktopModel::setleftUpcomingEnable(bool value) {
    if (ModelValues::assign(m_leftUpcomingEnable, value))
        emit leftUpcomingEnableChanged();
}

void ConfigurationDesktopModel::setleftTaskEnable(bool value) {
    if (ModelValues::assign(m_leftTaskEnable, value))
        emit leftTaskEnableChanged();
}

void ConfigurationDesktopModel::setleftFollowEnable(bool value) {
    if (ModelValues::assign(m_leftFollowEnable, value))
        emit leftFollowEnableChanged();
}

// Left and right dashboard settings are separate fields with separate signals. Writing the left
// filter leaves dashboardRightFollowUpFilterBy as it was, so a screen that wants both sides alike
// has to call both setters.
void ConfigurationDesktopModel::setdashboardLeftFollowUpFilterBy(int value) {
    if (ModelValues::assign(m_dashboardLeftFollowUpFilterBy, value))
        emit dashboardLeftFollowUpFilterByChanged();
}

void ConfigurationDesktopModel::setdashboardLeftFollowStatus(int value) {
    if (ModelValues::assign(m_dashboardLeftFollowStatus, value))
        emit dashboardLeftFollowStatusChanged();
}

void ConfigurationDesktopModel::setdashboardRightFollowUpFilterBy(int value) {
    if (ModelValues::assign(m_dashboardRightFollowUpFilterBy, value))
        emit dashboardRightFollowUpFilterByChanged();
}

void ConfigurationDesktopModel::setdashboardRightMedicalRecordFilterBy(int value) {
    if (ModelValues::assign(m_dashboardRightMedicalRecordFilterBy, value))
        emit dashboardRightMedicalRecordFilterByChanged();
}

void ConfigurationDesktopModel::setdashboardLeftTaskStatus(int value) {
    if (ModelValues::assign(m_dashboardLeftTaskStatus, value))
        emit dashboardLeftTaskStatusChanged();
}

void ConfigurationDesktopModel::setdashboardLeftTaskFilterByView(int value) {
    if (ModelValues::assign(m_dashboardLeftTaskFilterByView, value))
        emit dashboardLeftTaskFilterByViewChanged();
}

// Start and end are written one at a time. Moving a range from days 1 to 7 to days 10 to 20 by
// setting the start first gives 10 to 7 until the end is written too, so a slot on this signal
// must cope with a start that lies after the end.
void ConfigurationDesktopModel::setstartDateRangeFollowUp(const QDateTime& value) {
    if (ModelValues::assign(m_startDateRangeFollowUp, value))
        emit startDateRangeFollowUpChanged();
}

void ConfigurationDesktopModel::setendDateRangeFollowUp(const QDateTime& value) {
    if (ModelValues::assign(m_endDateRangeFollowUp, value))
        emit endDateRangeFollowUpChanged();
}

// The partner of this setter is setendDateRangeFollowUpRightSide, although the two names are
// spelled differently. The right-hand range does not follow the left-hand one; each pair has to be
// set on its own.
void ConfigurationDesktopModel::setstartDateRangeFolloupRightSide(const QDateTime& value) {
    if (ModelValues::assign(m_startDateRangeFolloupRightSide, value))
        emit startDateRangeFolloupRightSideChanged();
}

void ConfigurationDesktopModel::setendDateRangeFollowUpRightSide(const QDateTime& value) {
    if (ModelValues::assign(m_endDateRangeFollowUpRightSide, value))
        emit endDateRangeFollowUpRightSideChanged();
}

void ConfigurationDesktopModel::setdefaultTopNavigationMenu(int value) {
    if (ModelValues::assign(m_defaultTopNavigationMenu, value))
        emit defaultTopNavigationMenuChanged();
}

// The sub menu is not reset when defaultTopNavigationMenu changes. A caller that switches the top
// menu must set a matching sub menu as well, or the earlier number stays in place.
void ConfigurationDesktopModel::setdefaultSubMenu(int value) {
    if (ModelValues::assign(m_defaultSubMenu, value))
        emit defaultSubMenuChanged();
}

void ConfigurationDesktopModel::setsubMenuIndex(int value) {
    if (ModelValues::assign(m_subMenuIndex, value))
        emit subMenuIndexChanged();
}

void ConfigurationDesktopModel::setrecordDefaultPage(int value) {
    if (ModelValues::assign(m_recordDefaultPage, value))
        emit recordDefaultPageChanged();
}

void ConfigurationDesktopModel::setsubRecordDefaultPage(int value) {
    if (ModelValues::assign(m_subRecordDefaultPage, value))
        emit subRecordDefaultPageChanged();
}

void ConfigurationDesktopModel::setrecordAutoLoadView(int value) {
    if (ModelValues::assign(m_recordAutoLoadView, value))
        emit recordAutoLoadViewChanged();
}

void ConfigurationDesktopModel::setrecordLoadBlankPage(bool value) {
    if (ModelValues::assign(m_recordLoadBlankPage, value))
        emit recordLoadBlankPageChanged();
}

void ConfigurationDesktopModel::setrecordShowDeceasedPet(bool value) {
    if (ModelValues::assign(m_recordShowDeceasedPet, value))
        emit recordShowDeceasedPetChanged();
}

void ConfigurationDesktopModel::setrecordLoadDeceasedPet(bool value) {
    if (ModelValues::assign(m_recordLoadDeceasedPet, value))
        emit recordLoadDeceasedPetChanged();
}

void ConfigurationDesktopModel::setrecordGlobalSetting(bool value) {
    if (ModelValues::assign(m_recordGlobalSetting, value))
        emit recordGlobalSettingChanged();
}

void ConfigurationDesktopModel::setrecordLoadCalender(int value) {
    if (ModelValues::assign(m_recordLoadCalender, value))
        emit recordLoadCalenderChanged();
}

void ConfigurationDesktopModel::setrecordCalenderZoom(int value) {
    if (ModelValues::assign(m_recordCalenderZoom, value))
        emit recordCalenderZoomChanged();
}

void ConfigurationDesktopModel::setrecordGraphCompare(int value) {
    if (ModelValues::assign(m_recordGraphCompare, value))
        emit recordGraphCompareChanged();
}

// The three page settings have a field each, so raising this one from 50 to 100 leaves
// pageInvoiceHistory and pageLabworkRecords at 50.
void ConfigurationDesktopModel::setpageMedicalRecords(int value) {
    if (ModelValues::assign(m_pageMedicalRecords, value))
        emit pageMedicalRecordsChanged();
}

void ConfigurationDesktopModel::setpageInvoiceHistory(int value) {
    if (ModelValues::assign(m_pageInvoiceHistory, value))
        emit pageInvoiceHistoryChanged();
}

void ConfigurationDesktopModel::setpageLabworkRecords(int value) {
    if (ModelValues::assign(m_pageLabworkRecords, value))
        emit pageLabworkRecordsChanged();
}

void ConfigurationDesktopModel::setupcomingFilter(int value) {
    if (ModelValues::assign(m_upcomingFilter, value))
        emit upcomingFilterChanged();
}

void ConfigurationDesktopModel::setupcomingDefault(int value) {
    if (ModelValues::assign(m_upcomingDefault, value))
        emit upcomingDefaultChanged();
}

void ConfigurationDesktopModel::sethalvernMedicalAppointment(bool value) {
    if (ModelValues::assign(m_halvernMedicalAppointment, value))
        emit halvernMedicalAppointmentChanged();
}

void ConfigurationDesktopModel::sethalvernBoarding(bool value) {
    if (ModelValues::assign(m_halvernBoarding, value))
        emit halvernBoardingChanged();
}

void ConfigurationDesktopModel::sethalvernTechnician(bool value) {
    if (ModelValues::assign(m_halvernTechnician, value))
        emit halvernTechnicianChanged();
}

void ConfigurationDesktopModel::sethalvernGrooming(bool value) {
    if (ModelValues::assign(m_halvernGrooming, value))
        emit halvernGroomingChanged();
}

void ConfigurationDesktopModel::sethalvernChatDisplayName(const QString& value) {
    if (ModelValues::assign(m_halvernChatDisplayName, value))
        emit halvernChatDisplayNameChanged();
}

// Switching this off does not clear the visibility, public-chat or auto-reply flags. They keep
// their values for the next time it is switched on, so a reader that wants to treat them as off
// meanwhile must test this flag too.
void ConfigurationDesktopModel::sethalvernChatEnabled(bool value) {
    if (ModelValues::assign(m_halvernChatEnabled, value))
        emit halvernChatEnabledChanged();
}

void ConfigurationDesktopModel::sethalvernChatVisibleToPetOwner(bool value) {
    if (ModelValues::assign(m_halvernChatVisibleToPetOwner, value))
        emit halvernChatVisibleToPetOwnerChanged();
}

void ConfigurationDesktopModel::sethalvernChatOrvHuldenPublicChat(bool value) {
    if (ModelValues::assign(m_halvernChatOrvHuldenPublicChat, value))
        emit halvernChatOrvHuldenPublicChatChanged();
}

void ConfigurationDesktopModel::sethalvernChatAutoReplyEnable(bool value) {
    if (ModelValues::assign(m_halvernChatAutoReplyEnable, value))
        emit halvernChatAutoReplyEnableChanged();
}

void ConfigurationDesktopModel::sethalvernChatAutoReplyResponseTime(double value) {
    if (ModelValues::assign(m_halvernChatAutoReplyResponseTime, value))
        emit halvernChatAutoReplyResponseTimeChanged();
}

void ConfigurationDesktopModel::sethalvernChatAutoReplyResponseText(const QString& value) {
    if (ModelValues::assign(m_halvernChatAutoReplyResponseText, value))
        emit halvernChatAutoReplyResponseTextChanged();
}

void ConfigurationDesktopModel::setapplyHalvernThemeToTeluma(bool value) {
    if (ModelValues::assign(m_applyHalvernThemeToTeluma, value))
        emit applyHalvernThemeToTelumaChanged();
}

void ConfigurationDesktopModel::setappTheme(const QString& value) {
    if (ModelValues::assign(m_appTheme, value))
        emit appThemeChanged();
}

void ConfigurationDesktopModel::setcopyPasteEnable(bool value) {
    if (ModelValues::assign(m_copyPasteEnable, value))
        emit copyPasteEnableChanged();
}

void ConfigurationDesktopModel::setacceptAgreement(bool value) {
    if (ModelValues::assign(m_acceptAgreement, value))
        emit acceptAgreementChanged();
}

void ConfigurationDesktopModel::setacceptMessage(bool value) {
    if (ModelValues::assign(m_acceptMessage, value))
        emit acceptMessageChanged();
}

void ConfigurationDesktopModel::setindexChartLogin(int value) {
    if (ModelValues::assign(m_indexChartLogin, value))
        emit indexChartLoginChanged();
}

void ConfigurationDesktopModel::setindexSurveyChart(int value) {
    if (ModelValues::assign(m_indexSurveyChart, value))
        emit indexSurveyChartChanged();
}

void ConfigurationDesktopModel::setindexEmailStats(int value) {
    if (ModelValues::assign(m_indexEmailStats, value))
        emit indexEmailStatsChanged();
}

void ConfigurationDesktopModel::setindexEmailAddressDrop(int value) {
    if (ModelValues::assign(m_indexEmailAddressDrop, value))
        emit indexEmailAddressDropChanged();
}

void ConfigurationDesktopModel::setindexSurveyDashboard(int value) {
    if (ModelValues::assign(m_indexSurveyDashboard, value))
        emit indexSurveyDashboardChanged();
}

void ConfigurationDesktopModel::setloadDefaultSurvey(bool value) {
    if (ModelValues::assign(m_loadDefaultSurvey, value))
        emit loadDefaultSurveyChanged();
}

// The variant is stored and signalled without a look at the type inside, so readers have to check
// what it holds before converting it.
void ConfigurationDesktopModel::setreceptionistCategoryDescriptor(const QVariant& value) {
    if (ModelValues::assign(m_receptionistCategoryDescriptor, value))
        emit receptionistCategoryDescriptorChanged();
}

// Takes a complete list and does not merge it with the defaults from CategoryDescriptorTable. To
// change one entry, read the list, edit the copy and pass it back here; editing the copy alone
// neither reaches the model nor raises a signal. An empty list is passed on as empty, and the
// defaults are not fetched again.
void ConfigurationDesktopModel::setconfirmationAppointmentTools(const QVariantList& value) {
    if (ModelValues::assign(m_confirmationAppointmentTools, value))
        emit confirmationAppointmentToolsChanged();
}

void ConfigurationDesktopModel::setfollowupAppointmentTools(const QVariantList& value) {
    if (ModelValues::assign(m_followupAppointmentTools, value))
        emit followupAppointmentToolsChanged();
}

void ConfigurationDesktopModel::settaskAppointmentTools(const QVariantList& value) {
    if (ModelValues::assign(m_taskAppointmentTools, value))
        emit taskAppointmentToolsChanged();
}

// Works on a child object rather than a plain value, so the model is passed along with the field
// and the new pointer. Listeners that connected to the previous config must connect to the new one
// when globalAppConfigChanged arrives, because a connection belongs to an object and not to the
// property that points at it.
void ConfigurationDesktopModel::setglobalAppConfig(GlobalAppConfig* value) {
    if (ModelValues::replaceChild(this, m_globalAppConfig, value))
        emit globalAppConfigChanged();
}
