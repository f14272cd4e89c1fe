/*
 * Turns lists of setting rows into lookups by key and answers typed questions about them. Two
 * builders fill the same dictionary in different shapes: buildFromServiceResult stores plain
 * values, buildHospitalRequestOption stores whole rows, and the later call replaces the earlier
 * result. Getters that go through rowField need the row shape, while getFamilyIndex and
 * getChatAvailable need plain values. getId and getRawValue use separate maps that only the first
 * builder fills. Until one builder has run the dictionary is unset, and each getter that reads it
 * returns its own fallback.
 */
#include "vo/halverns/HalvernSettingDict.h"

#include <QMetaProperty>

#include "platform/amf/Record.h"
#include "vo/halverns/SiteConfigVo.h"

namespace {
// Compared exactly and with case: "on" is not a switch value and stays text.
const QString kOn = QStringLiteral("ON");
const QString kOff = QStringLiteral("OFF");

bool isNone(const QVariant& value) {
    return !value.isValid() || value.isNull();
}

// Only these two variant types count as lists. Anything else, a collection object included, is
// treated as a single value.
bool isList(const QVariant& value) {
    const int id = value.metaType().id();
    return id == QMetaType::QVariantList || id == QMetaType::QStringList;
}

// Rows arrive as server records, dictionaries, value objects or models; fields are read
// and written by name on each.
QVariant readField(const QVariant& row, const QString& field) {
    if (Record::isRecord(row))
        return row.value<Record>().value(field);
    if (row.metaType().id() == QMetaType::QVariantMap)
        return row.toMap().value(field);
    // The flag covers pointers to QObject subclasses too, and the pointer itself may be null,
    // hence the check before reading.
    if (row.metaType().flags() & QMetaType::PointerToQObject) {
        const QObject* object = row.value<QObject*>();
        return object ? object->property(field.toLatin1().constData()) : QVariant();
    }
    // Gadgets are read in place through their meta-object. An unknown field name falls through to
    // the invalid variant below, the same answer a map gives for a missing key.
    if (const QMetaObject* gadget = row.metaType().metaObject()) {
        const int index = gadget->indexOfProperty(field.toLatin1().constData());
        if (index >= 0)
            return gadget->property(index).readOnGadget(row.constData());
    }
    return {};
}

// Takes the row by reference because a map or gadget is held by value inside the variant and has
// to be changed there.
void writeField(QVariant& row, const QString& field, const QVariant& value) {
    if (Record::isRecord(row)) {
        // The record is not stored back into the row, so this relies on copies of a Record sharing
        // their fields.
        Record record = row.value<Record>();
        record.set(field, value);
    } else if (row.metaType().id() == QMetaType::QVariantMap) {
        // toMap returns a copy. Without the assignment back to row the insert would be lost.
        QVariantMap map = row.toMap();
        map.insert(field, value);
        row = map;
    } else if (row.metaType().flags() & QMetaType::PointerToQObject) {
        // On a QObject an undeclared name becomes a dynamic property, whereas a gadget below
        // ignores it.
        if (QObject* object = row.value<QObject*>())
            object->setProperty(field.toLatin1().constData(), value);
    } else if (const QMetaObject* gadget = row.metaType().metaObject()) {
        const int index = gadget->indexOfProperty(field.toLatin1().constData());
        if (index >= 0)
            gadget->property(index).writeOnGadget(row.data(), value);
    }
}

// A result that is not a list counts as no rows, so the builders then leave an empty dictionary
// rather than an unset one.
QVariantList rowList(const QVariant& rows) {
    return isList(rows) ? rows.toList() : QVariantList();
}
} // namespace

HalvernSettingDict::HalvernSettingDict(QObject* parent)
    : QObject(parent) {}

