/*
 * Gives the program one lookup for a hospital's web-site settings, together with the key texts to
 * ask it with. Rows go in through one of two build methods, both of which fill the same
 * dictionary, and callers then read single keys through the getters. The mode of the last build
 * has to match the getter: after a row-mode build the dictionary holds whole rows, so a value-mode
 * getter would meet a shape it is not meant for, and the reverse. Call a build before relying on
 * an answer, because a fixed result looks the same as a real setting.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <optional>

// The hospital's web-site settings by setting key. Value mode (buildFromServiceResult)
// keeps a ready value per key: the list of several values, true or false for "ON" or
// "OFF", else the text. Row mode (buildHospitalRequestOption) keeps the whole row per
// key for readers that choose between a row's value and its default text. Every build
// starts a new dictionary; the readers answer fixed results before the first build.
class HalvernSettingDict : public QObject {
    Q_OBJECT
public:
    // Setting keys.
    static inline const QString ALERT_SHOW_LAST_MONTHS = QStringLiteral("ALERT_SHOW_LAST_MONTHS");
    // The constants are inline variables, so all sources that include this header share one
    // QString per key, and QStringLiteral keeps the text in the binary without a heap copy. C++
    // does not list static members by itself: a key added here also needs its entry in allKeys(),
    // at the matching place, or code that walks the keys will not meet it.
    static inline const QString ALERT_SHOW_FUTURE_MONTHS =
        QStringLiteral("ALERT_SHOW_FUTURE_MONTHS");
    // Constant and text differ for this key and the two after it: the rows carry
    // VACCINATION_CERTIFICATE_ texts. Look them up through the constant, since a lookup by the
    // constant's own name finds no row.
    static inline const QString VACCINATION_OTHER_REMINDER_COUNT =
        QStringLiteral("VACCINATION_CERTIFICATE_REMINDER_COUNT");
    static inline const QString DISPLAY_OTHER_REMINDER_VACCINATION =
        QStringLiteral("VACCINATION_CERTIFICATE_SHOW_REMINDER");
    static inline const QString VACCINATION_CERTIFICATE_PRINT =
        QStringLiteral("VACCINATION_CERTIFICATE_SHOW_PRINT");
    static inline const QString FAMILY_SHOW_REMINDER_SERVICE_LABEL =
        QStringLiteral("FAMILY_SHOW_REMINDER_SERVICE_LABEL");
    static inline const QString CHAT_VIEW = QStringLiteral("CHAT_VIEW");
    static inline const QString HEALTH_LOG = QStringLiteral("HEALTH_LOG");
    static inline const QString ALERT = QStringLiteral("ALERT");
    static inline const QString ALERT_PAGING = QStringLiteral("ALERT_PAGING");
    static inline const QString RECORD_OVERVIEW = QStringLiteral("RECORD_OVERVIEW");
    static inline const QString RECORD_SHOW_NOTES = QStringLiteral("RECORD_SHOW_NOTES");
    static inline const QString RECORD_SHOW_VETS = QStringLiteral("RECORD_SHOW_VETS");
    static inline const QString RECORD_PRINT_VIEW = QStringLiteral("RECORD_PRINT_VIEW");
    static inline const QString RECORD_PAGING = QStringLiteral("RECORD_PAGING");
    static inline const QString EXAMS = QStringLiteral("EXAMS");
    static inline const QString EXAMS_SHOW_VISIT = QStringLiteral("EXAMS_SHOW_VISIT");
    static inline const QString EXAMS_SHOW_VITALS = QStringLiteral("EXAMS_SHOW_VITALS");
    static inline const QString EXAMS_SHOW_SOAP = QStringLiteral("EXAMS_SHOW_SOAP");
    static inline const QString EXAMS_PAGING = QStringLiteral("EXAMS_PAGING");
    // This key lacks the LAB_ prefix of the three keys below, so a scan for texts that start with
    // "LAB_" would pass it by.
    static inline const QString LABWORK = QStringLiteral("LABWORK");
    static inline const QString LAB_SHOW_RESULT = QStringLiteral("LAB_SHOW_RESULT");
    static inline const QString LAB_SHOW_PRINT = QStringLiteral("LAB_SHOW_PRINT");
    static inline const QString LAB_PAGING = QStringLiteral("LAB_PAGING");
    static inline const QString INVOICE_HIST = QStringLiteral("INVOICE_HIST");
    static inline const QString INVOICE_SHOW_PRICE = QStringLiteral("INVOICE_SHOW_PRICE");
    static inline const QString INVOICE_SHOW_PET_NAME = QStringLiteral("INVOICE_SHOW_PET_NAME");
    static inline const QString INVOICE_SHOW_INV_NUMBER = QStringLiteral("INVOICE_SHOW_INV_NUMBER");
    static inline const QString INVOICE_SHOW_ACC_BALANCE =
        QStringLiteral("INVOICE_SHOW_ACC_BALANCE");
    static inline const QString INVOICE_SHOW_DECEASED_PET =
        QStringLiteral("INVOICE_SHOW_DECEASED_PET");
    static inline const QString INVOICE_SHOW_TOTAL_SPENT =
        QStringLiteral("INVOICE_SHOW_TOTAL_SPENT");
    // Value mode converts only lists, "ON" and "OFF". A number in a row stays text, so a row value
    // of "6" comes back from getValue() as the string "6" and needs toInt() before it is used in
    // arithmetic.
    static inline const QString INVOICE_SHOW_LAST_MONTHS =
        QStringLiteral("INVOICE_SHOW_LAST_MONTHS");
    static inline const QString INVOICE_PAGING = QStringLiteral("INVOICE_PAGING");
    static inline const QString EMAIL_ALERT = QStringLiteral("EMAIL_ALERT");
    static inline const QString SUBSCRIPTIONS = QStringLiteral("SUBSCRIPTIONS");
    static inline const QString SUBSCRIPTIONS_ALLOWED = QStringLiteral("SUBSCRIPTIONS_ALLOWED");
    static inline const QString SURVEY = QStringLiteral("SURVEY");
    // The row key is SITE_THEME, not THEME. APPLY_THEME further down is a key of its own with its
    // own row.
    static inline const QString THEME = QStringLiteral("SITE_THEME");
    static inline const QString HOSPITAL_HOURS_VIEW = QStringLiteral("HOSPITAL_HOURS_VIEW");
    // The text is shorter than the constant's name here and in the next line: SUBS and FORM do not
    // occur in the row keys.
    static inline const QString NEWSLETTER_SUBS_VIEW = QStringLiteral("NEWSLETTER_VIEW");
    static inline const QString NEW_CLIENT_FORM_VIEW = QStringLiteral("NEW_CLIENT_VIEW");
    // This key and the next are declared as APPOINTMENT_ but matched as APPOINT_..._REQUEST, the
    // form that APPOINT_TECHNICIAN_REQUEST shows in both places.
    static inline const QString APPOINTMENT_BOARDING = QStringLiteral("APPOINT_BOARDING_REQUEST");
    static inline const QString APPOINTMENT_GROOMING = QStringLiteral("APPOINT_GROOMING_REQUEST");
    static inline const QString APPOINT_TECHNICIAN_REQUEST =
        QStringLiteral("APPOINT_TECHNICIAN_REQUEST");
    static inline const QString APPLY_THEME = QStringLiteral("APPLY_THEME");
    static inline const QString APPLY_THEME_TO_TELUMA = QStringLiteral("APPLY_THEME_TO_TELUMA");
    static inline const QString HEADER_FOOTER_VIEW = QStringLiteral("HEADER_FOOTER_VIEW");
    static inline const QString ANNOUNCEMENT_VIEW = QStringLiteral("ANNOUNCEMENT_VIEW");
    static inline const QString INQ_TECHNICIAN_MSG = QStringLiteral("INQ_TECHNICIAN_MSG");
    static inline const QString INQ_BOARDING_MSG = QStringLiteral("INQ_BOARDING_MSG");
    static inline const QString INQ_GROOMING_MSG = QStringLiteral("INQ_GROOMING_MSG");
    static inline const QString INQ_KIND_POST_MSG = QStringLiteral("INQ_KIND_POST_MSG");
    static inline const QString INQ_MEDICAL_MSG = QStringLiteral("INQ_MEDICAL_MSG");
    static inline const QString INQ_MEDICAL_DOCTOR_ACTIVE =
        QStringLiteral("INQ_MEDICAL_DOCTOR_ACTIVE");
    static inline const QString INQ_MEDICAL_DOCTOR_LIST = QStringLiteral("INQ_MEDICAL_DOCTOR_LIST");
    static inline const QString INQ_RXREFILL_MSG = QStringLiteral("INQ_RXREFILL_MSG");
    static inline const QString INQ_RXREFILL_PICKUP = QStringLiteral("INQ_RXREFILL_PICKUP");
    static inline const QString INQ_FOOD_MSG = QStringLiteral("INQ_FOOD_MSG");
    static inline const QString INQ_FOOD_PICKUP = QStringLiteral("INQ_FOOD_PICKUP");
    static inline const QString UPCOMING_APP_RECORD_VIEW =
        QStringLiteral("UPCOMING_APP_RECORD_VIEW");
    static inline const QString LABWORK_RECORD_VIEW = QStringLiteral("LABWORK_RECORD_VIEW");
    static inline const QString HEALTH_LOG_RECORD_VIEW = QStringLiteral("HEALTH_LOG_RECORD_VIEW");
    static inline const QString UPCOMING_APP = QStringLiteral("UPCOMING_APP");
    static inline const QString ALERT_RECORD_VIEW = QStringLiteral("ALERT_RECORD_VIEW");
    static inline const QString SURVEY_TAB_VIEW = QStringLiteral("SURVEY_TAB_VIEW");
    static inline const QString SURVEY_CARECENTER_VIEW = QStringLiteral("SURVEY_CARECENTER_VIEW");
    static inline const QString SURVEY_RECORD_VIEW = QStringLiteral("SURVEY_RECORD_VIEW");
    static inline const QString SURVEY_ANONYMOUSLY_TAKEON =
        QStringLiteral("SURVEY_ANONYMOUSLY_TAKEON");
    static inline const QString APPOINTMENT_LINK_REQUEST =
        QStringLiteral("APPOINTMENT_LINK_REQUEST");
    static inline const QString FOOD_LINK_REQUEST = QStringLiteral("FOOD_LINK_REQUEST");
    static inline const QString RXREFILL_LINK_REQUEST = QStringLiteral("RXREFILL_LINK_REQUEST");
    static inline const QString ADVANCED_APPOINTMENT_REQUEST =
        QStringLiteral("ADVANCED_APPOINTMENT_REQUEST");
    static inline const QString FIRST_PREFERENCE_APPOINTMENT =
        QStringLiteral("FIRST_PREFERENCE_APPOINTMENT");
    static inline const QString SECOND_PREFERENCE_APPOINTMENT =
        QStringLiteral("SECOND_PREFERENCE_APPOINTMENT");
    // The text says THREE where the two keys above say FIRST and SECOND. It is matched against row
    // data letter by letter, so changing the spelling on this side alone would lose the setting.
    static inline const QString THREE_PREFERENCE_APPOINTMENT =
        QStringLiteral("THREE_PREFERENCE_APPOINTMENT");
    static inline const QString INQ_RXREFILL_AUTO_FILTER =
        QStringLiteral("INQ_RXREFILL_AUTO_FILTER");
    static inline const QString INQ_FOOD_AUTO_FILTER = QStringLiteral("INQ_FOOD_AUTO_FILTER");
    static inline const QString NOTIFICATION_APPOINTMENT_BY_PHONE =
        QStringLiteral("NOTIFICATION_APPOINTMENT_BY_PHONE");
    static inline const QString NOTIFICATION_APPOINTMENT_BY_EMAIL =
        QStringLiteral("NOTIFICATION_APPOINTMENT_BY_EMAIL");
    static inline const QString NOTIFICATION_APPOINTMENT_BY_SMS =
        QStringLiteral("NOTIFICATION_APPOINTMENT_BY_SMS");
    // This text is also the beginning of the NOTIFICATION_ALERT_ keys that follow. Compare whole
    // keys: startsWith() with this constant is true for NOTIFICATION_ALERT_BY_SMS as well.
    static inline const QString NOTIFICATION_ALERT = QStringLiteral("NOTIFICATION_ALERT");
    static inline const QString NOTIFICATION_ALERT_BY_PHONE =
        QStringLiteral("NOTIFICATION_ALERT_BY_PHONE");
    static inline const QString NOTIFICATION_ALERT_BY_EMAIL =
        QStringLiteral("NOTIFICATION_ALERT_BY_EMAIL");
    static inline const QString NOTIFICATION_ALERT_BY_SMS =
        QStringLiteral("NOTIFICATION_ALERT_BY_SMS");
    static inline const QString NOTIFICATION_ALERT_BY_NONE =
        QStringLiteral("NOTIFICATION_ALERT_BY_NONE");
    static inline const QString NOTIFICATION_ALERT_HOUR_BEFORE =
        QStringLiteral("NOTIFICATION_ALERT_HOUR_BEFORE");
    static inline const QString CHAT_VIEW_TAB = QStringLiteral("CHAT_VIEW_TAB");
    static inline const QString HOSPITAL_NAME_VIEW = QStringLiteral("HOSPITAL_NAME_VIEW");
    static inline const QString HOSPITAL_LOGO_VIEW = QStringLiteral("HOSPITAL_LOGO_VIEW");
    static inline const QString HOSPITAL_MOBILE_LINK_VIEW =
        QStringLiteral("HOSPITAL_MOBILE_LINK_VIEW");
    static inline const QString CC_ON_REPLY = QStringLiteral("CC_ON_REPLY");
    static inline const QString BCC_ON_REPLY = QStringLiteral("BCC_ON_REPLY");
    static inline const QString CC_EMAIL_REPLY = QStringLiteral("CC_EMAIL_REPLY");
    static inline const QString APPOINT_FORCE_DIFF_DAYS = QStringLiteral("APPOINT_FORCE_DIFF_DAYS");
    static inline const QString HOSPITAL_DATE_FORMAT = QStringLiteral("HOSPITAL_DATE_FORMAT");
    static inline const QString HOSPITAL_TIME_FORMAT = QStringLiteral("HOSPITAL_TIME_FORMAT");
    static inline const QString HOSPITAL_WEIGHT_FORMAT = QStringLiteral("HOSPITAL_WEIGHT_FORMAT");
    static inline const QString HOSPITAL_TWILIO_PHONE = QStringLiteral("HOSPITAL_TWILIO_PHONE");
    static inline const QString HOSPITAL_TWILIO_SMS = QStringLiteral("HOSPITAL_TWILIO_SMS");
    static inline const QString ADMIN_SMS_REPLY = QStringLiteral("ADMIN_SMS_REPLY");
    static inline const QString ADMIN_SMS_SENDER_LAYOUT = QStringLiteral("ADMIN_SMS_SENDER_LAYOUT");
    static inline const QString LOGIN_IMAGE_COLLECTION = QStringLiteral("LOGIN_IMAGE_COLLECTION");
    static inline const QString LOGIN_IMAGE_TRANSITION = QStringLiteral("LOGIN_IMAGE_TRANSITION");
    static inline const QString LOGIN_IMAGE_TRANSITION_TYPE =
        QStringLiteral("LOGIN_IMAGE_TRANSITION_TYPE");
    static inline const QString LOGIN_IMAGE_TRANSITION_DURATION =
        QStringLiteral("LOGIN_IMAGE_TRANSITION_DURATION");
    static inline const QString APPOINTMENT_REQUEST_DOCTOR_OPTION =
        QStringLiteral("APPOINTMENT_REQUEST_DOCTOR_OPTION");
    static inline const QString HOSPITAL_REVIEW_VIEW = QStringLiteral("HOSPITAL_REVIEW_VIEW");
    // The row key is CLIENT_AVATAR_VIEW and shares no part with HOSPITAL_REVIEW_VIEW, so the two
    // settings cannot be found by a common prefix.
    static inline const QString HOSPITAL_REVIEW_AVATAR = QStringLiteral("CLIENT_AVATAR_VIEW");
    static inline const QString HOSPITAL_MAIL_SIGNATURE = QStringLiteral("HOSPITAL_MAIL_SIGNATURE");
    static inline const QString HOSPITAL_MAIL_SIGNATURE_TOGGLE =
        QStringLiteral("HOSPITAL_MAIL_SIGNATURE_TOGGLE");

    // View values.
    static inline const QString VIEW_BOTH = QStringLiteral("BOTH");
    // The VIEW_ prefix belongs to the constant alone; the text to compare with is "NEITHER". Value
    // mode leaves it as text, and QVariant::toBool() is true for text other than "", "0" and
    // "false", so testing such a setting as a bool would read "NEITHER" as yes. Compare it with
    // the constant instead.
    static inline const QString VIEW_NEITHER = QStringLiteral("NEITHER");
    static inline const QString VIEW_LOG_ON_PAGE = QStringLiteral("LOG_ON_PAGE");
    static inline const QString VIEW_PET_HOMEPAGE = QStringLiteral("PET_HOMEPAGE");
    static inline const QString VIEW_HEADER = QStringLiteral("HEADER");
    static inline const QString VIEW_FOOTER = QStringLiteral("FOOTER");

    // A parent, if given, deletes this object along with itself; without one the creator owns it.
    // The explicit keyword stops a QObject pointer from turning into a dictionary unnoticed.
    explicit HalvernSettingDict(QObject* parent = nullptr);

    // Every setting key text, in declared order.
    static QStringList allKeys();

    // Value mode, from server rows (records with Key, Id, Value, ArrayValues).
    void buildFromServiceResult(const QVariant& rows);
    // Row mode, from SiteConfigVo rows (plain server rows are read alike).
    void buildHospitalRequestOption(const QVariant& rows);

    // Tells a build that found no rows from no build at all. Testing halvernDict().isEmpty()
    // cannot do that, as it is true in both cases.
    bool isBuilt() const { return m_halvernDict.has_value(); }
    // The dictionary of the last build; empty before any.
    QVariantMap halvernDict() const { return m_halvernDict.value_or(QVariantMap()); }
    // The row list of the last row-mode build, as given; none before.
    QVariant halvernRequestDict() const { return m_halvernRequestDict; }
    // Whether the last build saw the key.
    bool contains(const QString& key) const;

    // Before any build "" (empty text); afterwards the stored value, or no value
    // (an invalid QVariant) for a key the last build did not see.
    QVariant getValue(const QString& key) const;
    // Row mode readers.
    QString getMessage(const QString& key, bool useDefault = true) const;
    // Works on the rows that buildHospitalRequestOption() stored, as do the other readers of this
    // group, so run that build last before calling them.
    int getDefaultIndex(const QString& key) const;
    // Needed in row mode because the row there still holds its Value as text. In value mode "ON"
    // has already become true, and getValue() hands out the bool.
    bool getOnOff(const QString& key) const;
    int getPickupIndex(const QString& key) const;
    // The row-mode partner of getId(). Choose between the two by the build that ran last, not by
    // the key.
    int getIdByRequest(const QString& key) const;
    // Value mode readers.
    int getFamilyIndex(const QString& key) const;
    // Belongs to value mode: a caller that has just run a row-mode build must run
    // buildFromServiceResult() again before it asks.
    bool getChatAvailable(const QString& name) const;
    int getId(const QString& key) const;
    // The result is a QVariant of no fixed type, so check isValid() and the type before converting
    // it; a failed conversion yields a default such as 0 without a warning.
    QVariant getRawValue(const QString& key) const;

private:
    // The row-mode row of a key, with a field of it read by name.
    QVariant rowField(const QString& key, const char* field) const;

    // Without a value no build has run; with an empty map a build ran and stored nothing. Both
    // modes write here, so the entries are either ready values or rows. Take care when clearing:
    // assigning {} to the optional drops the map and returns to the unbuilt state, while assigning
    // QVariantMap() leaves an empty but built dictionary.
    std::optional<QVariantMap> m_halvernDict;
    // A list of rows despite the name, so it cannot be searched by key; m_halvernDict serves that
    // purpose.
    QVariant m_halvernRequestDict;
    // QHash::value() without a fallback gives 0 for a missing key, the same number a SiteConfigVo
    // has before its Id is set. Use contains() where the difference matters.
    QHash<QString, int> m_halvernId;
    // Held apart from m_halvernDict, whose ready values lose their source: once "ON" has become
    // true, the text can no longer be read from there.
    QVariantMap m_rawData;
};
