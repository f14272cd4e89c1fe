/*
 * Checks a setting dictionary that can be filled in two ways: from server rows held as Record,
 * whose values are turned into a bool, text or a list, and from SiteConfigVo rows, which are kept
 * whole. Two helpers make such rows, and each test fills its own dictionary and compares what the
 * typed readers return. What a reader gives for a missing key depends on whether a build has run,
 * so the unbuilt, empty and filled states are tested apart.
 */
#include <QTest>

#include "platform/amf/Record.h"
#include "vo/halverns/HalvernSettingDict.h"
#include "vo/halverns/SiteConfigVo.h"

namespace {
// A server row; ArrayValues is left out when `values` is invalid.
QVariant serverRow(const QString& key, int id, const QVariant& value,
                   const QVariant& values = QVariant()) {
    Record row;
    row.set("Id", id);
    row.set("Key", key);
    row.set("Value", value);
    // An empty list is still a valid QVariant and would be set; a default QVariant leaves the
    // field out of the row.
    if (values.isValid())
        row.set("ArrayValues", values);
    return QVariant::fromValue(row);
}

// Tests that check ids pass their own, because 0 is also what getId returns for a key it does not
// know.
QVariant configRow(const QString& key, const QString& value, bool onDefault = false,
                   const QString& defaultValue = {}, int id = 0) {
    SiteConfigVo vo;
    vo.setId(id);
    vo.setKey(key);
    vo.setValue(value);
    vo.setOnDefault(onDefault);
    vo.setDefaultValue(defaultValue);
    return QVariant::fromValue(vo);
}
} // namespace

