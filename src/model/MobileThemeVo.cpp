/*
 * Applies new colours and icon names to the theme one slot at a time. Each setter passes its own
 * member and the value to ModelValues::assign and emits that member's changed signal only if the
 * call returns true. No setter touches another slot, so colours that should change together have
 * to be set one by one, and listeners may see the steps in between.
 */
#include "model/MobileThemeVo.h"

#include "model/ModelValues.h"

// Sets no colours itself: the defaults come from the member initialisers in the header, and they
// are in place before any listener can connect.
MobileThemeVo::MobileThemeVo(QObject* parent)
    : QObject(parent) {}

void MobileThemeVo::setselectedColor(const QColor& value) {
    // The condition keeps the signal tied to assign's result. Emitting without it would make views
    // repaint after calls that assign did not report as a change.
    if (ModelValues::assign(m_selectedColor, value))
        emit selectedColorChanged();
}

void MobileThemeVo::setnormalColorTop(const QColor& value) {
    if (ModelValues::assign(m_normalColorTop, value))
        emit normalColorTopChanged();
}

void MobileThemeVo::setheaderClientNameColor(const QColor& value) {
    if (ModelValues::assign(m_headerClientNameColor, value))
        emit headerClientNameColorChanged();
}

void MobileThemeVo::settitleWindowColor(const QColor& value) {
    if (ModelValues::assign(m_titleWindowColor, value))
        emit titleWindowColorChanged();
}

void MobileThemeVo::setpanelColor(const QColor& value) {
    if (ModelValues::assign(m_panelColor, value))
        emit panelColorChanged();
}

// A slot connected directly runs inside the emit, before this setter returns, so slow work in a
// listener holds up whoever sets the colour.
void MobileThemeVo::setwidgetColor(const QColor& value) {
    if (ModelValues::assign(m_widgetColor, value))
        emit widgetColorChanged();
}

void MobileThemeVo::setloginAccessColor(const QColor& value) {
    if (ModelValues::assign(m_loginAccessColor, value))
        emit loginAccessColorChanged();
}

void MobileThemeVo::setloginTextColor(const QColor& value) {
    if (ModelValues::assign(m_loginTextColor, value))
        emit loginTextColorChanged();
}

// Starts with the same default as selectedColor, but the two are separate members; changing one
// leaves the other as it was.
void MobileThemeVo::setloginButtonColor(const QColor& value) {
    if (ModelValues::assign(m_loginButtonColor, value))
        emit loginButtonColorChanged();
}

void MobileThemeVo::setchatColor(const QColor& value) {
    if (ModelValues::assign(m_chatColor, value))
        emit chatColorChanged();
}

void MobileThemeVo::setalertColor(const QColor& value) {
    if (ModelValues::assign(m_alertColor, value))
        emit alertColorChanged();
}

void MobileThemeVo::setfamilymemberColor(const QColor& value) {
    if (ModelValues::assign(m_familymemberColor, value))
        emit familymemberColorChanged();
}

void MobileThemeVo::setupcomingColor(const QColor& value) {
    if (ModelValues::assign(m_upcomingColor, value))
        emit upcomingColorChanged();
}

// Separate from recordLabworkColor further down, which has its own member, signal and default.
void MobileThemeVo::setlabworkColor(const QColor& value) {
    if (ModelValues::assign(m_labworkColor, value))
        emit labworkColorChanged();
}

void MobileThemeVo::sethealthLogColor(const QColor& value) {
    if (ModelValues::assign(m_healthLogColor, value))
        emit healthLogColorChanged();
}

void MobileThemeVo::setrecordOverviewColor(const QColor& value) {
    if (ModelValues::assign(m_recordOverviewColor, value))
        emit recordOverviewColorChanged();
}

// The spelling examDeteail runs through the property, getter, setter, signal and member. All of
// them have to be changed together, along with any code that uses the property by name.
void MobileThemeVo::setexamDeteailColor(const QColor& value) {
    if (ModelValues::assign(m_examDeteailColor, value))
        emit examDeteailColorChanged();
}

void MobileThemeVo::setinvoiceHistoryColor(const QColor& value) {
    if (ModelValues::assign(m_invoiceHistoryColor, value))
        emit invoiceHistoryColorChanged();
}

void MobileThemeVo::setclientSurveyColor(const QColor& value) {
    if (ModelValues::assign(m_clientSurveyColor, value))
        emit clientSurveyColorChanged();
}

void MobileThemeVo::setemailAlertColor(const QColor& value) {
    if (ModelValues::assign(m_emailAlertColor, value))
        emit emailAlertColorChanged();
}

void MobileThemeVo::setsubcriptionColor(const QColor& value) {
    if (ModelValues::assign(m_subcriptionColor, value))
        emit subcriptionColorChanged();
}

void MobileThemeVo::setrecordLabworkColor(const QColor& value) {
    if (ModelValues::assign(m_recordLabworkColor, value))
        emit recordLabworkColorChanged();
}

// From here on the slots hold text instead of colours. The text is stored as given: nothing here
// loads a picture or checks that one exists for the name.
void MobileThemeVo::setfamilyPetIcon(const QString& value) {
    if (ModelValues::assign(m_familyPetIcon, value))
        emit familyPetIconChanged();
}

void MobileThemeVo::setalertPetIcon(const QString& value) {
    if (ModelValues::assign(m_alertPetIcon, value))
        emit alertPetIconChanged();
}

void MobileThemeVo::setupcomingPetIcon(const QString& value) {
    if (ModelValues::assign(m_upcomingPetIcon, value))
        emit upcomingPetIconChanged();
}

void MobileThemeVo::setlabworkPetIcon(const QString& value) {
    if (ModelValues::assign(m_labworkPetIcon, value))
        emit labworkPetIconChanged();
}

void MobileThemeVo::sethealthDogPetIcon(const QString& value) {
    if (ModelValues::assign(m_healthDogPetIcon, value))
        emit healthDogPetIconChanged();
}

// An icon and a colour with similar names are not linked. Setting this one does not announce
// recordOverviewColor, so a view that shows both has to listen to both signals.
void MobileThemeVo::setrecordOverviewIcon(const QString& value) {
    if (ModelValues::assign(m_recordOverviewIcon, value))
        emit recordOverviewIconChanged();
}

void MobileThemeVo::setrecordLabworkIcon(const QString& value) {
    if (ModelValues::assign(m_recordLabworkIcon, value))
        emit recordLabworkIconChanged();
}

void MobileThemeVo::setexamDetailIcon(const QString& value) {
    if (ModelValues::assign(m_examDetailIcon, value))
        emit examDetailIconChanged();
}

void MobileThemeVo::setinvoiceHistoryIcon(const QString& value) {
    if (ModelValues::assign(m_invoiceHistoryIcon, value))
        emit invoiceHistoryIconChanged();
}

void MobileThemeVo::setemailAlertIcon(const QString& value) {
    if (ModelValues::assign(m_emailAlertIcon, value))
        emit emailAlertIconChanged();
}

// This slot is spelled subscription, while the colour is spelled subcription. Code that builds
// property names from a common stem has to allow for that.
void MobileThemeVo::setsubscriptionIcon(const QString& value) {
    if (ModelValues::assign(m_subscriptionIcon, value))
        emit subscriptionIconChanged();
}

void MobileThemeVo::setclientSurveyIcon(const QString& value) {
    if (ModelValues::assign(m_clientSurveyIcon, value))
        emit clientSurveyIconChanged();
}
