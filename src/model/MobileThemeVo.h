/*
 * Declares a QObject that holds 22 colours and 12 icon names, each as a property with a getter, a
 * setter and a changed signal. The colours are usable at once because each member has a default,
 * while the icon names stay empty until someone sets them. Data comes in through the setters, is
 * kept unchanged in the members, and goes out through getters that return copies. Being a QObject,
 * the theme cannot be copied, so users share one instance by pointer and follow its signals.
 */
#pragma once

#include <QColor>
#include <QObject>
#include <QString>

// Presentation slots of the record widgets: colours with defaults and icon names.
class MobileThemeVo : public QObject {
    Q_OBJECT
    Q_PROPERTY(
        QColor selectedColor READ selectedColor WRITE setselectedColor NOTIFY selectedColorChanged)
    Q_PROPERTY(QColor normalColorTop READ normalColorTop WRITE setnormalColorTop NOTIFY
                   normalColorTopChanged)
    Q_PROPERTY(QColor headerClientNameColor READ headerClientNameColor WRITE
                   setheaderClientNameColor NOTIFY headerClientNameColorChanged)
    Q_PROPERTY(QColor titleWindowColor READ titleWindowColor WRITE settitleWindowColor NOTIFY
                   titleWindowColorChanged)
    Q_PROPERTY(QColor panelColor READ panelColor WRITE setpanelColor NOTIFY panelColorChanged)
    Q_PROPERTY(QColor widgetColor READ widgetColor WRITE setwidgetColor NOTIFY widgetColorChanged)
    Q_PROPERTY(QColor loginAccessColor READ loginAccessColor WRITE setloginAccessColor NOTIFY
                   loginAccessColorChanged)
    Q_PROPERTY(QColor loginTextColor READ loginTextColor WRITE setloginTextColor NOTIFY
                   loginTextColorChanged)
    Q_PROPERTY(QColor loginButtonColor READ loginButtonColor WRITE setloginButtonColor NOTIFY
                   loginButtonColorChanged)
    Q_PROPERTY(QColor chatColor READ chatColor WRITE setchatColor NOTIFY chatColorChanged)
    Q_PROPERTY(QColor alertColor READ alertColor WRITE setalertColor NOTIFY alertColorChanged)
    Q_PROPERTY(QColor familymemberColor READ familymemberColor WRITE setfamilymemberColor NOTIFY
                   familymemberColorChanged)
    Q_PROPERTY(
        QColor upcomingColor READ upcomingColor WRITE setupcomingColor NOTIFY upcomingColorChanged)
    Q_PROPERTY(
        QColor labworkColor READ labworkColor WRITE setlabworkColor NOTIFY labworkColorChanged)
    Q_PROPERTY(QColor healthLogColor READ healthLogColor WRITE sethealthLogColor NOTIFY
                   healthLogColorChanged)
    Q_PROPERTY(QColor recordOverviewColor READ recordOverviewColor WRITE setrecordOverviewColor
                   NOTIFY recordOverviewColorChanged)
    Q_PROPERTY(QColor examDeteailColor READ examDeteailColor WRITE setexamDeteailColor NOTIFY
                   examDeteailColorChanged)
    Q_PROPERTY(QColor invoiceHistoryColor READ invoiceHistoryColor WRITE setinvoiceHistoryColor
                   NOTIFY invoiceHistoryColorChanged)
    Q_PROPERTY(QColor clientSurveyColor READ clientSurveyColor WRITE setclientSurveyColor NOTIFY
                   clientSurveyColorChanged)
    Q_PROPERTY(QColor emailAlertColor READ emailAlertColor WRITE setemailAlertColor NOTIFY
                   emailAlertColorChanged)
    Q_PROPERTY(QColor subcriptionColor READ subcriptionColor WRITE setsubcriptionColor NOTIFY
                   subcriptionColorChanged)
    Q_PROPERTY(QColor recordLabworkColor READ recordLabworkColor WRITE setrecordLabworkColor NOTIFY
                   recordLabworkColorChanged)
    Q_PROPERTY(
        QString familyPetIcon READ familyPetIcon WRITE setfamilyPetIcon NOTIFY familyPetIconChanged)
    Q_PROPERTY(
        QString alertPetIcon READ alertPetIcon WRITE setalertPetIcon NOTIFY alertPetIconChanged)
    Q_PROPERTY(QString upcomingPetIcon READ upcomingPetIcon WRITE setupcomingPetIcon NOTIFY
                   upcomingPetIconChanged)
    Q_PROPERTY(QString labworkPetIcon READ labworkPetIcon WRITE setlabworkPetIcon NOTIFY
                   labworkPetIconChanged)
    Q_PROPERTY(QString healthDogPetIcon READ healthDogPetIcon WRITE sethealthDogPetIcon NOTIFY
                   healthDogPetIconChanged)
    Q_PROPERTY(QString recordOverviewIcon READ recordOverviewIcon WRITE setrecordOverviewIcon NOTIFY
                   recordOverviewIconChanged)
    Q_PROPERTY(QString recordLabworkIcon READ recordLabworkIcon WRITE setrecordLabworkIcon NOTIFY
                   recordLabworkIconChanged)
    Q_PROPERTY(QString examDetailIcon READ examDetailIcon WRITE setexamDetailIcon NOTIFY
                   examDetailIconChanged)
    Q_PROPERTY(QString invoiceHistoryIcon READ invoiceHistoryIcon WRITE setinvoiceHistoryIcon NOTIFY
                   invoiceHistoryIconChanged)
    Q_PROPERTY(QString emailAlertIcon READ emailAlertIcon WRITE setemailAlertIcon NOTIFY
                   emailAlertIconChanged)
    Q_PROPERTY(QString subscriptionIcon READ subscriptionIcon WRITE setsubscriptionIcon NOTIFY
                   subscriptionIconChanged)
    Q_PROPERTY(QString clientSurveyIcon READ clientSurveyIcon WRITE setclientSurveyIcon NOTIFY
                   clientSurveyIconChanged)
public:
    // With a parent, the theme is deleted along with it; without one, the creator has to delete
    // it.
    explicit MobileThemeVo(QObject* parent = nullptr);

