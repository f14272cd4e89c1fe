/*
 * Writes, merges, reads and clears key-value stores on disk, and checks their contents, file
 * names, permissions and the lifetime of stored objects. The folder is static state shared by
 * every KeyValueStore, so init() sets up a new temporary one before each test and cleanup() drops
 * it afterwards. Most tests write through a store and read the file back, some through a second
 * store object of the same name. CountedModel makes objects left over by a read visible as a
 * number.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "TemporaryStoreFolder.h"
#include "platform/amf/ClassAliasRegistry.h"
#include "platform/amf/Record.h"
#include "platform/store/KeyValueStore.h"

// A stored model that counts its live instances.
class CountedModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(int level MEMBER level)
public:
    // A QObject cannot be copied, so this constructor and the destructor see every instance.
    CountedModel() { ++alive; }
    ~CountedModel() override { --alive; }
    int level = 0;
    static inline int alive = 0;
};

namespace {
// Sets the keys in the order of the list, which the tests on key order rely on.
Record entries(std::initializer_list<std::pair<const char*, QVariant>> values) {
    Record record;
    for (const auto& [key, value] : values)
        record.set(QString::fromLatin1(key), value);
    return record;
}
} // namespace

// The device's key-value store files.
class TestKeyValueStore : public QObject {
    Q_OBJECT
private:
    // Owned here so that cleanup() can destroy it before the next init() makes another.
    std::unique_ptr<TemporaryStoreFolder> m_folder;

private Q_SLOTS:
    // A folder not there yet: the first write makes it.
    void init() { m_folder = std::make_unique<TemporaryStoreFolder>(QStringLiteral("stores")); }
    void cleanup() { m_folder.reset(); }

    // An empty path selects the default folder. The test only asks for its path and writes nothing
    // there.
    void defaultsToTheApplicationDataFolder() {
        KeyValueStore::setDirectory(QString());
        QVERIFY(!KeyValueStore::directory().isEmpty());
        QVERIFY(KeyValueStore::directory() != m_folder->path());
    }

    void writesAndReadsEntriesInOrder() {
        KeyValueStore store(QStringLiteral("model.Sample"));
        QVERIFY(!store.exists());
        QVERIFY(store.read().isEmpty());
        QString error;
        QVERIFY(store.write(
            entries({{"b", 1}, {"a", QStringLiteral("x")}, {"c", QVariantList{true}}}), &error));
        QVERIFY(error.isEmpty());
        QVERIFY(store.exists());
        // A second store object reads the file, so nothing kept in the writing object can answer.
        const Record back = KeyValueStore(QStringLiteral("model.Sample")).read(&error);
        QVERIFY(error.isEmpty());
        // The keys were written unsorted on purpose: a store that sorted them would return a, b,
        // c.
        QCOMPARE(back.keys(), (QStringList{"b", "a", "c"}));
        QCOMPARE(back.value("c"), QVariant(QVariantList{true}));
        QVERIFY(back.className().isEmpty());
    }

    // Merging {b: 3, c: 4} into {a: 1, b: 2} gives {a: 1, b: 3, c: 4}: a replaced key keeps its
    // place and a new one goes to the end.
    void updateKeepsOtherEntries() {
        KeyValueStore store(QStringLiteral("model.Sample"));
        QVERIFY(store.write(entries({{"a", 1}, {"b", 2}})));
        QVERIFY(store.update(entries({{"b", 3}, {"c", 4}})));
        const Record back = store.read();
        QCOMPARE(back.keys(), (QStringList{"a", "b", "c"}));
        QCOMPARE(back.value("b"), QVariant(3));
    }

    // Update reads the old file, models and all: none of them may outlive the save.
    void updateFreesTheModelsItRead() {
        // The alias lets a read turn the stored entry back into a CountedModel; without it the
        // counts below would prove nothing.
        ClassAliasRegistry::registerClass<CountedModel>(QStringLiteral("model.Counted"));
        KeyValueStore store(QStringLiteral("model.Sample"));
        {
            // The model dies with this block, so the count starts from 0 and later instances can
            // only come from reading the file.
            CountedModel model;
            QVERIFY(store.write(entries({{"kept", QVariant::fromValue(&model)},
                                         {"replaced", QVariant::fromValue(&model)}})));
        }
        QCOMPARE(CountedModel::alive, 0);
        // The first round drops a model that was read and then replaced; every round also reads
        // the one under "kept", which is saved again. Both cases must end with no instance left.
        for (int i = 0; i < 3; ++i)
            QVERIFY(store.update(entries({{"replaced", i}})));
        QCOMPARE(CountedModel::alive, 0);
        CountedModel caller;
        QVERIFY(store.update(entries({{"mine", QVariant::fromValue(&caller)}})));
        QCOMPARE(CountedModel::alive, 1); // the caller's own model stays
        const Record back = store.read();
        QCOMPARE(back.keys(), (QStringList{"kept", "replaced", "mine"}));
        // Models returned by read() belong to the caller, so these pointers take them over and
        // delete them at the end.
        std::unique_ptr<QObject> kept(back.value("kept").value<QObject*>());
        std::unique_ptr<QObject> mine(back.value("mine").value<QObject*>());
        // One is the local caller, the other two were made by the read for "kept" and "mine";
        // "replaced" holds a number by now.
        QCOMPARE(CountedModel::alive, 3);
        ClassAliasRegistry::unregisterClass(QStringLiteral("model.Counted"));
    }

    // Clearing a store that has no file counts as success, so the second call returns true as
    // well.
    void clearRemovesEverything() {
        KeyValueStore store(QStringLiteral("model.Sample"));
        QVERIFY(store.write(entries({{"a", 1}})));
        QVERIFY(store.clear());
        QVERIFY(!store.exists());
        QVERIFY(store.read().isEmpty());
        QVERIFY(store.clear());
    }

    // The names differ only after the point, so a store that cut that part off as a suffix would
    // mix the two files.
    void storesAreSeparateFiles() {
        QVERIFY(KeyValueStore(QStringLiteral("one.A")).write(entries({{"a", 1}})));
        QVERIFY(KeyValueStore(QStringLiteral("one.B")).write(entries({{"a", 2}})));
        QCOMPARE(KeyValueStore(QStringLiteral("one.A")).read().value("a"), QVariant(1));
        QCOMPARE(KeyValueStore(QStringLiteral("one.B")).read().value("a"), QVariant(2));
    }

    void nameNeverLeavesTheFolder_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("parent path") << "../../escape";
        QTest::newRow("absolute") << "/tmp/escape";
        QTest::newRow("leading point") << ".hidden";
        QTest::newRow("separator") << "a\\b/c";
    }

    // Whatever the name, the file must lie directly in the store folder, not in a subfolder, and
    // must still work for writing and reading.
    void nameNeverLeavesTheFolder() {
        QFETCH(QString, name);
        KeyValueStore store(name);
        QCOMPARE(QFileInfo(store.filePath()).absolutePath(),
                 QDir(KeyValueStore::directory()).absolutePath());
        QVERIFY(!QFileInfo(store.filePath()).fileName().startsWith(QLatin1Char('.')));
        QVERIFY(store.write(entries({{"a", 1}})));
        QCOMPARE(store.read().value("a"), QVariant(1));
    }

    void folderAndFilesAreTheUsersOnly() {
        KeyValueStore store(QStringLiteral("model.Sample"));
        QVERIFY(store.write(entries({{"secret", QStringLiteral("x")}})));
        // The mask covers all rights of group and others; a result of no bits means that only the
        // owner has access.
        const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                            QFileDevice::ExeGroup | QFileDevice::ReadOther |
                            QFileDevice::WriteOther | QFileDevice::ExeOther;
        QCOMPARE(QFile::permissions(store.filePath()) & others, QFileDevice::Permissions());
        QCOMPARE(QFile::permissions(KeyValueStore::directory()) & others,
                 QFileDevice::Permissions());
    }

    void foldersMadeForTheStoresAreTheUsersOnly() {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        // Neither this folder nor the one inside it exists yet, so the write has to create two
        // levels and restrict both.
        const QString parent = root.filePath(QStringLiteral("Teluma"));
        const QString folder = parent + QStringLiteral("/TelumaMobile");
        // Group rights are added to the existing root first; otherwise it could already be
        // private, and a store that wrongly restricted it would go unnoticed.
        QVERIFY(QFile::setPermissions(root.path(), QFile::permissions(root.path()) |
                                                       QFileDevice::ReadGroup |
                                                       QFileDevice::ExeGroup));
        const QFileDevice::Permissions rootBefore = QFile::permissions(root.path());
        const QString before = KeyValueStore::directory();
        KeyValueStore::setDirectory(folder);
        QVERIFY(KeyValueStore(QStringLiteral("model.Sample")).write(entries({{"a", 1}})));
        // The shared folder is put back before the comparisons, because a failed one returns from
        // the function at once.
        KeyValueStore::setDirectory(before);
        const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                            QFileDevice::ExeGroup | QFileDevice::ReadOther |
                            QFileDevice::WriteOther | QFileDevice::ExeOther;
        QCOMPARE(QFile::permissions(folder) & others, QFileDevice::Permissions());
        QCOMPARE(QFile::permissions(parent) & others, QFileDevice::Permissions());
        // A folder that was there already is left as it was.
        QCOMPARE(QFile::permissions(root.path()), rootBefore);
    }

    void rewritingAnOpenFileMakesItTheUsersOnly() {
        KeyValueStore store(QStringLiteral("model.Sample"));
        QVERIFY(store.write(entries({{"a", 1}})));
        // Opens the existing file to others, so the second write has to tighten its rights instead
        // of just keeping them.
        QVERIFY(QFile::setPermissions(store.filePath(), QFileDevice::ReadOwner |
                                                            QFileDevice::WriteOwner |
                                                            QFileDevice::ReadOther));
        QVERIFY(store.write(entries({{"a", 2}})));
        QCOMPARE(QFile::permissions(store.filePath()) & QFileDevice::ReadOther,
                 QFileDevice::Permissions());
        QCOMPARE(store.read().value("a"), QVariant(2));
    }

    void damagedFileReadsEmptyWithAReason() {
        KeyValueStore store(QStringLiteral("model.Sample"));
        QVERIFY(store.write(entries({{"a", QStringLiteral("a long enough text")}})));
        QFile file(store.filePath());
        QVERIFY(file.open(QIODevice::ReadWrite));
        // Half the file is cut away, which leaves the long text incomplete, so the read must fail
        // as a whole and not return part of an entry.
        file.resize(file.size() / 2);
        file.close();
        QString error;
        QVERIFY(store.read(&error).isEmpty());
        QVERIFY(!error.isEmpty());
        // A damaged store is replaced by the next update.
        QVERIFY(store.update(entries({{"b", 1}})));
        // Only the new key is there: the unreadable contents counted as empty in the merge, and
        // "a" is not recovered.
        QCOMPARE(store.read().keys(), QStringList{"b"});
    }
};

// Both Q_OBJECT classes are declared in a .cpp file, so the moc output has to be included after
// them.
QTEST_MAIN(TestKeyValueStore)
#include "tst_keyvaluestore.moc"
