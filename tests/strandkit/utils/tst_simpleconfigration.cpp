/*
 * Saves marked fields of model objects through SimpleConfigration and checks what comes back from
 * the .amf files. A typical test fills an object, saves it, loads into a fresh object of the same
 * class and compares the two, either getter by getter or with modelDifferences. Other tests bypass
 * saving: they plant entries with KeyValueStore or raw bytes with writeFile, then check what a
 * load makes of them. The store name comes from the class alone, so the tests would see each
 * other's data if init did not give each one its own TemporaryStoreFolder.
 */
#include <QDir>
#include <QFile>
#include <QTest>

#include "ModelCompare.h"
#include "StoredEntries.h"
#include "TemporaryStoreFolder.h"
#include "model/ConfigurationDesktopModel.h"
#include "model/ConfigurationModel.h"
#include "model/GlobalAppConfig.h"
#include "model/ServiceURLModel.h"
#include "model/UserConfigurationModel.h"
#include "platform/amf/Amf3Encoder.h"
#include "platform/amf/Record.h"
#include "platform/store/KeyValueStore.h"
#include "strandkit/utils/SimpleConfigration.h"
#include "view/halverns/dailyoverview/ReceptionistCategoryDescirptorFactory.h"

using strandkit::SimpleConfigration;

namespace storetest {
// A model with marked fields of every plain kind, their defaults not empty, and one
// field left unmarked.
class Sample : public QObject {
    Q_OBJECT
    Q_CLASSINFO("Config", "flag")
    Q_PROPERTY(bool flag READ flag WRITE setFlag)
    Q_CLASSINFO("Config", "count")
    Q_PROPERTY(int count READ count WRITE setCount)
    Q_CLASSINFO("Config", "text")
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(QString unmarked READ unmarked WRITE setUnmarked)
public:
    bool flag() const { return m_flag; }
    void setFlag(bool value) { m_flag = value; }
    int count() const { return m_count; }
    void setCount(int value) { m_count = value; }
    QString text() const { return m_text; }
    void setText(const QString& value) { m_text = value; }
    QString unmarked() const { return m_unmarked; }
    void setUnmarked(const QString& value) { m_unmarked = value; }

private:
    bool m_flag = true;
    int m_count = 5;
    QString m_text = QStringLiteral("default");
    // Starts equal to m_text, so a load that touched it by mistake shows up once a different value
    // has been saved.
    QString m_unmarked = QStringLiteral("default");
};
} // namespace storetest