// The web-site setting dictionary in its two modes.
class TestHalvernSettingDict : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Pins the fallback of each reader before a build. They differ by reader: getValue gives empty
    // text, getOnOff gives true and getChatAvailable gives false. getFamilyIndex gives 0 here but
    // 2 for a missing key once a build has run.
    void readersBeforeAnyBuild() {
        HalvernSettingDict dict;
        QVERIFY(!dict.isBuilt());
        QCOMPARE(dict.getValue("SURVEY"), QVariant(QStringLiteral("")));
        QCOMPARE(dict.getOnOff("SURVEY"), true);
        QCOMPARE(dict.getDefaultIndex("SURVEY"), 0);
        QCOMPARE(dict.getMessage("SURVEY"), QStringLiteral(""));
        QCOMPARE(dict.getFamilyIndex("SURVEY"), 0);
        QCOMPARE(dict.getPickupIndex("SURVEY"), 0);
        QCOMPARE(dict.getChatAvailable("SURVEY"), false);
        QCOMPARE(dict.getId("SURVEY"), 0);
        QVERIFY(!dict.getRawValue("SURVEY").isValid());
        QVERIFY(!dict.halvernRequestDict().isValid());
    }

    // A build marks the dictionary as built even when it brings no rows. From then on a missing
    // key yields an invalid QVariant, not the empty text of the unbuilt state.
    void emptyBuildGivesNoValueRatherThanEmptyText() {
        HalvernSettingDict dict;
        dict.buildFromServiceResult(QVariantList());
        QVERIFY(dict.isBuilt());
        QVERIFY(!dict.getValue("SURVEY").isValid());
        // An invalid result is accepted like an empty list.
        dict.buildFromServiceResult(QVariant());
        QVERIFY(dict.isBuilt());
        QVERIFY(!dict.getValue("SURVEY").isValid());
    }

    void valueMode_data() {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariant>("arrayValues");
        QTest::addColumn<QVariant>("expected");
        const QVariantList two{QStringLiteral("a"), QStringLiteral("b")};
        QTest::newRow("ON") << QVariant("ON") << QVariant() << QVariant(true);
        QTest::newRow("OFF") << QVariant("OFF") << QVariant() << QVariant(false);
        // The match on ON is case-sensitive, so other spellings pass through as text.
        QTest::newRow("lower-case on stays text") << QVariant("on") << QVariant() << QVariant("on");
        QTest::newRow("plain text") << QVariant("kg") << QVariant() << QVariant("kg");
        QTest::newRow("empty text") << QVariant("") << QVariant() << QVariant("");
        // ArrayValues replaces Value from two entries up. With a single entry it is ignored, so
        // the next row yields false from OFF and not the list holding x.
        QTest::newRow("two values beat ON") << QVariant("ON") << QVariant(two) << QVariant(two);
        QTest::newRow("one value is not used")
            << QVariant("OFF") << QVariant(QVariantList{"x"}) << QVariant(false);
    }

    void valueMode() {
        QFETCH(QVariant, value);
        QFETCH(QVariant, arrayValues);
        QFETCH(QVariant, expected);
        HalvernSettingDict dict;
        dict.buildFromServiceResult(QVariantList{serverRow("CHAT_VIEW", 5, value, arrayValues)});
        // The row was written with the literal key and is read through the constant, so this also
        // fails if the constant's text changes.
        QCOMPARE(dict.getValue(HalvernSettingDict::CHAT_VIEW), expected);
        QCOMPARE(dict.getId("CHAT_VIEW"), 5);
    }

    // A key whose row has no value and a key without a row both read as an invalid QVariant;
    // contains is what tells them apart.
    void noneValueIsKeptApartFromAbsentAndEmpty() {
        HalvernSettingDict dict;
        dict.buildFromServiceResult(QVariantList{serverRow("SURVEY", 1, QVariant())});
        QVERIFY(dict.contains("SURVEY"));
        QVERIFY(!dict.getValue("SURVEY").isValid());
        QVERIFY(!dict.contains("HEALTH_LOG"));
        // A missing value is neither ALL nor NXT_SERVICE, so it takes the catch-all index 2.
        QCOMPARE(dict.getFamilyIndex("SURVEY"), 2);
    }

    // The build fills in a missing ArrayValues on the caller's own row, not on a copy. The row is
    // declared const, yet the change shows through it because the Record in the QVariant shares
    // its object.
    void rowWithoutValuesGetsAnEmptyListInPlace() {
        HalvernSettingDict dict;
        const QVariant row = serverRow("SURVEY", 1, "ON");
        dict.buildFromServiceResult(QVariantList{row});
        QCOMPARE(Record::from(row).value("ArrayValues"), QVariant(QVariantList()));
        QVERIFY(Record::from(dict.getRawValue("SURVEY")).isSameObject(Record::from(row)));
        QCOMPARE(Record::from(dict.getRawValue("SURVEY")).value("ArrayValues"),
                 QVariant(QVariantList()));
    }

    // Rows are taken in order and a later one replaces value, id and raw row together: id 1 with
    // ON gives way to id 2 with OFF.
    void lastRowOfAKeyWins() {
        HalvernSettingDict dict;
        const QVariant second = serverRow("SURVEY", 2, "OFF");
        dict.buildFromServiceResult(QVariantList{serverRow("SURVEY", 1, "ON"), second});
        QCOMPARE(dict.getValue("SURVEY"), QVariant(false));
        QCOMPARE(dict.getId("SURVEY"), 2);
        QVERIFY(Record::from(dict.getRawValue("SURVEY")).isSameObject(Record::from(second)));
    }

    // The second build drops what the first one left, so the id of SURVEY goes from 1 back to the
    // fallback 0.
    void buildsReplaceRatherThanMerge() {
        HalvernSettingDict dict;
        dict.buildFromServiceResult(QVariantList{serverRow("SURVEY", 1, "ON")});
        dict.buildFromServiceResult(QVariantList{serverRow("ALERT", 2, "ON")});
        QVERIFY(!dict.contains("SURVEY"));
        QCOMPARE(dict.getId("SURVEY"), 0);
    }

    // The two builds overlap only in part. The row build replaces what getValue and contains see,
    // but the ids and raw rows of the earlier value build stay readable, here id 9 for SURVEY.
    void rowModeKeepsValueModeIdsAndRawRows() {
        HalvernSettingDict dict;
        dict.buildFromServiceResult(QVariantList{serverRow("SURVEY", 9, "ON")});
        const QVariantList rows{configRow("HOSPITAL_MAIL_SIGNATURE", "Mine", false, "Ours", 4)};
        dict.buildHospitalRequestOption(rows);
        QCOMPARE(dict.getId("SURVEY"), 9);
        QVERIFY(Record::isRecord(dict.getRawValue("SURVEY")));
        QVERIFY(!dict.contains("SURVEY"));
        // In this mode getValue hands back the whole SiteConfigVo, so the text has to be taken
        // from it.
        QCOMPARE(dict.getValue("HOSPITAL_MAIL_SIGNATURE").value<SiteConfigVo>().Value(),
                 QStringLiteral("Mine"));
        QCOMPARE(dict.halvernRequestDict(), QVariant(rows));
        // Ids of these rows are read through getIdByRequest, since getId still answers from the
        // value build.
        QCOMPARE(dict.getIdByRequest("HOSPITAL_MAIL_SIGNATURE"), 4);
    }

    void signatureReaders() {
        HalvernSettingDict dict;
        dict.buildHospitalRequestOption(QVariantList{
            configRow(HalvernSettingDict::HOSPITAL_MAIL_SIGNATURE, "Typed", true, "Default text"),
            configRow(HalvernSettingDict::HOSPITAL_MAIL_SIGNATURE_TOGGLE, "OFF")});
        // OnDefault true gives index 0 and makes getMessage return the default text; passing false
        // as second argument returns the typed text even so.
        QCOMPARE(dict.getDefaultIndex("HOSPITAL_MAIL_SIGNATURE"), 0);
        QCOMPARE(dict.getMessage("HOSPITAL_MAIL_SIGNATURE"), QStringLiteral("Default text"));
        QCOMPARE(dict.getMessage("HOSPITAL_MAIL_SIGNATURE", false), QStringLiteral("Typed"));
        QCOMPARE(dict.getOnOff("HOSPITAL_MAIL_SIGNATURE_TOGGLE"), false);
        // The rows now come in the opposite order, which must not matter because readers look them
        // up by key. OnDefault false moves the index to 1.
        dict.buildHospitalRequestOption(
            QVariantList{configRow("HOSPITAL_MAIL_SIGNATURE_TOGGLE", "ON"),
                         configRow("HOSPITAL_MAIL_SIGNATURE", "Typed", false, "Default")});
        QCOMPARE(dict.getOnOff("HOSPITAL_MAIL_SIGNATURE_TOGGLE"), true);
        QCOMPARE(dict.getDefaultIndex("HOSPITAL_MAIL_SIGNATURE"), 1);
    }

    // The text must match exactly: PICKUP without its dash falls to 2, like any unknown value.
    void pickupIndex_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("index");
        QTest::newRow("both") << "BOTH" << 0;
        QTest::newRow("pick-up") << "PICK-UP" << 1;
        QTest::newRow("pickup without dash") << "PICKUP" << 2;
        QTest::newRow("other") << "DELIVERY" << 2;
    }

    void pickupIndex() {
        QFETCH(QString, value);
        QFETCH(int, index);
        HalvernSettingDict dict;
        dict.buildHospitalRequestOption(QVariantList{configRow("INQ_FOOD_PICKUP", value)});
        QCOMPARE(dict.getPickupIndex("INQ_FOOD_PICKUP"), index);
    }

    void familyIndex_data() {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("index");
        QTest::newRow("all") << QVariant("ALL") << 0;
        QTest::newRow("next service") << QVariant("NXT_SERVICE") << 1;
        // The build has already turned ON into true before the index is worked out, so the reader
        // must cope with a bool as well as text.
        QTest::newRow("true") << QVariant("ON") << 2;
        QTest::newRow("other") << QVariant("SOME") << 2;
    }

    void familyIndex() {
        QFETCH(QVariant, value);
        QFETCH(int, index);
        HalvernSettingDict dict;
        dict.buildFromServiceResult(
            QVariantList{serverRow("FAMILY_SHOW_REMINDER_SERVICE_LABEL", 1, value)});
        QCOMPARE(dict.getFamilyIndex("FAMILY_SHOW_REMINDER_SERVICE_LABEL"), index);
        // A key without a row also gives 2 once a build has run.
        QCOMPARE(dict.getFamilyIndex("ALERT"), 2);
    }

    // The argument is the option to look for, not a key; the answer comes from the CHAT_VIEW_TAB
    // row. A list is searched for the option, and a single value is compared with it.
    void chatAvailability() {
        HalvernSettingDict dict;
        dict.buildFromServiceResult(
            QVariantList{serverRow("CHAT_VIEW_TAB", 1, "x", QVariantList{"Hospital", "Public"})});
        QVERIFY(dict.getChatAvailable("Public"));
        QVERIFY(!dict.getChatAvailable("Private"));
        dict.buildFromServiceResult(QVariantList{serverRow("CHAT_VIEW_TAB", 1, "ON")});
        // ON is stored as the bool true, whose text form is "true", so that is the option that
        // matches.
        QVERIFY(dict.getChatAvailable("true"));
        dict.buildFromServiceResult(QVariantList{serverRow("CHAT_VIEW_TAB", 1, "Hospital")});
        QVERIFY(dict.getChatAvailable("Hospital"));
        dict.buildFromServiceResult(QVariantList{});
        QVERIFY(!dict.getChatAvailable("Hospital"));
    }

    // Adding or removing a key means changing the count here, and the first and last checks pin
    // the order of the list.
    void keyTexts() {
        const QStringList keys = HalvernSettingDict::allKeys();
        QCOMPARE(keys.size(), 110);
        QCOMPARE(keys.first(), QStringLiteral("ALERT_SHOW_LAST_MONTHS"));
        QCOMPARE(keys.last(), QStringLiteral("HOSPITAL_MAIL_SIGNATURE_TOGGLE"));
        // A set drops repeats, so an equal size proves that no two keys share a text.
        QCOMPARE(QSet<QString>(keys.cbegin(), keys.cend()).size(), 110);
        // The constants' texts are what rows are matched by, and many of those below differ from
        // the constant's name. Renaming a constant must leave its text alone.
        QCOMPARE(HalvernSettingDict::VACCINATION_OTHER_REMINDER_COUNT,
                 QStringLiteral("VACCINATION_CERTIFICATE_REMINDER_COUNT"));
        QCOMPARE(HalvernSettingDict::DISPLAY_OTHER_REMINDER_VACCINATION,
                 QStringLiteral("VACCINATION_CERTIFICATE_SHOW_REMINDER"));
        QCOMPARE(HalvernSettingDict::VACCINATION_CERTIFICATE_PRINT,
                 QStringLiteral("VACCINATION_CERTIFICATE_SHOW_PRINT"));
        QCOMPARE(HalvernSettingDict::THEME, QStringLiteral("SITE_THEME"));
        QCOMPARE(HalvernSettingDict::NEWSLETTER_SUBS_VIEW, QStringLiteral("NEWSLETTER_VIEW"));
        QCOMPARE(HalvernSettingDict::NEW_CLIENT_FORM_VIEW, QStringLiteral("NEW_CLIENT_VIEW"));
        QCOMPARE(HalvernSettingDict::APPOINTMENT_BOARDING,
                 QStringLiteral("APPOINT_BOARDING_REQUEST"));
        QCOMPARE(HalvernSettingDict::APPOINTMENT_GROOMING,
                 QStringLiteral("APPOINT_GROOMING_REQUEST"));
        QCOMPARE(HalvernSettingDict::HOSPITAL_REVIEW_AVATAR, QStringLiteral("CLIENT_AVATAR_VIEW"));
        QCOMPARE(HalvernSettingDict::HOSPITAL_TWILIO_PHONE,
                 QStringLiteral("HOSPITAL_TWILIO_PHONE"));
        QCOMPARE(HalvernSettingDict::VIEW_LOG_ON_PAGE, QStringLiteral("LOG_ON_PAGE"));
    }
};

// Supplies main for the test program. The moc include after it is needed because the Q_OBJECT
// class is declared in a source file.
QTEST_MAIN(TestHalvernSettingDict)
#include "tst_halvernsettingdict.moc"