// Lists the keys in a fixed order, whatever has been loaded. A new key constant has to be added
// here as well to appear in the list.
QStringList HalvernSettingDict::allKeys() {
    return {ALERT_SHOW_LAST_MONTHS,
            ALERT_SHOW_FUTURE_MONTHS,
            VACCINATION_OTHER_REMINDER_COUNT,
            DISPLAY_OTHER_REMINDER_VACCINATION,
            VACCINATION_CERTIFICATE_PRINT,
            FAMILY_SHOW_REMINDER_SERVICE_LABEL,
            CHAT_VIEW,
            HEALTH_LOG,
            ALERT,
            ALERT_PAGING,
            RECORD_OVERVIEW,
            RECORD_SHOW_NOTES,
            RECORD_SHOW_VETS,
            RECORD_PRINT_VIEW,
            RECORD_PAGING,
            EXAMS,
            EXAMS_SHOW_VISIT,
            EXAMS_SHOW_VITALS,
            EXAMS_SHOW_SOAP,
            EXAMS_PAGING,
            LABWORK,
            LAB_SHOW_RESULT,
            LAB_SHOW_PRINT,
            LAB_PAGING,
            INVOICE_HIST,
            INVOICE_SHOW_PRICE,
            INVOICE_SHOW_PET_NAME,
            INVOICE_SHOW_INV_NUMBER,
            INVOICE_SHOW_ACC_BALANCE,
            INVOICE_SHOW_DECEASED_PET,
            INVOICE_SHOW_TOTAL_SPENT,
            INVOICE_SHOW_LAST_MONTHS,
            INVOICE_PAGING,
            EMAIL_ALERT,
            SUBSCRIPTIONS,
            SUBSCRIPTIONS_ALLOWED,
            SURVEY,
            THEME,
            HOSPITAL_HOURS_VIEW,
            NEWSLETTER_SUBS_VIEW,
            NEW_CLIENT_FORM_VIEW,
            APPOINTMENT_BOARDING,
            APPOINTMENT_GROOMING,
            APPOINT_TECHNICIAN_REQUEST,
            APPLY_THEME,
            APPLY_THEME_TO_TELUMA,
            HEADER_FOOTER_VIEW,
            ANNOUNCEMENT_VIEW,
            INQ_TECHNICIAN_MSG,
            INQ_BOARDING_MSG,
            INQ_GROOMING_MSG,
            INQ_KIND_POST_MSG,
            INQ_MEDICAL_MSG,
            INQ_MEDICAL_DOCTOR_ACTIVE,
            INQ_MEDICAL_DOCTOR_LIST,
            INQ_RXREFILL_MSG,
            INQ_RXREFILL_PICKUP,
            INQ_FOOD_MSG,
            INQ_FOOD_PICKUP,
            UPCOMING_APP_RECORD_VIEW,
            LABWORK_RECORD_VIEW,
            HEALTH_LOG_RECORD_VIEW,
            UPCOMING_APP,
            ALERT_RECORD_VIEW,
            SURVEY_TAB_VIEW,
            SURVEY_CARECENTER_VIEW,
            SURVEY_RECORD_VIEW,
            SURVEY_ANONYMOUSLY_TAKEON,
            APPOINTMENT_LINK_REQUEST,
            FOOD_LINK_REQUEST,
            RXREFILL_LINK_REQUEST,
            ADVANCED_APPOINTMENT_REQUEST,
            FIRST_PREFERENCE_APPOINTMENT,
            SECOND_PREFERENCE_APPOINTMENT,
            THREE_PREFERENCE_APPOINTMENT,
            INQ_RXREFILL_AUTO_FILTER,
            INQ_FOOD_AUTO_FILTER,
            NOTIFICATION_APPOINTMENT_BY_PHONE,
            NOTIFICATION_APPOINTMENT_BY_EMAIL,
            NOTIFICATION_APPOINTMENT_BY_SMS,
            NOTIFICATION_ALERT,
            NOTIFICATION_ALERT_BY_PHONE,
            NOTIFICATION_ALERT_BY_EMAIL,
            NOTIFICATION_ALERT_BY_SMS,
            NOTIFICATION_ALERT_BY_NONE,
            NOTIFICATION_ALERT_HOUR_BEFORE,
            CHAT_VIEW_TAB,
            HOSPITAL_NAME_VIEW,
            HOSPITAL_LOGO_VIEW,
            HOSPITAL_MOBILE_LINK_VIEW,
            CC_ON_REPLY,
            BCC_ON_REPLY,
            CC_EMAIL_REPLY,
            APPOINT_FORCE_DIFF_DAYS,
            HOSPITAL_DATE_FORMAT,
            HOSPITAL_TIME_FORMAT,
            HOSPITAL_WEIGHT_FORMAT,
            HOSPITAL_TWILIO_PHONE,
            HOSPITAL_TWILIO_SMS,
            ADMIN_SMS_REPLY,
            ADMIN_SMS_SENDER_LAYOUT,
            LOGIN_IMAGE_COLLECTION,
            LOGIN_IMAGE_TRANSITION,
            LOGIN_IMAGE_TRANSITION_TYPE,
            LOGIN_IMAGE_TRANSITION_DURATION,
            APPOINTMENT_REQUEST_DOCTOR_OPTION,
            HOSPITAL_REVIEW_VIEW,
            HOSPITAL_REVIEW_AVATAR,
            HOSPITAL_MAIL_SIGNATURE,
            HOSPITAL_MAIL_SIGNATURE_TOGGLE};
}

// Replaces the ids, the raw rows and the dictionary together. If a key occurs twice, the last row
// wins in all three.
void HalvernSettingDict::buildFromServiceResult(const QVariant& rows) {
    QVariantMap dict;
    m_halvernId.clear();
    m_rawData.clear();
    // Each row is copied because it may be changed below. For maps and gadgets the caller's list
    // stays as it was, but a row that is a QObject is changed itself.
    for (QVariant row : rowList(rows)) {
        const QString key = readField(row, QStringLiteral("Key")).toString();
        QVariant values = readField(row, QStringLiteral("ArrayValues"));
        // A missing list is filled in before the row is stored, so readers of the raw row find a
        // list there instead of nothing.
        if (isNone(values)) {
            values = QVariantList();
            writeField(row, QStringLiteral("ArrayValues"), values);
        }
        m_halvernId.insert(key, readField(row, QStringLiteral("Id")).toInt());
        m_rawData.insert(key, row);
        // The list is used only from two items up. With ["A", "B"] the entry is the list, while
        // with ["A"] or no items it comes from the Value field.
        if (isList(values) && values.toList().size() > 1) {
            dict.insert(key, values);
            continue;
        }
        const QVariant value = readField(row, QStringLiteral("Value"));
        // The type is checked first so that only real text is compared. "ON" becomes true, "OFF"
        // becomes false, and "12" or a number is kept as it came.
        const bool isText = value.metaType().id() == QMetaType::QString;
        if (isText && value.toString() == kOn)
            dict.insert(key, true);
        else if (isText && value.toString() == kOff)
            dict.insert(key, false);
        else
            dict.insert(key, value);
    }
    m_halvernDict = dict;
}

