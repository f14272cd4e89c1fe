/*
 * Tests how settings are stored as text: ConfigurationWrapper::serialize turns a QVariant into
 * base64, deserialize reads it back, and desktopModelFromBlob goes on to a
 * ConfigurationDesktopModel that the caller owns. Some tests send values both ways through the
 * wrapper. Others build AMF 3 bytes by hand with sealedObject and amfString, so the decoder also
 * meets input that serialize did not write. A failed decode must give a null model together with
 * an error text.
 */
#include <QTest>

#include "ModelCompare.h"
#include "helper/wrapper/ConfigurationWrapper.h"
#include "model/ConfigurationDesktopModel.h"
#include "model/GlobalAppConfig.h"
#include "platform/amf/Record.h"

namespace {
// AMF 3 string (inline, UTF-8 of ASCII text shorter than 64 bytes).
QByteArray amfString(const QByteArray& text) {
    // The low bit marks an inline string and the length sits above it, so the 9 letters of
    // cMVersion give 19. A length of 63 gives 127, the most that fits; 64 would need a second
    // byte.
    return QByteArray(1, char((text.size() << 1) | 1)) + text;
}

// A typed object with sealed members, written byte by byte as another program would.
QByteArray sealedObject(const QByteArray& alias,
                        const QList<QPair<QByteArray, QByteArray>>& members) {
    QByteArray bytes("\x0a");
    // The low bits 0x03 mean an inline object with inline traits and no dynamic members, and the
    // member count sits above them. One member gives 0x13, two give 0x23, and more than seven
    // would not fit this single byte.
    bytes += char((members.size() << 4) | 0x03);
    bytes += amfString(alias);
    // The traits list all names before the first value, hence two passes over the members. Values
    // are matched to names by position alone.
    for (const auto& member : members)
        bytes += amfString(member.first);
    for (const auto& member : members)
        bytes += member.second;
    return bytes;
}

QString base64(const QByteArray& bytes) {
    return QString::fromLatin1(bytes.toBase64());
}

QVariant accessRecord(const QString& name, const QString& key) {
    Record record;
    record.set(QStringLiteral("Name"), name);
    record.set(QStringLiteral("Key"), key);
    return QVariant::fromValue(record);
}
} // namespace