namespace {
// Builds a map from name to ticked state, used for rooms as well as doctors. The map sorts by
// name, so the order of the arguments is lost, and a repeated name keeps its last state.
QVariantMap doctors(std::initializer_list<std::pair<const char*, bool>> entries) {
    QVariantMap map;
    for (const auto& [name, ticked] : entries)
        map.insert(QString::fromUtf8(name), ticked);
    return map;
}

// A configuration with every stored field away from its default.
ConfigurationModel* filledConfiguration(int version = 84) {
    // The caller owns the returned model; the tests here hold it in a unique_ptr. Tests that need
    // two equal models call this twice, because a load changes its model in place.
    auto* model = new ConfigurationModel;
    model->setconfigVersion(version);
    model->setlastUsername(QStringLiteral("DrSmith"));
    model->setlastPasswordEncrypted(QStringLiteral("q1w2e3=="));
    model->setisRememberLogin(true);
    auto* smith = new UserConfigurationModel;
    smith->setrememberHospitalChoice(true);
    // The fraction shows whether the id survives as a floating-point number; a trip through an
    // integer would lose the .5.
    smith->setselectedHospitalId(1234.5);
    // A number next to a text checks that list elements keep their own types.
    smith->setcustomHospitalList({7, QStringLiteral("eight")});
    smith->setsavedMenu({ConfigurationModel::menuEntry(QStringLiteral("Notes"), 6, false),
                         ConfigurationModel::menuEntry(QStringLiteral("Setting"), 8)});
    model->setUserConfiguration(QStringLiteral("drsmith"), smith);
    model->setUserConfiguration(QStringLiteral("nurse.jones"), new UserConfigurationModel);
    // Both the order and one value are changed. Moving entry 0 to index 5 shifts entries 1 to 5
    // down by one, so the entry now at index 1 is the one that started at index 2. The default
    // menu must have at least six entries for this move.
    QVariantList menu = ConfigurationModel::defaultConfMenu();
    menu.move(0, 5);
    Record::from(menu.at(1)).set(QStringLiteral("value"), false);
    model->setconfMenu(menu);
    // This field is not among the marked ones, so its value never reaches the store. The
    // round-trip test relies on that and expects it as the single difference.
    model->setorderMenuNoHospital({ConfigurationModel::menuEntry(QStringLiteral("Chat"), 4)});
    model->schedule()->setshowKeptApt(false);
    model->schedule()->setshowLateApt(false);
    // One name is unticked and one ticked, so a load that dropped the states or made them all
    // alike would be noticed.
    model->schedule()->setselectedDoctors(doctors({{"Dr. Adams", false}, {"Dr. Brown", true}}));
    model->schedule()->setselectedRooms(doctors({{"Exam 1", false}}));
    model->halverns()->setselectedDoctorSendSurvey(doctors({{"Dr. Adams", false}}));
    model->halverns()->setselectedDoctorConfirmedAppt(doctors({{"Dr. Clark", true}}));
    model->halverns()->setselectedDoctorAppointmentBouncedEmail(doctors({{"Dr. Ng", false}}));
    return model;
}

// A file that cannot be opened gives the same empty result as an empty file, so a caller that
// needs real content has to check the size.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // A failed check leaves only this helper; the calling test is marked as failed but carries on.
    // Truncating matters when the new bytes are shorter than the old content, whose tail would
    // otherwise remain.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}
} // namespace

class TestSimpleConfigration : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TemporaryStoreFolder> m_dir;