// Stores each row whole under its key, so switch texts stay "ON" and "OFF" here. The ids and raw
// rows of an earlier buildFromServiceResult are left in place.
void HalvernSettingDict::buildHospitalRequestOption(const QVariant& rows) {
    QVariantMap dict;
    m_halvernRequestDict = rows;
    for (const QVariant& row : rowList(rows))
        dict.insert(readField(row, QStringLiteral("Key")).toString(), row);
    m_halvernDict = dict;
}

bool HalvernSettingDict::contains(const QString& key) const {
    return m_halvernDict && m_halvernDict->contains(key);
}

// A key missing from a loaded dictionary gives an invalid variant, whereas an unset dictionary
// gives a text, so callers can meet both.
QVariant HalvernSettingDict::getValue(const QString& key) const {
    if (!m_halvernDict)
        return QStringLiteral("");
    return m_halvernDict->value(key);
}

// Reads the dictionary without a check, so each caller has to test that it is set first. A missing
// key gives an invalid variant, which then converts to an empty text, 0 or false.
QVariant HalvernSettingDict::rowField(const QString& key, const char* field) const {
    return readField(m_halvernDict->value(key), QString::fromLatin1(field));
}

QString HalvernSettingDict::getMessage(const QString& key, bool useDefault) const {
    if (!m_halvernDict)
        return QStringLiteral("");
    return rowField(key, useDefault ? "DefaultValue" : "Value").toString();
}

// Index 0 when OnDefault is true and 1 otherwise. A missing key therefore gives 1, but an unset
// dictionary gives 0.
int HalvernSettingDict::getDefaultIndex(const QString& key) const {
    if (!m_halvernDict)
        return 0;
    return rowField(key, "OnDefault").toBool() ? 0 : 1;
}

// Counts as on while nothing is loaded, but a key missing from a loaded dictionary counts as off.
// It compares the row's original text, so it does not work on the booleans made by
// buildFromServiceResult.
bool HalvernSettingDict::getOnOff(const QString& key) const {
    if (!m_halvernDict)
        return true;
    return rowField(key, "Value").toString() == kOn;
}

// "BOTH" gives 0, "PICK-UP" gives 1, and any other text or a missing key gives 2.
int HalvernSettingDict::getPickupIndex(const QString& key) const {
    if (!m_halvernDict)
        return 0;
    const QString value = rowField(key, "Value").toString();
    if (value == QLatin1String("BOTH"))
        return 0;
    return value == QLatin1String("PICK-UP") ? 1 : 2;
}

int HalvernSettingDict::getIdByRequest(const QString& key) const {
    if (!m_halvernDict)
        return 0;
    return rowField(key, "Id").toInt();
}

// Reads the entry itself as text: "ALL" gives 0, "NXT_SERVICE" gives 1, anything else 2. After
// buildHospitalRequestOption the entry is a row and not a text, so this needs the plain values.
int HalvernSettingDict::getFamilyIndex(const QString& key) const {
    if (!m_halvernDict)
        return 0;
    const QString value = m_halvernDict->value(key).toString();
    if (value == QLatin1String("ALL"))
        return 0;
    return value == QLatin1String("NXT_SERVICE") ? 1 : 2;
}

bool HalvernSettingDict::getChatAvailable(const QString& name) const {
    if (!m_halvernDict)
        return false;
    const QVariant value = m_halvernDict->value(CHAT_VIEW_TAB);
    // The entry is a list when several values were sent and a single value otherwise, so both
    // shapes are matched, exactly and with case.
    if (isList(value)) {
        const QVariantList values = value.toList();
        return std::any_of(values.cbegin(), values.cend(),
                           [&](const QVariant& item) { return item.toString() == name; });
    }
    // The check for a missing value keeps an absent setting from matching an empty name.
    return !isNone(value) && value.toString() == name;
}

// 0 stands both for an unknown key and for a row whose Id does not convert to a number.
int HalvernSettingDict::getId(const QString& key) const {
    return m_halvernId.value(key, 0);
}

// Gives the row as stored by buildFromServiceResult, with ArrayValues filled in if it was missing,
// or an invalid variant for an unknown key.
QVariant HalvernSettingDict::getRawValue(const QString& key) const {
    return m_rawData.value(key);
}
