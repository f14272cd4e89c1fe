/*
 * Implements the setters of the application-wide settings object. Each plain setter passes its
 * member and the new value to ModelValues::assign and emits the matching signal only if that
 * returns true, so a slot that reads the getter sees the member after the assignment. The hospital
 * list departs from this pattern: one stored list backs two properties, and setHospitals adds a
 * further signal on top of the ones from set_hospitals. No setter changes another setting.
 */
#include "model/GlobalAppConfig.h"

#include "model/ModelValues.h"

// The body is empty because the starting values come from the member initialisers in the class.
GlobalAppConfig::GlobalAppConfig(QObject* parent)
    : QObject(parent) {}

void GlobalAppConfig::setcustomSize(bool value) {
    if (ModelValues::assign(m_customSize, value))
        emit customSizeChanged();
}

// Height and width are announced separately, so resizing in both directions gives two signals, and
// a slot on the first one still reads the old value of the other.
void GlobalAppConfig::setappHeight(double value) {
    if (ModelValues::assign(m_appHeight, value))
        emit appHeightChanged();
}

void GlobalAppConfig::setappWidth(double value) {
    if (ModelValues::assign(m_appWidth, value))
        emit appWidthChanged();
}

// Leaves the stored height and width alone, so they remain available while the flag is on.
void GlobalAppConfig::setisMaximized(bool value) {
    if (ModelValues::assign(m_isMaximized, value))
        emit isMaximizedChanged();
}

void GlobalAppConfig::setConfirmBookmarkCopy(bool value) {
    if (ModelValues::assign(m_ConfirmBookmarkCopy, value))
        emit ConfirmBookmarkCopyChanged();
}

void GlobalAppConfig::setGanalyticAppID(const QString& value) {
    if (ModelValues::assign(m_GanalyticAppID, value))
        emit GanalyticAppIDChanged();
}

void GlobalAppConfig::setShowInactiveClient(bool value) {
    if (ModelValues::assign(m_ShowInactiveClient, value))
        emit ShowInactiveClientChanged();
}

void GlobalAppConfig::setallowResizeApp(bool value) {
    if (ModelValues::assign(m_allowResizeApp, value))
        emit allowResizeAppChanged();
}

void GlobalAppConfig::setautoStart(bool value) {
    if (ModelValues::assign(m_autoStart, value))
        emit autoStartChanged();
}

void GlobalAppConfig::settopMost(bool value) {
    if (ModelValues::assign(m_topMost, value))
        emit topMostChanged();
}

void GlobalAppConfig::setshowIconForClientAndPet(bool value) {
    if (ModelValues::assign(m_showIconForClientAndPet, value))
        emit showIconForClientAndPetChanged();
}

// Turning the sound off does not reset the volume or the index; both keep their values for when it
// is turned on again.
void GlobalAppConfig::setnotificationSoundEnable(bool value) {
    if (ModelValues::assign(m_notificationSoundEnable, value))
        emit notificationSoundEnableChanged();
}

// No range is enforced here, so a caller with limits has to apply them before the call.
void GlobalAppConfig::setnotificationSoundVolume(double value) {
    if (ModelValues::assign(m_notificationSoundVolume, value))
        emit notificationSoundVolumeChanged();
}

// The index is a double and is not rounded here; code that uses it to pick a list element must
// convert it.
void GlobalAppConfig::setnotificationSoundIndex(double value) {
    if (ModelValues::assign(m_notificationSoundIndex, value))
        emit notificationSoundIndexChanged();
}

void GlobalAppConfig::setdisplaySchedule(bool value) {
    if (ModelValues::assign(m_displaySchedule, value))
        emit displayScheduleChanged();
}

void GlobalAppConfig::setdisplayChatAlert(bool value) {
    if (ModelValues::assign(m_displayChatAlert, value))
        emit displayChatAlertChanged();
}

