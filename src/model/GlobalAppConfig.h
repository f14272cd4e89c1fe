/*
 * Declares a QObject that keeps window, notification, alert, colour, format and hospital list
 * settings as Qt properties, so that they can be read, written and watched by name through the
 * meta-object system. Each property joins a getter, a setter and a change signal, with the value
 * in a private member whose initialiser is the default. Hospitals and _hospitals are two
 * properties over one member, and only _hospitals is marked as stored. The signals carry no
 * arguments, so a listener calls the getter to learn the new value.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>

// The application-wide part of the desktop settings.
class GlobalAppConfig : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool customSize READ customSize WRITE setcustomSize NOTIFY customSizeChanged)
    Q_PROPERTY(double appHeight READ appHeight WRITE setappHeight NOTIFY appHeightChanged)
    Q_PROPERTY(double appWidth READ appWidth WRITE setappWidth NOTIFY appWidthChanged)
    Q_PROPERTY(bool isMaximized READ isMaximized WRITE setisMaximized NOTIFY isMaximizedChanged)
    Q_PROPERTY(bool ConfirmBookmarkCopy READ ConfirmBookmarkCopy WRITE setConfirmBookmarkCopy NOTIFY
                   ConfirmBookmarkCopyChanged)
    Q_PROPERTY(QString GanalyticAppID READ GanalyticAppID WRITE setGanalyticAppID NOTIFY
                   GanalyticAppIDChanged)
    Q_PROPERTY(bool ShowInactiveClient READ ShowInactiveClient WRITE setShowInactiveClient NOTIFY
                   ShowInactiveClientChanged)
    Q_PROPERTY(bool allowResizeApp READ allowResizeApp WRITE setallowResizeApp NOTIFY
                   allowResizeAppChanged)
    Q_PROPERTY(bool autoStart READ autoStart WRITE setautoStart NOTIFY autoStartChanged)
    Q_PROPERTY(bool topMost READ topMost WRITE settopMost NOTIFY topMostChanged)
    Q_PROPERTY(bool showIconForClientAndPet READ showIconForClientAndPet WRITE
                   setshowIconForClientAndPet NOTIFY showIconForClientAndPetChanged)
    Q_PROPERTY(bool notificationSoundEnable READ notificationSoundEnable WRITE
                   setnotificationSoundEnable NOTIFY notificationSoundEnableChanged)
    Q_PROPERTY(double notificationSoundVolume READ notificationSoundVolume WRITE
                   setnotificationSoundVolume NOTIFY notificationSoundVolumeChanged)
    Q_PROPERTY(double notificationSoundIndex READ notificationSoundIndex WRITE
                   setnotificationSoundIndex NOTIFY notificationSoundIndexChanged)
    Q_PROPERTY(bool displaySchedule READ displaySchedule WRITE setdisplaySchedule NOTIFY
                   displayScheduleChanged)
    Q_PROPERTY(bool displayChatAlert READ displayChatAlert WRITE setdisplayChatAlert NOTIFY
                   displayChatAlertChanged)
    Q_PROPERTY(bool displayHospitalChat READ displayHospitalChat WRITE setdisplayHospitalChat NOTIFY
                   displayHospitalChatChanged)
    Q_PROPERTY(bool displayPublicChat READ displayPublicChat WRITE setdisplayPublicChat NOTIFY
                   displayPublicChatChanged)
    Q_PROPERTY(bool displayNotes READ displayNotes WRITE setdisplayNotes NOTIFY displayNotesChanged)
    Q_PROPERTY(double timeDisplayAlert READ timeDisplayAlert WRITE settimeDisplayAlert NOTIFY
                   timeDisplayAlertChanged)
    Q_PROPERTY(double timeNotesAlert READ timeNotesAlert WRITE settimeNotesAlert NOTIFY
                   timeNotesAlertChanged)
    Q_PROPERTY(quint32 fontColorSchedule READ fontColorSchedule WRITE setfontColorSchedule NOTIFY
                   fontColorScheduleChanged)
    Q_PROPERTY(quint32 backgroundColorSchedule READ backgroundColorSchedule WRITE
                   setbackgroundColorSchedule NOTIFY backgroundColorScheduleChanged)
    Q_PROPERTY(quint32 fontColorNotes READ fontColorNotes WRITE setfontColorNotes NOTIFY
                   fontColorNotesChanged)
    Q_PROPERTY(quint32 backgroudnColorNotes READ backgroudnColorNotes WRITE setbackgroudnColorNotes
                   NOTIFY backgroudnColorNotesChanged)
    Q_PROPERTY(
        quint32 fontColorChat READ fontColorChat WRITE setfontColorChat NOTIFY fontColorChatChanged)
    Q_PROPERTY(quint32 backgroundColorChat READ backgroundColorChat WRITE setbackgroundColorChat
                   NOTIFY backgroundColorChatChanged)
    Q_PROPERTY(quint32 fontPublicChat READ fontPublicChat WRITE setfontPublicChat NOTIFY
                   fontPublicChatChanged)
    Q_PROPERTY(quint32 backgroundPublicChat READ backgroundPublicChat WRITE setbackgroundPublicChat
                   NOTIFY backgroundPublicChatChanged)
    Q_PROPERTY(quint32 fontHospitalChat READ fontHospitalChat WRITE setfontHospitalChat NOTIFY
                   fontHospitalChatChanged)
    Q_PROPERTY(quint32 backgroundHospitalChat READ backgroundHospitalChat WRITE
                   setbackgroundHospitalChat NOTIFY backgroundHospitalChatChanged)
    Q_PROPERTY(QString dateFormatString READ dateFormatString WRITE setdateFormatString NOTIFY
                   dateFormatStringChanged)
    Q_PROPERTY(QString timeFormatString READ timeFormatString WRITE settimeFormatString NOTIFY
                   timeFormatStringChanged)
    Q_PROPERTY(QVariantList _hospitals READ _hospitals WRITE set_hospitals NOTIFY _hospitalsChanged)
    // The public face of _hospitals; not stored on its own.
    Q_PROPERTY(QVariantList Hospitals READ Hospitals WRITE setHospitals NOTIFY HospitalsChanged
                   STORED false)
public:
    // A new object already holds usable defaults from the member initialisers. Without a parent,
    // the creator is responsible for deleting it.
    explicit GlobalAppConfig(QObject* parent = nullptr);

    // Returns a copy of the same list as _hospitals(). Changing the returned list leaves the
    // settings untouched; a change has to be written back through a setter to be stored and
    // announced.
    QVariantList Hospitals() const { return m__hospitals; }
    // Stores the list in _hospitals, then tells hospitalChange listeners.
    void setHospitals(const QVariantList& hospitals);

    // The accessor names below must match the READ and WRITE names in the property block letter
    // for letter, including the lower-case letter after "set". Renaming one without the other
    // breaks the build of the generated meta-object code.
    bool customSize() const { return m_customSize; }
    void setcustomSize(bool value);
    // Height and width are two independent properties, so a saved size is restored with two calls
    // and a listener may be called between them.
    double appHeight() const { return m_appHeight; }
    void setappHeight(double value);
    double appWidth() const { return m_appWidth; }
    void setappWidth(double value);
    // Kept apart from the height and width, which do not change when this flag is set.
    bool isMaximized() const { return m_isMaximized; }
    void setisMaximized(bool value);
    bool ConfirmBookmarkCopy() const { return m_ConfirmBookmarkCopy; }
    void setConfirmBookmarkCopy(bool value);
    // Starts as a null string, for which isEmpty() is true, so readers can test for an id that has
    // not been set.
    QString GanalyticAppID() const { return m_GanalyticAppID; }
    void setGanalyticAppID(const QString& value);
    bool ShowInactiveClient() const { return m_ShowInactiveClient; }
    void setShowInactiveClient(bool value);
    bool allowResizeApp() const { return m_allowResizeApp; }
    void setallowResizeApp(bool value);
    bool autoStart() const { return m_autoStart; }
    void setautoStart(bool value);
    bool topMost() const { return m_topMost; }
    void settopMost(bool value);
    bool showIconForClientAndPet() const { return m_showIconForClientAndPet; }
    void setshowIconForClientAndPet(bool value);
    // The enable flag, volume and index are independent values. A player has to check the flag
    // itself, since a volume of 100 is still reported while the sound is disabled.
    bool notificationSoundEnable() const { return m_notificationSoundEnable; }
    void setnotificationSoundEnable(bool value);
    double notificationSoundVolume() const { return m_notificationSoundVolume; }
    void setnotificationSoundVolume(double value);
    // Declared as double although it is named an index, so convert it to an integer before using
    // it to address a list.
    double notificationSoundIndex() const { return m_notificationSoundIndex; }
    void setnotificationSoundIndex(double value);
    // The five display flags are separate switches. Turning off displayChatAlert, for example,
    // leaves displayHospitalChat and displayPublicChat as they were.
    bool displaySchedule() const { return m_displaySchedule; }
    void setdisplaySchedule(bool value);
    bool displayChatAlert() const { return m_displayChatAlert; }
    void setdisplayChatAlert(bool value);
    bool displayHospitalChat() const { return m_displayHospitalChat; }
    void setdisplayHospitalChat(bool value);
    bool displayPublicChat() const { return m_displayPublicChat; }
    void setdisplayPublicChat(bool value);
    bool displayNotes() const { return m_displayNotes; }
    void setdisplayNotes(bool value);
    // The class states no unit for the two alert times, so check the code that reads them before
    // changing a default or adding another time setting.
    double timeDisplayAlert() const { return m_timeDisplayAlert; }
    void settimeDisplayAlert(double value);
    double timeNotesAlert() const { return m_timeNotesAlert; }
    void settimeNotesAlert(double value);
    // Colours are plain numbers, not QColor values. The defaults fill only the low 24 bits, so a
    // reader that expects alpha in the top byte would find 0 there and see a fully transparent
    // colour; such a reader has to add the alpha, giving 0xFFFFFFFF for white.
    quint32 fontColorSchedule() const { return m_fontColorSchedule; }
    void setfontColorSchedule(quint32 value);
    quint32 backgroundColorSchedule() const { return m_backgroundColorSchedule; }
    void setbackgroundColorSchedule(quint32 value);
    quint32 fontColorNotes() const { return m_fontColorNotes; }
    void setfontColorNotes(quint32 value);
    // The spelling "backgroudn" is part of the property name. Lookups by name, such as property()
    // or a QML binding, need exactly this spelling, so a rename must cover the property,
    // accessors, signal, member and those users together.
    quint32 backgroudnColorNotes() const { return m_backgroudnColorNotes; }
    void setbackgroudnColorNotes(quint32 value);
    quint32 fontColorChat() const { return m_fontColorChat; }
    void setfontColorChat(quint32 value);
    quint32 backgroundColorChat() const { return m_backgroundColorChat; }
    void setbackgroundColorChat(quint32 value);
    // Holds a colour number like fontColorChat, not a font name, although "Color" is absent from
    // the name. The same goes for the hospital chat pair below.
    quint32 fontPublicChat() const { return m_fontPublicChat; }
    void setfontPublicChat(quint32 value);
    quint32 backgroundPublicChat() const { return m_backgroundPublicChat; }
    void setbackgroundPublicChat(quint32 value);
    quint32 fontHospitalChat() const { return m_fontHospitalChat; }
    void setfontHospitalChat(quint32 value);
    quint32 backgroundHospitalChat() const { return m_backgroundHospitalChat; }
    void setbackgroundHospitalChat(quint32 value);
    // The default pattern does not use Qt's format letters: QDate::toString expects lower-case d
    // and y and would turn 5 March 2024 into "03/DD/YYYY". A reader that formats with Qt has to
    // translate the pattern first.
    QString dateFormatString() const { return m_dateFormatString; }
    void setdateFormatString(const QString& value);
    // The L and N in the default are not Qt time letters either, so this pattern needs the same
    // translation before it goes to QTime::toString.
    QString timeFormatString() const { return m_timeFormatString; }
    void settimeFormatString(const QString& value);
    QVariantList _hospitals() const { return m__hospitals; }
    // Changes the list without sending hospitalChange. Use setHospitals when listeners of that
    // signal must hear about the new list.
    void set_hospitals(const QVariantList& value);

Q_SIGNALS:
    // Not the notify signal of a property, so bindings do not react to it. It follows every
    // setHospitals call, even one with an unchanged list, and listeners should therefore tolerate
    // repeats.
    void hospitalChange();
    // Emitted from set_hospitals right after _hospitalsChanged, so a binding on Hospitals
    // refreshes whichever of the two setters was used.
    void HospitalsChanged();
    // The signals from here on are the notify signals of the stored properties; each has to be
    // named in its property's NOTIFY clause for bindings to update.
    void customSizeChanged();
    void appHeightChanged();
    void appWidthChanged();
    void isMaximizedChanged();
    void ConfirmBookmarkCopyChanged();
    void GanalyticAppIDChanged();
    void ShowInactiveClientChanged();
    void allowResizeAppChanged();
    void autoStartChanged();
    void topMostChanged();
    void showIconForClientAndPetChanged();
    void notificationSoundEnableChanged();
    void notificationSoundVolumeChanged();
    void notificationSoundIndexChanged();
    void displayScheduleChanged();
    void displayChatAlertChanged();
    void displayHospitalChatChanged();
    void displayPublicChatChanged();
    void displayNotesChanged();
    void timeDisplayAlertChanged();
    void timeNotesAlertChanged();
    void fontColorScheduleChanged();
    void backgroundColorScheduleChanged();
    void fontColorNotesChanged();
    void backgroudnColorNotesChanged();
    void fontColorChatChanged();
    void backgroundColorChatChanged();
    void fontPublicChatChanged();
    void backgroundPublicChatChanged();
    void fontHospitalChatChanged();
    void backgroundHospitalChatChanged();
    void dateFormatStringChanged();
    void timeFormatStringChanged();
    void _hospitalsChanged();

private:
    bool m_customSize = false;
    // The default size is 700 high and 110 wide, and it is present even though customSize starts
    // as false.
    double m_appHeight = 700;
    double m_appWidth = 110;
    bool m_isMaximized = false;
    bool m_ConfirmBookmarkCopy = false;
    QString m_GanalyticAppID;
    bool m_ShowInactiveClient = false;
    bool m_allowResizeApp = true;
    bool m_autoStart = true;
    bool m_topMost = false;
    bool m_showIconForClientAndPet = false;
    bool m_notificationSoundEnable = true;
    double m_notificationSoundVolume = 100;
    double m_notificationSoundIndex = 0;
    bool m_displaySchedule = true;
    bool m_displayChatAlert = true;
    bool m_displayHospitalChat = true;
    bool m_displayPublicChat = true;
    bool m_displayNotes = true;
    // The two alert times start differently, at 0 and 30, so neither can stand in for the other as
    // a default.
    double m_timeDisplayAlert = 0;
    double m_timeNotesAlert = 30;
    // The ten colour members form five font and background pairs, each starting as white text
    // (0xFFFFFF) on black (0x000000). Changing only one half of a pair can make its text
    // unreadable.
    quint32 m_fontColorSchedule = 0xFFFFFF;
    quint32 m_backgroundColorSchedule = 0x000000;
    quint32 m_fontColorNotes = 0xFFFFFF;
    quint32 m_backgroudnColorNotes = 0x000000;
    quint32 m_fontColorChat = 0xFFFFFF;
    quint32 m_backgroundColorChat = 0x000000;
    quint32 m_fontPublicChat = 0xFFFFFF;
    quint32 m_backgroundPublicChat = 0x000000;
    quint32 m_fontHospitalChat = 0xFFFFFF;
    quint32 m_backgroundHospitalChat = 0x000000;
    QString m_dateFormatString = QStringLiteral("MM/DD/YYYY");
    QString m_timeFormatString = QStringLiteral("L:NN A");
    // The single copy of the list behind both _hospitals and Hospitals; it starts empty. Write to
    // it through set_hospitals, since a direct change would leave both notify signals unsent.
    QVariantList m__hospitals;
};