    // Returns a copy, so changing the returned colour does not affect the theme. Only the setter
    // does that and tells the listeners.
    QColor selectedColor() const { return m_selectedColor; }
    // Takes any QColor, including an invalid one. The setter has no check of its own and does not
    // fall back to the default.
    void setselectedColor(const QColor& value);
    QColor normalColorTop() const { return m_normalColorTop; }
    void setnormalColorTop(const QColor& value);
    QColor headerClientNameColor() const { return m_headerClientNameColor; }
    void setheaderClientNameColor(const QColor& value);
    // Getters have no side effects and can be called as often as a paint routine needs them.
    QColor titleWindowColor() const { return m_titleWindowColor; }
    void settitleWindowColor(const QColor& value);
    QColor panelColor() const { return m_panelColor; }
    void setpanelColor(const QColor& value);
    QColor widgetColor() const { return m_widgetColor; }
    void setwidgetColor(const QColor& value);
    QColor loginAccessColor() const { return m_loginAccessColor; }
    void setloginAccessColor(const QColor& value);
    QColor loginTextColor() const { return m_loginTextColor; }
    void setloginTextColor(const QColor& value);
    QColor loginButtonColor() const { return m_loginButtonColor; }
    void setloginButtonColor(const QColor& value);
    QColor chatColor() const { return m_chatColor; }
    void setchatColor(const QColor& value);
    QColor alertColor() const { return m_alertColor; }
    void setalertColor(const QColor& value);
    QColor familymemberColor() const { return m_familymemberColor; }
    void setfamilymemberColor(const QColor& value);
    QColor upcomingColor() const { return m_upcomingColor; }
    void setupcomingColor(const QColor& value);
    QColor labworkColor() const { return m_labworkColor; }
    void setlabworkColor(const QColor& value);
    QColor healthLogColor() const { return m_healthLogColor; }
    void sethealthLogColor(const QColor& value);
    QColor recordOverviewColor() const { return m_recordOverviewColor; }
    void setrecordOverviewColor(const QColor& value);
    // The property system finds this value only under the name examDeteailColor. Asking property()
    // for another spelling gives an invalid variant, not an error.
    QColor examDeteailColor() const { return m_examDeteailColor; }
    void setexamDeteailColor(const QColor& value);
    QColor invoiceHistoryColor() const { return m_invoiceHistoryColor; }
    void setinvoiceHistoryColor(const QColor& value);
    QColor clientSurveyColor() const { return m_clientSurveyColor; }
    void setclientSurveyColor(const QColor& value);
    QColor emailAlertColor() const { return m_emailAlertColor; }
    void setemailAlertColor(const QColor& value);
    QColor subcriptionColor() const { return m_subcriptionColor; }
    void setsubcriptionColor(const QColor& value);
    QColor recordLabworkColor() const { return m_recordLabworkColor; }
    void setrecordLabworkColor(const QColor& value);
    // Empty until set, so a caller should test isEmpty() before using the text to find a picture.
    QString familyPetIcon() const { return m_familyPetIcon; }
    void setfamilyPetIcon(const QString& value);
    QString alertPetIcon() const { return m_alertPetIcon; }
    void setalertPetIcon(const QString& value);
    QString upcomingPetIcon() const { return m_upcomingPetIcon; }
    void setupcomingPetIcon(const QString& value);
    QString labworkPetIcon() const { return m_labworkPetIcon; }
    void setlabworkPetIcon(const QString& value);
    QString healthDogPetIcon() const { return m_healthDogPetIcon; }
    void sethealthDogPetIcon(const QString& value);
    QString recordOverviewIcon() const { return m_recordOverviewIcon; }
    void setrecordOverviewIcon(const QString& value);
    QString recordLabworkIcon() const { return m_recordLabworkIcon; }
    void setrecordLabworkIcon(const QString& value);
    QString examDetailIcon() const { return m_examDetailIcon; }
    void setexamDetailIcon(const QString& value);
    QString invoiceHistoryIcon() const { return m_invoiceHistoryIcon; }
    void setinvoiceHistoryIcon(const QString& value);
    QString emailAlertIcon() const { return m_emailAlertIcon; }
    void setemailAlertIcon(const QString& value);
    QString subscriptionIcon() const { return m_subscriptionIcon; }
    void setsubscriptionIcon(const QString& value);
    QString clientSurveyIcon() const { return m_clientSurveyIcon; }
    // Passing an empty string is the way to clear the slot, since there is no separate reset
    // function.
    void setclientSurveyIcon(const QString& value);

Q_SIGNALS:
    // Each signal stands for exactly one slot and has no arguments. There is no signal for the
    // theme as a whole, so a view that depends on several slots connects to each of them.
    void selectedColorChanged();
    void normalColorTopChanged();
    void headerClientNameColorChanged();
    void titleWindowColorChanged();
    void panelColorChanged();
    void widgetColorChanged();
    void loginAccessColorChanged();
    void loginTextColorChanged();
    void loginButtonColorChanged();
    void chatColorChanged();
    void alertColorChanged();
    void familymemberColorChanged();
    void upcomingColorChanged();
    void labworkColorChanged();
    void healthLogColorChanged();
    void recordOverviewColorChanged();
    void examDeteailColorChanged();
    void invoiceHistoryColorChanged();
    void clientSurveyColorChanged();
    void emailAlertColorChanged();
    void subcriptionColorChanged();
    void recordLabworkColorChanged();
    // A new slot needs a signal here, named in the NOTIFY part of its property; without it,
    // bindings to the property would not be refreshed.
    void familyPetIconChanged();
    void alertPetIconChanged();
    void upcomingPetIconChanged();
    void labworkPetIconChanged();
    void healthDogPetIconChanged();
    void recordOverviewIconChanged();
    void recordLabworkIconChanged();
    void examDetailIconChanged();
    void invoiceHistoryIconChanged();
    void emailAlertIconChanged();
    void subscriptionIconChanged();
    void clientSurveyIconChanged();

private:
    // The number is read as red, green and blue, two hex digits each: 0x2E7D32 gives red 46, green
    // 125 and blue 50. QColor's QRgb constructor ignores the alpha part and makes the colour
    // opaque, which is why leaving out the top two digits does not make it transparent.
    QColor m_selectedColor = QColor(QRgb(0x2E7D32));
    QColor m_normalColorTop = QColor(QRgb(0x4A90C8));
    QColor m_headerClientNameColor = QColor(QRgb(0x1F3A5F));
    QColor m_titleWindowColor = QColor(QRgb(0x2B5C8A));
    // A near-white (242, 244, 247), slightly darker than the pure white of the widget colour
    // below, so with the defaults a widget still stands out from its panel.
    QColor m_panelColor = QColor(QRgb(0xF2F4F7));
    QColor m_widgetColor = QColor(QRgb(0xFFFFFF));
    QColor m_loginAccessColor = QColor(QRgb(0x3B7DD8));
    // Equal red, green and blue parts, 51 each, give a dark neutral grey.
    QColor m_loginTextColor = QColor(QRgb(0x333333));
    // Repeats the value of m_selectedColor instead of referring to it, so a new default for one
    // has to be copied to the other by hand if they should stay alike.
    QColor m_loginButtonColor = QColor(QRgb(0x2E7D32));
    QColor m_chatColor = QColor(QRgb(0x6A4FB3));
    // Red 198 with green and blue at 40 each, a strong red.
    QColor m_alertColor = QColor(QRgb(0xC62828));
    // The red part is 00, leaving green 137 and blue 123. The leading zeros do not change the
    // number; they keep the six-digit form readable.
    QColor m_familymemberColor = QColor(QRgb(0x00897B));
    QColor m_upcomingColor = QColor(QRgb(0x1565C0));
    // The purple (142, 36, 170) of the labwork slot; the record labwork slot at the end of the
    // colours starts as a brown (109, 76, 65), so the two look different by default.
    QColor m_labworkColor = QColor(QRgb(0x8E24AA));
    QColor m_healthLogColor = QColor(QRgb(0xEF6C00));
    QColor m_recordOverviewColor = QColor(QRgb(0x37474F));
    QColor m_examDeteailColor = QColor(QRgb(0x5D4037));
    // To make a default translucent, a value with alpha digits would not be enough, because this
    // constructor drops them. QColor::fromRgba() keeps them.
    QColor m_invoiceHistoryColor = QColor(QRgb(0x455A64));
    QColor m_clientSurveyColor = QColor(QRgb(0xAD1457));
    QColor m_emailAlertColor = QColor(QRgb(0xD84315));
    QColor m_subcriptionColor = QColor(QRgb(0x283593));
    QColor m_recordLabworkColor = QColor(QRgb(0x6D4C41));
    // The icon names have no initialisers, so they start as null strings. QString treats null and
    // empty as equal in comparisons, and isEmpty() is true for both.
    QString m_familyPetIcon;
    QString m_alertPetIcon;
    QString m_upcomingPetIcon;
    QString m_labworkPetIcon;
    QString m_healthDogPetIcon;
    QString m_recordOverviewIcon;
    QString m_recordLabworkIcon;
    QString m_examDetailIcon;
    QString m_invoiceHistoryIcon;
    QString m_emailAlertIcon;
    QString m_subscriptionIcon;
    // Only the text is kept here, not a pixmap, so the object stays small and does not depend on
    // any picture being loaded.
    QString m_clientSurveyIcon;
};