private Q_SLOTS:
    // Qt Test runs this before each test function and again before each data row, so the rows of
    // damagedStoreRestoresNothing also start with a new folder. When the check fails, the test
    // function is not run.
    void init() {
        m_dir = std::make_unique<TemporaryStoreFolder>();
        QVERIFY(m_dir->isValid());
    }

    // Dropping the folder here ends the old one before the next is built. Left to the assignment
    // in init, the new folder would be constructed while the old one still existed.
    void cleanup() { m_dir.reset(); }

    // The scope marks of a C++ name become dots, so storetest::Sample is stored as
    // storetest.Sample, and the file adds .amf. A class outside any namespace keeps its plain
    // name.
    void storeIsNamedAfterTheQualifiedClass() {
        storetest::Sample sample;
        ConfigurationModel configuration;
        QCOMPARE(SimpleConfigration::storeName(&sample), QStringLiteral("storetest.Sample"));
        QCOMPARE(SimpleConfigration::storeName(&configuration),
                 QStringLiteral("ConfigurationModel"));
        SimpleConfigration::saveConfiguration(&sample);
        QVERIFY(QFile::exists(m_dir->filePath(QStringLiteral("storetest.Sample.amf"))));
    }

    void onlyMarkedFieldsAreStored() {
        ConfigurationModel configuration;
        // The lists are compared in order, so this also fixes the order of the fields.
        // orderMenuNoHospital is missing because it is not marked.
        QCOMPARE(SimpleConfigration::configFields(&configuration),
                 (QStringList{"configVersion", "lastUsername", "lastPasswordEncrypted",
                              "isRememberLogin", "USER_CONFIGURATION", "confMenu", "schedule",
                              "halverns"}));
        SimpleConfigration::saveConfiguration(&configuration);
        // The saved entries follow the same order as configFields, with nothing added and nothing
        // left out.
        QCOMPARE(StoredEntries(QStringLiteral("ConfigurationModel"))->keys(),
                 SimpleConfigration::configFields(&configuration));
        storetest::Sample sample;
        QCOMPARE(SimpleConfigration::configFields(&sample), (QStringList{"flag", "count", "text"}));
        ServiceURLModel addresses;
        QCOMPARE(SimpleConfigration::configFields(&addresses).size(), 6);
    }

    // A missing file means that nothing was saved yet. Unlike a damaged file, it leaves lastError
    // empty.
    void neverWrittenStoreLeavesDefaults() {
        ConfigurationModel configuration;
        ConfigurationModel defaults;
        SimpleConfigration::loadConfiguration(&configuration);
        QCOMPARE(modelDifferences(&configuration, &defaults), QStringList());
        QVERIFY(SimpleConfigration::getInstance()->lastError().isEmpty());
    }

    void configurationRoundTripsThroughTheFile() {
        std::unique_ptr<ConfigurationModel> saved(filledConfiguration());
        SimpleConfigration::saveConfiguration(saved.get());

        ConfigurationModel restored;
        SimpleConfigration::loadConfiguration(&restored);
        // Comparing the whole models catches fields that the single checks below do not name.
        QCOMPARE(modelDifferences(&restored, saved.get()),
                 QStringList{QStringLiteral("orderMenuNoHospital")});

        UserConfigurationModel* smith = restored.userConfiguration(QStringLiteral("drsmith"));
        QVERIFY(smith);
        // The load creates the nested models itself, so they must be parented to the restored
        // object, which then deletes them along with itself.
        QCOMPARE(smith->parent(), &restored);
        QCOMPARE(smith->selectedHospitalId(), 1234.5);
        QVERIFY(smith->rememberHospitalChoice());
        QCOMPARE(Record::from(smith->savedMenu().first()).value("label").toString(),
                 QStringLiteral("Notes"));
        QVERIFY(restored.userConfiguration(QStringLiteral("nurse.jones")));
        QCOMPARE(restored.schedule()->parent(), &restored);
        QVERIFY(!restored.schedule()->isDoctorSelected(QStringLiteral("Dr. Adams")));
        QVERIFY(restored.schedule()->isDoctorSelected(QStringLiteral("Dr. Brown")));
        // Checks the type as well as the value, since a stored 1 or a text could still convert to
        // true.
        QCOMPARE(restored.schedule()->selectedDoctors().value("Dr. Brown").metaType(),
                 QMetaType::fromType<bool>());
        QVERIFY(!restored.halverns()->isDoctorSelected("selectedDoctorSendSurvey",
                                                       QStringLiteral("Dr. Adams")));
        // The saved model held only "Chat" here. These three labels are the restored object's own
        // defaults, left alone because the field is not stored.
        QCOMPARE(labelsOf(restored.orderMenuNoHospital()),
                 (QStringList{"Schedule", "VeDuzov", "Dashboard"}));
    }

    // The name of the store depends on the class and not on the object, so the second sample reads
    // the 42 that the first one saved instead of its default 5.
    void twoObjectsOfAClassShareTheStore() {
        storetest::Sample first;
        first.setCount(42);
        SimpleConfigration::saveConfiguration(&first);
        storetest::Sample second;
        SimpleConfigration::loadConfiguration(&second);
        QCOMPARE(second.count(), 42);
    }

    // False, zero and an empty text are real values and have to replace the defaults true, 5 and
    // "default". Only a stored none is passed over, as storedNoneNeverOverrides checks.
    void storedEmptyValuesOverrideDefaults() {
        storetest::Sample saved;
        saved.setFlag(false);
        saved.setCount(0);
        saved.setText(QStringLiteral(""));
        // Changed although it is not marked, so that a stored copy would show in the last check.
        saved.setUnmarked(QStringLiteral("changed"));
        SimpleConfigration::saveConfiguration(&saved);

        storetest::Sample restored;
        SimpleConfigration::loadConfiguration(&restored);
        QCOMPARE(restored.flag(), false);
        QCOMPARE(restored.count(), 0);
        QCOMPARE(restored.text(), QStringLiteral(""));
        QCOMPARE(restored.unmarked(), QStringLiteral("default"));
    }

    void storedNoneNeverOverrides() {
        Record entries;
        // The entries are written directly to the store, since a Sample always has a bool and an
        // int to save. Both forms of none are covered: an invalid QVariant and one that holds a
        // null pointer.
        entries.set(QStringLiteral("flag"), QVariant());
        entries.set(QStringLiteral("count"), QVariant::fromValue(nullptr));
        entries.set(QStringLiteral("text"), QVariant());
        QVERIFY(KeyValueStore(QStringLiteral("storetest.Sample")).write(entries));

        storetest::Sample restored;
        SimpleConfigration::loadConfiguration(&restored);
        QCOMPARE(restored.flag(), true);
        QCOMPARE(restored.count(), 5);
        QCOMPARE(restored.text(), QStringLiteral("default"));
    }

    void entryThatDoesNotFitLeavesItsField() {
        Record entries;
        // A text that is no number cannot become an int, so count keeps its 5. The good entry
        // after it must still load, which shows that one bad entry does not end the restore.
        entries.set(QStringLiteral("count"), QStringLiteral("many"));
        entries.set(QStringLiteral("text"), QStringLiteral("kept"));
        QVERIFY(KeyValueStore(QStringLiteral("storetest.Sample")).write(entries));
        storetest::Sample restored;
        SimpleConfigration::loadConfiguration(&restored);
        QCOMPARE(restored.count(), 5);
        QCOMPARE(restored.text(), QStringLiteral("kept"));
    }

    void clearThenRestoreChangesNothing() {
        std::unique_ptr<ConfigurationModel> saved(filledConfiguration());
        SimpleConfigration::saveConfiguration(saved.get());
        SimpleConfigration::clearConfiguration(saved.get());
        // Clearing removes what is stored and leaves the object's own fields alone.
        QCOMPARE(saved->lastUsername(), QStringLiteral("DrSmith"));

        // Version 12 and "someone" differ from the values saved above. A load that brought back
        // the cleared store would therefore be caught, and so would one that reset the model to
        // its defaults.
        std::unique_ptr<ConfigurationModel> model(filledConfiguration(12));
        model->setlastUsername(QStringLiteral("someone"));
        // A twin built by the same steps serves as the reference, because the load works on the
        // model itself.
        std::unique_ptr<ConfigurationModel> before(filledConfiguration(12));
        before->setlastUsername(QStringLiteral("someone"));
        SimpleConfigration::loadConfiguration(model.get());
        QCOMPARE(modelDifferences(model.get(), before.get()), QStringList());
    }

    void saveReachesTheDeviceAtOnceForTheUserOnly() {
        storetest::Sample sample;
        sample.setCount(7);
        SimpleConfigration::saveConfiguration(&sample);
        const QString path = KeyValueStore(QStringLiteral("storetest.Sample")).filePath();
        // Nothing runs between the save and this check, neither an event loop turn nor a flush, so
        // a delayed write would fail here.
        QVERIFY(QFile::exists(path));
        // The mask keeps the group and other bits for reading and writing, and the result must be
        // empty: other accounts can neither read nor change the file.
        QCOMPARE(QFile::permissions(path) & (QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                             QFileDevice::ReadOther | QFileDevice::WriteOther),
                 QFileDevice::Permissions());
        QVERIFY(QFile::permissions(path) & QFileDevice::ReadOwner);
        // Nothing but the store itself is left beside it.
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files),
                 QStringList{QStringLiteral("storetest.Sample.amf")});
        QCOMPARE(KeyValueStore(QStringLiteral("storetest.Sample")).read().value("count"),
                 QVariant(7));
    }

    void aSaveKeepsEntriesOfFieldsItDoesNotHave() {
        Record entries;
        entries.set(QStringLiteral("retired"), QStringLiteral("old"));
        QVERIFY(KeyValueStore(QStringLiteral("storetest.Sample")).write(entries));
        storetest::Sample sample;
        SimpleConfigration::saveConfiguration(&sample);
        const StoredEntries stored(QStringLiteral("storetest.Sample"));
        // A save merges into the existing entries instead of starting afresh. The old entry stays
        // in front, and the fields of the class follow in their own order.
        QCOMPARE(stored->keys(), (QStringList{"retired", "flag", "count", "text"}));
    }

    void damagedStoreRestoresNothing_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty file") << QByteArray();
        // The length is given explicitly because the bytes contain a zero; without it the array
        // would end after two bytes.
        QTest::newRow("garbage") << QByteArray("\xff\x13\x00garbage", 10);
        // This row and the next are properly encoded, but their outermost value is not a set of
        // named entries.
        QTest::newRow("a text, not entries") << Amf3Encoder::encode(QStringLiteral("hello"));
        QTest::newRow("a list, not entries") << Amf3Encoder::encode(QVariantList{1, 2});
        QTest::newRow("object with an absurd length")
            << QByteArray("\x0a\x0b\x01\x09\xff\xff\xff\xff", 8);
    }

    void damagedStoreRestoresNothing() {
        QFETCH(QByteArray, bytes);
        writeFile(KeyValueStore(QStringLiteral("ConfigurationModel")).filePath(), bytes);
        ConfigurationModel model, defaults;
        SimpleConfigration::loadConfiguration(&model);
        QCOMPARE(modelDifferences(&model, &defaults), QStringList());
        // The error text is what tells a damaged store from one that was never written; the model
        // looks the same in both cases.
        QVERIFY(!SimpleConfigration::getInstance()->lastError().isEmpty());

        // The next save replaces the damaged file.
        model.setconfigVersion(84);
        SimpleConfigration::saveConfiguration(&model);
        ConfigurationModel again;
        SimpleConfigration::loadConfiguration(&again);
        QCOMPARE(again.configVersion(), 84);
    }

    // Restoring is all or nothing. The fields whose bytes lie before the cut must not be applied
    // either, so every shorter prefix of a good file has to leave the defaults in place.
    void everyTruncationRestoresNothing() {
        std::unique_ptr<ConfigurationModel> saved(filledConfiguration());
        SimpleConfigration::saveConfiguration(saved.get());
        const QString path = KeyValueStore(QStringLiteral("ConfigurationModel")).filePath();
        const QByteArray whole = readFile(path);
        // Guards against a loop that proves nothing: readFile gives an empty array on failure, and
        // then there would be no lengths to try.
        QVERIFY(whole.size() > 100);
        for (qsizetype length = 0; length < whole.size(); ++length) {
            writeFile(path, whole.left(length));
            ConfigurationModel model, defaults;
            SimpleConfigration::loadConfiguration(&model);
            const QStringList differences = modelDifferences(&model, &defaults);
            // Tested by hand rather than with QCOMPARE, so that the message can name the length of
            // the cut and the fields that slipped through.
            if (!differences.isEmpty())
                QFAIL(qPrintable(QStringLiteral("cut at %1 restored %2")
                                     .arg(length)
                                     .arg(differences.join(','))));
        }
    }

    // What the shell's migration starts from: the stores an older release left behind.
    void olderConfigurationsRestoreForTheMigration_data() {
        QTest::addColumn<int>("version");
        QTest::newRow("83: to migrate") << 83;
        QTest::newRow("84: current") << 84;
    }

    void olderConfigurationsRestoreForTheMigration() {
        QFETCH(int, version);
        std::unique_ptr<ConfigurationModel> older(filledConfiguration(version));
        SimpleConfigration::saveConfiguration(older.get());
        ConfigurationModel restored;
        SimpleConfigration::loadConfiguration(&restored);
        // The stored version comes back as it was, 83 as well as 84. Loading does not raise it, so
        // the code that migrates can still tell the two apart.
        QCOMPARE(restored.configVersion(), version);
        QCOMPARE(restored.lastUsername(), QStringLiteral("DrSmith"));
        QCOMPARE(restored.lastPasswordEncrypted(), QStringLiteral("q1w2e3=="));
        QVERIFY(restored.isRememberLogin());
        QCOMPARE(restored.USER_CONFIGURATION().keys(), (QStringList{"drsmith", "nurse.jones"}));
        UserConfigurationModel* smith = restored.userConfiguration(QStringLiteral("drsmith"));
        QVERIFY(smith);
        QCOMPARE(smith->savedMenu().size(), 2);
        QCOMPARE(smith->customHospitalList(), (QVariantList{7, QStringLiteral("eight")}));
        QVERIFY(!restored.schedule()->showKeptApt());
    }

    void serviceAddressesRoundTrip() {
        ServiceURLModel saved;
        saved.setisConfigured(true);
        saved.setTELUMA_REMOTE_OBJECT(QStringLiteral("http://a.test/telumapractice"));
        saved.setTELUMA_WEBSERVICE(QStringLiteral(""));
        saved.setCHAT_SERVICE(QStringLiteral("chat.a.test"));
        saved.setHALVERNS_SERVICE(QStringLiteral("http://b.test"));
        saved.setHALVERNS_CHAT_SERVICE(QStringLiteral("chat.b.test"));
        SimpleConfigration::saveConfiguration(&saved);
        ServiceURLModel restored;
        // Set to something else before the load, so that the empty address saved above has to
        // replace it. With an untouched field the comparison could succeed without any restore.
        restored.setTELUMA_WEBSERVICE(QStringLiteral("http://default.test"));
        SimpleConfigration::loadConfiguration(&restored);
        QCOMPARE(modelDifferences(&restored, &saved), QStringList());
    }

    void desktopSettingsRoundTrip() {
        ConfigurationDesktopModel saved;
        saved.setcMVersion(3);
        saved.setresetAttention(false);
        saved.setrecordShowDeceasedPet(true);
        // The month, day, hour, minute and second are all different, so parts that changed places
        // would show.
        saved.setstartDateRangeFollowUp(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7), Qt::UTC));
        saved.sethalvernChatAutoReplyResponseTime(12.5);
        saved.sethalvernChatDisplayName(QStringLiteral("Front desk"));
        saved.setreceptionistCategoryDescriptor(
            ReceptionistCategoryDescirptorFactory::createDefault());
        QVariantList tasks = saved.taskAppointmentTools();
        // The entry is edited through its Record, and the list is not set on the model again
        // afterwards.
        Record::from(tasks.first()).set(QStringLiteral("visible"), false);
        saved.globalAppConfig()->setfontColorChat(0xABCDEF);
        saved.globalAppConfig()->setGanalyticAppID(QStringLiteral("UA-1"));
        saved.globalAppConfig()->set_hospitals({1, 2, 3});
        SimpleConfigration::saveConfiguration(&saved);

        ConfigurationDesktopModel restored;
        SimpleConfigration::loadConfiguration(&restored);
        QCOMPARE(modelDifferences(&restored, &saved), QStringList());
        // As with the schedule of ConfigurationModel, the nested object must belong to the
        // restored model after the load.
        QCOMPARE(restored.globalAppConfig()->parent(), &restored);
        QCOMPARE(restored.globalAppConfig()->fontColorChat(), 0xABCDEFu);
    }

private:
    // Reduces menu entries to their labels in order, so that a failed comparison prints readable
    // names instead of whole records.
    static QStringList labelsOf(const QVariantList& entries) {
        QStringList labels;
        for (const QVariant& entry : entries)
            labels << Record::from(entry).value(QStringLiteral("label")).toString();
        return labels;
    }
};

// The .moc file has to come after the classes: they are declared with Q_OBJECT in this source
// file, and the generated code needs their full definitions.
QTEST_MAIN(TestSimpleConfigration)
#include "tst_simpleconfigration.moc"
