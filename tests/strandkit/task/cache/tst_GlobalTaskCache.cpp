/*
 * Checks the result cache that tasks share and the deep copy made of cached answers. Cache objects
 * are thin handles: entries live in static tables picked by id, so two handles with the same id
 * see the same values and a handle can change tables by changing its id. The copy tests build
 * small graphs of Records, with repeated objects and cycles, and check that the copy has the same
 * shape without sharing a Record with the source. Object counts then show that such copies are
 * freed.
 */
#include <QTest>

#include "platform/amf/Record.h"
#include "strandkit/task/cache/GlobalTaskCache.h"
#include "strandkit/task/cache/ResultCopy.h"

using strandkit::GlobalTaskCache;
using strandkit::ResultCopy;

class TestGlobalTaskCache : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The tables outlive the cache objects, so entries left by one test would be seen by the next
    // without this.
    void init() { GlobalTaskCache::clearAll(); }

    void cachesWithTheSameIdShareEntries() {
        GlobalTaskCache writer(QStringLiteral("veDuzovService.LoadAllBookmarksForMember"));
        GlobalTaskCache reader(QStringLiteral("veDuzovService.LoadAllBookmarksForMember"));
        GlobalTaskCache other(QStringLiteral("noteService.GetNotes"));
        writer.saveCache(QStringLiteral("k"), 7);
        QVERIFY(reader.isCached(QStringLiteral("k")));
        QCOMPARE(reader.getResult(QStringLiteral("k")).toInt(), 7);
        QVERIFY(!other.isCached(QStringLiteral("k")));
        // Saving under an existing key replaces the value, and the other handle sees the new one
        // at once.
        writer.saveCache(QStringLiteral("k"), 8);
        QCOMPARE(reader.getResult(QStringLiteral("k")).toInt(), 8);
    }

    void defaultIdIsTheGlobalOne() {
        GlobalTaskCache cache;
        QCOMPARE(cache.globalId(), QStringLiteral("__GLOBAL_ID__"));
        QCOMPARE(GlobalTaskCache::GLOBAL_ID, QStringLiteral("__GLOBAL_ID__"));
    }

    // Only the absence of a value counts as not cached. The null pointer row matters because its
    // QVariant is valid, so a check for validity alone would let it through. Empty text, 0 and
    // false are real answers and must be served from the cache.
    void noneIsFiledButNotCached_data() {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("cached");
        QTest::newRow("invalid") << QVariant() << false;
        QTest::newRow("null pointer") << QVariant::fromValue(nullptr) << false;
        QTest::newRow("empty text") << QVariant(QString()) << true;
        QTest::newRow("zero") << QVariant(0) << true;
        QTest::newRow("false") << QVariant(false) << true;
    }

    void noneIsFiledButNotCached() {
        QFETCH(QVariant, value);
        QFETCH(bool, cached);
        GlobalTaskCache cache(QStringLiteral("id"));
        cache.saveCache(QStringLiteral("k"), value);
        QCOMPARE(cache.isCached(QStringLiteral("k")), cached);
    }

    void clearingTouchesOnlyItsId() {
        GlobalTaskCache first(QStringLiteral("a"));
        GlobalTaskCache second(QStringLiteral("b"));
        first.saveCache(QStringLiteral("k"), 1);
        second.saveCache(QStringLiteral("k"), 2);
        first.clear();
        QVERIFY(!first.isCached(QStringLiteral("k")));
        QVERIFY(second.isCached(QStringLiteral("k")));
        // Clearing an id that has no table is allowed and does nothing.
        GlobalTaskCache::clearCache(QStringLiteral("never used"));
        GlobalTaskCache::clearAll();
        QVERIFY(!second.isCached(QStringLiteral("k")));
    }

    // The table of "a" stays in place while the handle points to "b", so going back finds the old
    // entry.
    void changingTheIdSwitchesTables() {
        GlobalTaskCache cache(QStringLiteral("a"));
        cache.saveCache(QStringLiteral("k"), 1);
        cache.setGlobalId(QStringLiteral("b"));
        QVERIFY(!cache.isCached(QStringLiteral("k")));
        cache.setGlobalId(QStringLiteral("a"));
        QVERIFY(cache.isCached(QStringLiteral("k")));
    }

    // Records are handles to shared objects, so the one patient sits in the graph three times:
    // twice in the list and once in the map. The copy must turn these into one new object, not
    // three, and a change to it must not reach the original.
    void resultCopySharesNoRecord() {
        Record shared(QStringLiteral("PatientVo"));
        shared.set(QStringLiteral("Name"), QStringLiteral("Rex"));
        shared.set(QStringLiteral("Age"), 4);
        Record answer;
        answer.set(QStringLiteral("Result"),
                   QVariantList{QVariant::fromValue(shared), QVariant::fromValue(shared)});
        answer.set(QStringLiteral("ByName"),
                   QVariantMap{{QStringLiteral("Rex"), QVariant::fromValue(shared)}});
        answer.set(QStringLiteral("Self"), QVariant::fromValue(answer)); // a cycle

        Record copy = Record::from(ResultCopy::of(QVariant::fromValue(answer)));
        QVERIFY(!copy.isSameObject(answer));
        QCOMPARE(copy.keys(), answer.keys());
        // The copied cycle closes on the copy itself and does not lead back to the source.
        QVERIFY(Record::from(copy.value(QStringLiteral("Self"))).isSameObject(copy));
        const QVariantList rows = copy.value(QStringLiteral("Result")).toList();
        Record first = Record::from(rows.at(0));
        QVERIFY(!first.isSameObject(shared));
        QVERIFY(first.isSameObject(Record::from(rows.at(1))));
        QVERIFY(first.isSameObject(Record::from(
            copy.value(QStringLiteral("ByName")).toMap().value(QStringLiteral("Rex")))));
        QCOMPARE(first.className(), QStringLiteral("PatientVo"));
        QCOMPARE(first.keys(), shared.keys());

        first.set(QStringLiteral("Name"), QStringLiteral("Max"));
        QCOMPARE(shared.value(QStringLiteral("Name")).toString(), QStringLiteral("Rex"));
        answer.remove(QStringLiteral("Self")); // let the cycle go
        copy.remove(QStringLiteral("Self"));
    }

    // backReference() points to a Record without keeping it alive, unlike the plain handle used
    // for Self in the test above. The copy must keep that difference: if it turned these links
    // into owning ones, its cycle would never be freed and the last count would stay too high.
    void copiesOfAnswersWithCyclesFreeThemselves() {
        const qint64 before = Record::objectsAlive();
        {
            Record answer, row;
            answer.set(QStringLiteral("Result"), QVariantList{QVariant::fromValue(row)});
            row.set(QStringLiteral("Owner"), QVariant::fromValue(answer.backReference()));
            row.set(QStringLiteral("Self"), QVariant::fromValue(row.backReference()));
            const Record copy = Record::from(ResultCopy::of(QVariant::fromValue(answer)));
            const Record copiedRow =
                Record::from(copy.value(QStringLiteral("Result")).toList().at(0));
            QVERIFY(Record::from(copiedRow.value(QStringLiteral("Owner"))).isSameObject(copy));
            QVERIFY(Record::from(copiedRow.value(QStringLiteral("Self"))).isSameObject(copiedRow));
            // Four objects are alive here: answer, row and the copy of each. A fifth would mean
            // that a back reference had been copied as a separate object.
            QCOMPARE(Record::objectsAlive(), before + 4);
        }
        QCOMPARE(Record::objectsAlive(), before);
    }

    // Values that hold no Record come through equal in type and content, and an invalid value
    // stays invalid instead of becoming an empty one.
    void resultCopyKeepsPlainValues() {
        const QVariantList plain{1, QStringLiteral("x"), QByteArray("\x01\x02"), 2.5, true};
        QCOMPARE(ResultCopy::of(plain).toList(), plain);
        QCOMPARE(ResultCopy::of(QStringLiteral("text")).toString(), QStringLiteral("text"));
        QVERIFY(!ResultCopy::of(QVariant()).isValid());
    }
};

QTEST_GUILESS_MAIN(TestGlobalTaskCache)
#include "tst_GlobalTaskCache.moc"