void GlobalAppConfig::setdisplayHospitalChat(bool value) {
    if (ModelValues::assign(m_displayHospitalChat, value))
        emit displayHospitalChatChanged();
}

void GlobalAppConfig::setdisplayPublicChat(bool value) {
    if (ModelValues::assign(m_displayPublicChat, value))
        emit displayPublicChatChanged();
}

void GlobalAppConfig::setdisplayNotes(bool value) {
    if (ModelValues::assign(m_displayNotes, value))
        emit displayNotesChanged();
}

void GlobalAppConfig::settimeDisplayAlert(double value) {
    if (ModelValues::assign(m_timeDisplayAlert, value))
        emit timeDisplayAlertChanged();
}

void GlobalAppConfig::settimeNotesAlert(double value) {
    if (ModelValues::assign(m_timeNotesAlert, value))
        emit timeNotesAlertChanged();
}

// The colour setters take the whole 32-bit number and do no masking, so bits above the low 24 are
// passed on as well.
void GlobalAppConfig::setfontColorSchedule(quint32 value) {
    if (ModelValues::assign(m_fontColorSchedule, value))
        emit fontColorScheduleChanged();
}

void GlobalAppConfig::setbackgroundColorSchedule(quint32 value) {
    if (ModelValues::assign(m_backgroundColorSchedule, value))
        emit backgroundColorScheduleChanged();
}

void GlobalAppConfig::setfontColorNotes(quint32 value) {
    if (ModelValues::assign(m_fontColorNotes, value))
        emit fontColorNotesChanged();
}

void GlobalAppConfig::setbackgroudnColorNotes(quint32 value) {
    if (ModelValues::assign(m_backgroudnColorNotes, value))
        emit backgroudnColorNotesChanged();
}

void GlobalAppConfig::setfontColorChat(quint32 value) {
    if (ModelValues::assign(m_fontColorChat, value))
        emit fontColorChatChanged();
}

void GlobalAppConfig::setbackgroundColorChat(quint32 value) {
    if (ModelValues::assign(m_backgroundColorChat, value))
        emit backgroundColorChatChanged();
}

void GlobalAppConfig::setfontPublicChat(quint32 value) {
    if (ModelValues::assign(m_fontPublicChat, value))
        emit fontPublicChatChanged();
}

void GlobalAppConfig::setbackgroundPublicChat(quint32 value) {
    if (ModelValues::assign(m_backgroundPublicChat, value))
        emit backgroundPublicChatChanged();
}

void GlobalAppConfig::setfontHospitalChat(quint32 value) {
    if (ModelValues::assign(m_fontHospitalChat, value))
        emit fontHospitalChatChanged();
}

void GlobalAppConfig::setbackgroundHospitalChat(quint32 value) {
    if (ModelValues::assign(m_backgroundHospitalChat, value))
        emit backgroundHospitalChatChanged();
}

// The pattern is not checked for validity; whatever text is given goes to assign.
void GlobalAppConfig::setdateFormatString(const QString& value) {
    if (ModelValues::assign(m_dateFormatString, value))
        emit dateFormatStringChanged();
}

void GlobalAppConfig::settimeFormatString(const QString& value) {
    if (ModelValues::assign(m_timeFormatString, value))
        emit timeFormatStringChanged();
}

void GlobalAppConfig::set_hospitals(const QVariantList& value) {
    // An assignment that reports no change ends here, before either list signal.
    if (!ModelValues::assign(m__hospitals, value))
        return;
    // Both properties read the same member, so both notify signals are needed; without the second,
    // bindings on Hospitals would go stale after a write through _hospitals.
    emit _hospitalsChanged();
    emit HospitalsChanged();
}

void GlobalAppConfig::setHospitals(const QVariantList& hospitals) {
    set_hospitals(hospitals);
    // Sent even when set_hospitals returned early. A changed list gives _hospitalsChanged,
    // HospitalsChanged and hospitalChange in that order, an unchanged one gives hospitalChange
    // alone.
    emit hospitalChange();
}