// The desktop settings blob and the encoding of the survey links' access parameter.
class TestConfigurationWrapper : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void noValueSerializesToEmptyText() {
        QCOMPARE(ConfigurationWrapper::serialize(QVariant()), QString());
    }

    void roundTrip_data() {
        QTest::addColumn<QVariant>("value");
        QTest::newRow("access record") << accessRecord("jsmith", "K-123");
        QTest::newRow("text") << QVariant(QStringLiteral("hello"));
        QTest::newRow("number") << QVariant(42);
        QTest::newRow("list") << QVariant(QVariantList{1, QStringLiteral("two"), true});
        // 80 characters are more than a one-byte AMF 3 length can describe, and the text also runs
        // past one line.
        QTest::newRow("long record")
            << accessRecord(QString(80, QLatin1Char('n')), QString(40, QLatin1Char('k')));
    }

    void roundTrip() {
        QFETCH(QVariant, value);
        const QString text = ConfigurationWrapper::serialize(value);
        QVERIFY(!text.isEmpty());
        QVariant back;
        QString error;
        QVERIFY2(ConfigurationWrapper::deserialize(text, &back, &error), qPrintable(error));
        QVERIFY(variantDeepEquals(back, value));
    }

    void longEncodingsBreakAfterSeventySixCharacters() {
        const QString shortText = ConfigurationWrapper::serialize(accessRecord("a", "b"));
        QVERIFY(!shortText.contains(QLatin1Char('\n')));
        const QString text =
            ConfigurationWrapper::serialize(accessRecord(QString(60, QLatin1Char('n')), "k"));
        const QStringList lines = text.split(QLatin1Char('\n'));
        QVERIFY(lines.size() > 1);
        for (qsizetype i = 0; i + 1 < lines.size(); ++i)
            QCOMPARE(lines.at(i).size(), 76);
        // A full line of 76 characters is 19 whole groups of four, so breaks fall between groups
        // and the last line is either padded or made of whole groups.
        QVERIFY(text.endsWith(QLatin1Char('=')) || lines.last().size() % 4 == 0);
    }

    void blobWithOneMemberKeepsEveryOtherDefault() {
        // 0x03 is the AMF 3 marker for true and needs no further bytes. Members left out of the
        // blob must keep their defaults, the tool lists included.
        const QString blob = base64(
            sealedObject("model.ConfigurationDesktopModel", {{"recordShowDeceasedPet", "\x03"}}));
        QString error;
        std::unique_ptr<ConfigurationDesktopModel> model(
            ConfigurationWrapper::desktopModelFromBlob(blob, &error));
        QVERIFY2(model, qPrintable(error));
        QVERIFY(model->recordShowDeceasedPet());
        ConfigurationDesktopModel defaults;
        QCOMPARE(modelDifferences(model.get(), &defaults),
                 QStringList{QStringLiteral("recordShowDeceasedPet")});
        QCOMPARE(model->taskAppointmentTools().size(), 4);
        QCOMPARE(model->confirmationAppointmentTools().size(), 4);
        QCOMPARE(model->followupAppointmentTools().size(), 2);
    }

    void blobWithLineBreaksDecodes() {
        QByteArray bytes =
            sealedObject("model.ConfigurationDesktopModel",
                         {{"cMVersion", QByteArray("\x04\x07", 2)},
                          {"halvernChatDisplayName", "\x06" + amfString("Front desk")}});
        QString blob = base64(bytes);
        // Position 10 lies inside the third group of four characters, so the decoder has to skip
        // the break rather than decode each line by itself.
        blob.insert(10, QStringLiteral("\r\n"));
        QString error;
        std::unique_ptr<ConfigurationDesktopModel> model(
            ConfigurationWrapper::desktopModelFromBlob(blob, &error));
        QVERIFY2(model, qPrintable(error));
        QCOMPARE(model->cMVersion(), 7);
        QCOMPARE(model->halvernChatDisplayName(), QStringLiteral("Front desk"));
    }

    void desktopModelRoundTrips() {
        ConfigurationDesktopModel saved;
        saved.setsearchIndex(0);
        saved.setcopyPasteEnable(false);
        saved.setendDateRangeFollowUp(QDateTime(QDate(2026, 1, 2), QTime(3, 4), Qt::UTC));
        saved.globalAppConfig()->setappHeight(480);
        saved.globalAppConfig()->setHospitals({QStringLiteral("A"), QStringLiteral("B")});
        std::unique_ptr<ConfigurationDesktopModel> back(ConfigurationWrapper::desktopModelFromBlob(
            ConfigurationWrapper::serialize(QVariant::fromValue(&saved))));
        QVERIFY(back);
        QCOMPARE(modelDifferences(back.get(), &saved), QStringList());
    }

    void textThatDoesNotDecodeGivesNoModel_data() {
        QTest::addColumn<QString>("blob");
        QTest::newRow("empty") << QString();
        QTest::newRow("no base64 at all") << QStringLiteral("%%%%");
        // The first two bytes open a dynamic object; 0x7f then announces a 63-byte class name
        // while only two bytes are left.
        QTest::newRow("not amf") << base64("\x0a\x0b\x7f\x7f\x7f");
        // The integer marker 0x04 ends the data with no number behind it.
        QTest::newRow("truncated object")
            << base64(sealedObject("model.ConfigurationDesktopModel", {{"cMVersion", "\x04"}}));
        // The first byte is already a complete value, true; the one left over must count as an
        // error too.
        QTest::newRow("trailing bytes") << base64(QByteArray("\x03\x03", 2));
    }

    void textThatDoesNotDecodeGivesNoModel() {
        QFETCH(QString, blob);
        QString error;
        QVERIFY(!ConfigurationWrapper::desktopModelFromBlob(blob, &error));
        QVERIFY(!error.isEmpty());
    }

    // These rows hold well-formed AMF 3, so the refusal has to come from the kind of value and not
    // from broken bytes.
    void valueOfAnotherKindGivesNoModel_data() {
        QTest::addColumn<QString>("blob");
        QTest::newRow("untyped record")
            << ConfigurationWrapper::serialize(accessRecord("jsmith", "K-1"));
        QTest::newRow("another model")
            << base64(sealedObject("model.GlobalAppConfig", {{"topMost", "\x03"}}));
        QTest::newRow("unknown alias")
            << base64(sealedObject("other.DesktopSettings", {{"cMVersion", "\x04\x01"}}));
        QTest::newRow("a text") << ConfigurationWrapper::serialize(QStringLiteral("settings"));
    }

    void valueOfAnotherKindGivesNoModel() {
        QFETCH(QString, blob);
        QString error;
        QVERIFY(!ConfigurationWrapper::desktopModelFromBlob(blob, &error));
        QVERIFY(!error.isEmpty());
    }
};

QTEST_MAIN(TestConfigurationWrapper)
#include "tst_configurationwrapper.moc"
