/*
 * Puts Record through its public calls and through AMF3 round trips, checking field order, values,
 * object identity, release and heap use. Some tests build records by hand; others encode and
 * decode first, so that they start from the storage the decoder makes. Copies of a Record are
 * handles on one object, so the tests can take a row out of a list, change the handle and see the
 * change in the list. The class alias registry and the switch that forces the public Qt paths
 * outlast a test, so the test that sets them also puts them back.
 */
#include <QDateTime>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QTest>

#include "platform/amf/Amf3Decoder.h"
#include "platform/amf/Amf3Encoder.h"
#include "platform/amf/AmfDictionary.h"
#include "platform/amf/AmfMixedArray.h"
#include "platform/amf/AmfVector.h"
#include "platform/amf/ClassAliasRegistry.h"
#include "platform/amf/PropertyWriterProbe.h"
#include "platform/amf/QtLayoutChecks.h"
#include "platform/amf/Record.h"

#include <malloc.h>

// Records hold their fields in order; lookups of larger records go through an index that
// must follow every change.
class tst_Record : public QObject {
    Q_OBJECT

    // Rows of one traits, as a list answer decodes to.
    static QVariantList decodedRows(int count) {
        QVariantList rows;
        for (int i = 0; i < count; ++i) {
            // The three fields and their order matter to callers: the first field added later
            // lands at index 3, and the sealed count stays 3.
            Record row(QStringLiteral("vo.Row"));
            row.set(QStringLiteral("Id"), i);
            row.set(QStringLiteral("Name"), QStringLiteral("Name %1").arg(i));
            row.set(QStringLiteral("Date"), QStringLiteral("03/02/2026"));
            rows.append(QVariant::fromValue(row));
        }
        QVariant decoded;
        // A failed round trip gives an empty list, which rowsGainingTheSameFieldsShareOneShape
        // catches by comparing the size with kCount.
        if (!Amf3Decoder::decode(Amf3Encoder::encode(rows), &decoded))
            return {};
        return decoded.toList();
    }

    // Counts allocated bytes of the heap as a whole, so only the difference between two readings
    // says something. As a double, that difference can go below zero without wrapping round.
    static double heapBytes() { return double(mallinfo2().uordblks); }

    // Texts of every kind the codec keeps apart, in plain records and in a value object.
    static QByteArray textsPayload() {
        QVariantList rows;
        // "plain" stands at both ends and the middle entry is a null text. With the number added,
        // the 40 rows hold just 12 different values in Text and 4 in Same, so the payload repeats
        // its strings many times, which AMF3 can write as references.
        const QStringList texts = {QStringLiteral("plain"),
                                   QStringLiteral("caf\u00e9 \u65e5\u672c"), QString(),
                                   QStringLiteral("x"), QStringLiteral("plain")};
        for (int i = 0; i < 40; ++i) {
            Record row(QStringLiteral("vo.Texts"));
            row.set(QStringLiteral("Text"), texts.at(i % texts.size()) + QString::number(i % 3));
            row.set(QStringLiteral("Same"), texts.at(i % texts.size()));
            row.set(QStringLiteral("When"),
                    QDateTime::fromMSecsSinceEpoch(1767261600000LL + i, Qt::UTC));
            // The probe's values differ from row to row: whole runs from -20 to 19 and so covers
            // both signs, real moves in quarters that a double holds exactly, and any holds a text
            // in odd rows and an int in even ones.
            PropertyWriterProbe probe;
            probe.text = texts.at(i % texts.size());
            probe.whole = i - 20;
            probe.real = i / 4.0;
            probe.flag = i % 2;
            probe.date = QDateTime::fromMSecsSinceEpoch(1767261600000LL + i * 1000, Qt::UTC);
            probe.any = i % 2 ? QVariant(texts.at(i % texts.size())) : QVariant(i);
            probe.list = {i, texts.at(i % texts.size())};
            probe.setViaSetter(QStringLiteral("setter %1").arg(i));
            row.set(QStringLiteral("Probe"), QVariant::fromValue(probe));
            rows.append(QVariant::fromValue(row));
        }
        // The probe's class alias has to be registered by the time this encodes;
        // publicPathsGiveTheSameValues does so before it calls here.
        return Amf3Encoder::encode(rows);
    }

private Q_SLOTS:
    void lookupsFollowChanges_data() {
        QTest::addColumn<int>("size");
        // The same steps run at both sizes because a lookup takes another route once a record
        // outgrows the linear search.
        QTest::newRow("small") << 4;
        QTest::newRow("large") << 40;
    }

    void lookupsFollowChanges() {
        QFETCH(int, size);
        Record record(QStringLiteral("T"));
        for (int i = 0; i < size; ++i)
            record.set(QStringLiteral("f%1").arg(i), i);
        // Looking a key up before the removal gives an index the chance to exist, so the lookups
        // after it would catch one that kept old positions.
        QCOMPARE(record.value(QStringLiteral("f%1").arg(size - 1)), QVariant(size - 1));
        record.remove(QStringLiteral("f1"));
        QVERIFY(!record.contains(QStringLiteral("f1")));
        // Every field behind the removed one moves down a place: f2 goes from 2 to 1. A lookup
        // still using place 2 would read f3's value, 3.
        QCOMPARE(record.value(QStringLiteral("f2")), QVariant(2));
        QCOMPARE(record.value(QStringLiteral("f%1").arg(size - 1)), QVariant(size - 1));
        record.set(QStringLiteral("f1"), QStringLiteral("back"));
        // A key set again after its removal counts as new and goes to the end, while setting f0,
        // which is still there, changes the value in place. One removed and one added bring the
        // size back to where it began.
        QCOMPARE(record.keys().last(), QStringLiteral("f1"));
        QCOMPARE(record.value(QStringLiteral("f1")), QVariant(QStringLiteral("back")));
        record.set(QStringLiteral("f0"), -1);
        QCOMPARE(record.keys().first(), QStringLiteral("f0"));
        QCOMPARE(record.value(QStringLiteral("f0")), QVariant(-1));
        QCOMPARE(record.size(), size);
        record.clear();
        // Clearing must empty the index along with the fields, or the old key would still be
        // found.
        QVERIFY(!record.contains(QStringLiteral("f2")));
        QVERIFY(record.isEmpty());
    }

    // Every kind of value comes back from a field as it went in: same type, same value, and
    // a text still shares the data it was given.
    void fieldsKeepTheirValues_data() {
        QTest::addColumn<QVariant>("value");
        // fromUtf8 allocates its characters at run time, while QStringLiteral points at static
        // data. Both kinds are rows here, since a field has to share either without copying.
        const QString shared = QString::fromUtf8("shared text");
        QTest::newRow("none") << QVariant();
        QTest::newRow("false") << QVariant(false);
        QTest::newRow("true") << QVariant(true);
        QTest::newRow("int") << QVariant(-123456);
        QTest::newRow("double") << QVariant(2.5);
        QTest::newRow("nan") << QVariant(qQNaN());
        QTest::newRow("null text") << QVariant(QString());
        QTest::newRow("empty text") << QVariant(QString(QLatin1String("")));
        QTest::newRow("literal text") << QVariant(QStringLiteral("literal"));
        QTest::newRow("text") << QVariant(shared);
        QTest::newRow("text from the middle") << QVariant(QStringView(shared).mid(3).toString());
        QTest::newRow("utc date") << QVariant(
            QDateTime::fromMSecsSinceEpoch(1767261600123LL, Qt::UTC));
        QTest::newRow("local date") << QVariant(QDateTime(QDate(2026, 3, 1), QTime(9, 30)));
        QTest::newRow("invalid date") << QVariant(QDateTime());
        QTest::newRow("long") << QVariant(qint64(1) << 40);
        // The length is given because the first byte is zero; without it the array would end there
        // and be empty.
        QTest::newRow("bytes") << QVariant(QByteArray("\x00\x01", 2));
        QTest::newRow("list") << QVariant(QVariantList{1, QStringLiteral("a")});
        QTest::newRow("empty list") << QVariant(QVariantList());
        // The reserved room makes the block larger than its text, and the field must still give
        // back the same character pointer.
        QString roomy;
        roomy.reserve(64);
        roomy.append(QStringLiteral("room to spare"));
        QTest::newRow("text with room to spare") << QVariant(roomy);
        QTest::newRow("record") << QVariant::fromValue(Record(QStringLiteral("vo.Inner")));
    }

    void fieldsKeepTheirValues() {
        QFETCH(QVariant, value);
        Record record;
        // Puts the tested field at index 1, where valueAt reads it below, and leaves one field
        // over once the tested one is removed.
        record.set(QStringLiteral("before"), 1);
        record.set(QStringLiteral("field"), value);
        const QVariant read = record.value(QStringLiteral("field"));
        QCOMPARE(read.metaType(), value.metaType());
        QCOMPARE(read.isNull(), value.isNull());
        // NaN is not equal to itself, so a plain comparison would fail for the nan row even when
        // the field kept it.
        if (value.metaType().id() == QMetaType::Double)
            QCOMPARE(qIsNaN(read.toDouble()), qIsNaN(value.toDouble()));
        else
            QVERIFY(variantDeepEquals(read, value));
        // Equal character pointers prove that the text was shared; equal contents would also pass
        // for a copy.
        if (value.metaType().id() == QMetaType::QString)
            QCOMPARE(read.toString().constData(), value.toString().constData());
        // Two date times are equal when they name the same moment, even if one is UTC and the
        // other local, so the time spec needs its own check.
        if (value.metaType().id() == QMetaType::QDateTime)
            QCOMPARE(read.toDateTime().timeSpec(), value.toDateTime().timeSpec());
        // A record in a field must come back as the same object, not as one with equal contents.
        if (Record::isRecord(value))
            QVERIFY(Record::from(read).isSameObject(Record::from(value)));
        // valueAt and toMap are other ways out of the record, so each must rebuild the value with
        // its type as value() does.
        QCOMPARE(record.valueAt(1).metaType(), value.metaType());
        QCOMPARE(record.toMap().value(QStringLiteral("field")).metaType(), value.metaType());
        // Replaced, removed and cleared values let go of what they hold.
        record.set(QStringLiteral("field"), value);
        record.remove(QStringLiteral("field"));
        QCOMPARE(record.size(), 1);
        // Set anew so that clear() has a value of this kind to let go of, as remove() had.
        record.set(QStringLiteral("field"), value);
        record.clear();
        QVERIFY(record.isEmpty());
    }

    // A field holding its own record keeps it, and the text a field shares stays readable once
    // the text it came from is gone.
    void fieldsHoldWhatTheyShare() {
        // Records may be alive before this test, so the check at the end compares with this count
        // rather than with zero. It comes after the outer scope has closed, when both records must
        // be gone.
        const qint64 before = Record::objectsAlive();
        {
            Record outer;
            {
                // The handle goes out of scope before the field is read, which leaves the field in
                // outer as the only thing keeping the record alive.
                Record inner(QStringLiteral("vo.Inner"));
                // Joined at run time so that the characters lie in an allocated block. A literal's
                // characters last as long as the program and would stay readable even if the field
                // held nothing.
                inner.set(QStringLiteral("text"), QString::fromUtf8("kept ") + QString::number(7));
                outer.set(QStringLiteral("inner"), QVariant::fromValue(inner));
                // An ordinary handle here would make the record hold itself, and it would still be
                // counted after the scope ends. The back reference names the same object without
                // keeping it alive.
                outer.set(QStringLiteral("back"), QVariant::fromValue(outer.backReference()));
            }
            const Record inner = Record::from(outer.value(QStringLiteral("inner")));
            QCOMPARE(inner.value(QStringLiteral("text")).toString(), QStringLiteral("kept 7"));
            QVERIFY(Record::from(outer.value(QStringLiteral("back"))).isBackReference());
            QVERIFY(Record::from(outer.value(QStringLiteral("back"))).isSameObject(outer));
        }
        QCOMPARE(Record::objectsAlive(), before);
    }

    // Removing a field keeps every other one as it was, whatever kinds stand beside it, also
    // once a record outgrows the room it was decoded with.
    void removingAFieldKeepsTheOthers_data() {
        QTest::addColumn<int>("removed");
        QTest::addColumn<bool>("grown");
        // One case for each of the nine values below, first as decoded and then grown, so every
        // position is removed in both states.
        for (int i = 0; i < 9; ++i) {
            QTest::addRow("field %d", i) << i << false;
            QTest::addRow("field %d of a grown record", i) << i << true;
        }
    }

    void removingAFieldKeepsTheOthers() {
        QFETCH(int, removed);
        QFETCH(bool, grown);
        // Neighbours differ in kind, so a removal that moves a value without its type shows up.
        // Taking out f3, the double, for example, brings the null text into its place.
        const QVariantList values{QVariant(),
                                  true,
                                  -5,
                                  0.25,
                                  QString(),
                                  QVariantList(),
                                  QDateTime::fromMSecsSinceEpoch(5, Qt::UTC),
                                  QString::fromUtf8("text"),
                                  QVariant::fromValue(Record(QStringLiteral("vo.Inner")))};
        Record source(QStringLiteral("vo.T"));
        for (qsizetype i = 0; i < values.size(); ++i)
            source.set(QStringLiteral("f%1").arg(i), values.at(i));
        QVariant decodedValue;
        // The round trip matters: a record filled by set() alone would not start with the room the
        // decoder allots.
        QVERIFY(
            Amf3Decoder::decode(Amf3Encoder::encode(QVariant::fromValue(source)), &decodedValue));
        Record record = Record::from(decodedValue);
        QCOMPARE(record.size(), int(values.size()));
        if (grown)
            for (int i = 0; i < 20; ++i)
                record.set(QStringLiteral("more%1").arg(i), i);
        record.remove(QStringLiteral("f%1").arg(removed));
        // Nine fields less one leave 8, or 28 with the twenty added ones.
        QCOMPARE(record.size(), int(values.size()) - 1 + (grown ? 20 : 0));
        for (qsizetype i = 0; i < values.size(); ++i) {
            const QString key = QStringLiteral("f%1").arg(i);
            QCOMPARE(record.contains(key), i != removed);
            if (i == removed)
                continue;
            const QVariant read = record.value(key);
            QCOMPARE(read.metaType(), values.at(i).metaType());
            // The inner record was decoded into a new object, so it is compared by contents and
            // not by identity.
            QVERIFY2(variantDeepEquals(read, values.at(i)), qPrintable(key));
        }
        // The last added field shows that the values behind the nine original ones moved correctly
        // too.
        if (grown)
            QCOMPARE(record.value(QStringLiteral("more19")), QVariant(19));
    }

    void copiesShareTheObject() {
        Record a;
        // b is a second handle on a's object, so what it sets is seen through a. shallowCopy()
        // makes a separate record, and setting x to 2 there leaves a's 1 alone.
        Record b = a;
        b.set(QStringLiteral("x"), 1);
        QCOMPARE(a.value(QStringLiteral("x")), QVariant(1));
        Record c = a.shallowCopy();
        c.set(QStringLiteral("x"), 2);
        QCOMPARE(a.value(QStringLiteral("x")), QVariant(1));
        QVERIFY(a.equals(b) && !a.equals(c));
    }

    void sealedAndDynamicMembers() {
        Record anonymous;
        anonymous.set(QStringLiteral("a"), 1);
        // In AMF3, sealed members are named by the traits and dynamic ones are written as name and
        // value pairs. A record without a class name has only dynamic members; one with a class
        // name has them all sealed until told otherwise.
        QVERIFY(anonymous.isDynamic());
        QCOMPARE(anonymous.sealedMemberCount(), 0);

        Record typed(QStringLiteral("vo.T"));
        typed.set(QStringLiteral("a"), 1);
        typed.set(QStringLiteral("b"), 2);
        QVERIFY(!typed.isDynamic());
        QCOMPARE(typed.sealedMemberCount(), 2);
        // Only the first field, a, stays sealed; b becomes a dynamic member, which makes the whole
        // record dynamic.
        typed.setSealedCount(1);
        QVERIFY(typed.isDynamic());
        QCOMPARE(typed.sealedMemberCount(), 1);
        typed.remove(QStringLiteral("a"));
        // Removing a sealed field has to lower the count from 1 to 0. Otherwise b would move into
        // the first place and pass for sealed.
        QCOMPARE(typed.sealedCount(), 0);

        Record dynamicTyped(QStringLiteral("vo.D"));
        dynamicTyped.setDynamic(true);
        dynamicTyped.set(QStringLiteral("a"), 1);
        QCOMPARE(dynamicTyped.sealedMemberCount(), 0);
        QVERIFY(dynamicTyped.isDynamic());
    }

    void clearGraphBreaksCycles() {
        Record parent, child;
        // Each record ends up holding the other, so dropping the local handles would free neither
        // of them.
        parent.set(QStringLiteral("child"), QVariant::fromValue(child));
        child.set(QStringLiteral("parent"), QVariant::fromValue(parent));
        child.set(QStringLiteral("list"), QVariantList{QVariant::fromValue(parent)});
        // The child leads back to the parent twice, through a field and through a list, yet the
        // parent counts once.
        QCOMPARE(Record::reachableFrom(QVariant::fromValue(parent)).size(), 2);
        Record::clearGraph(QVariant::fromValue(parent));
        QVERIFY(parent.isEmpty());
        QVERIFY(child.isEmpty());
    }

    // A decoded graph may hold one list many times over (references double it at every
    // level): a walk visits each shared list once, and each record once.
    void walksVisitSharedListsOnce_data() {
        QTest::addColumn<QString>("container");
        QTest::newRow("list") << "list";
        QTest::newRow("mixed array") << "mixed";
        QTest::newRow("vector") << "vector";
        QTest::newRow("dictionary") << "dictionary";
    }

    void walksVisitSharedListsOnce() {
        QFETCH(QString, container);
        Record leaf(QStringLiteral("Leaf"));
        QVariant level = QVariant::fromValue(leaf);
        // Each level holds the one below at least twice, so after 64 levels at least 2^64 paths
        // lead to the leaf. A walk that followed each path would not end in any useful time.
        for (int i = 0; i < 64; ++i) {
            if (container == QLatin1String("list")) {
                level = QVariantList{level, level};
            } else if (container == QLatin1String("mixed")) {
                AmfMixedArray array;
                array.named = {{QStringLiteral("a"), level}, {QStringLiteral("b"), level}};
                array.dense = {level, level};
                level = QVariant::fromValue(array);
            } else if (container == QLatin1String("vector")) {
                AmfVector vector;
                vector.items = {level, level};
                level = QVariant::fromValue(vector);
            } else {
                AmfDictionary dictionary;
                // The level below also serves as a key, so it is met among the keys as well as the
                // values, three times per level in all.
                dictionary.entries = {{level, level}, {QVariant(i), level}};
                level = QVariant::fromValue(dictionary);
            }
        }
        // Started after the nesting is built, so only the two walks are timed. The limit is wide
        // because a walk that repeats shared containers would miss it by far, even on a fast
        // machine.
        QElapsedTimer clock;
        clock.start();
        const QList<Record> reached = Record::reachableFrom(level);
        QCOMPARE(reached.size(), 1);
        QVERIFY(reached.first().isSameObject(leaf));
        Record::clearGraph(level);
        QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
    }

    // Rows that gain the same fields in the same order share one shape: a converter that
    // completes every row of an answer does not copy the keys into each row (it did, 3.8 kB
    // a row for ten fields).
    void rowsGainingTheSameFieldsShareOneShape() {
        constexpr int kCount = 2000;
        QVariantList rows = decodedRows(kCount);
        QCOMPARE(rows.size(), kCount);
        // Read after decoding, so that the rows' own storage is not counted as growth.
        const double before = heapBytes();
        for (const QVariant& value : std::as_const(rows)) {
            // The handle refers to the record inside the list, so the fields set here are found
            // there when the rows are read back below.
            Record row = Record::from(value);
            for (int f = 0; f < 16; ++f)
                row.set(QStringLiteral("Added%1").arg(f), f);
        }
        // What the rows share is paid for once and nearly vanishes when divided by 2000, while
        // anything copied into each row counts in full.
        const double perRow = (heapBytes() - before) / kCount;
        // The values themselves: 16 more slots and a larger block for them.
        QVERIFY2(perRow < 600, qPrintable(QString::number(perRow)));
        // The first, middle and last rows stand for all. Each has 3 decoded and 16 added fields,
        // so 19, and only the decoded ones count as sealed.
        for (int i : {0, kCount / 2, kCount - 1}) {
            const Record row = Record::from(rows.at(i));
            QCOMPARE(row.size(), 19);
            QCOMPARE(row.keys().at(3), QStringLiteral("Added0"));
            QCOMPARE(row.value(QStringLiteral("Added15")), QVariant(15));
            QCOMPARE(row.value(QStringLiteral("Name")), QVariant(QStringLiteral("Name %1").arg(i)));
            QCOMPARE(row.className(), QStringLiteral("vo.Row"));
            QCOMPARE(row.sealedCount(), 3);
        }
    }

    // A row that goes its own way (another key, a removed or renamed one) leaves the others'
    // keys as they were, whichever order the rows change in.
    void sharedShapesStayApartWhenRowsDiffer() {
        QVariantList rows = decodedRows(4);
        Record first = Record::from(rows.at(0)), second = Record::from(rows.at(1));
        Record third = Record::from(rows.at(2)), fourth = Record::from(rows.at(3));
        // All four take the same step first, so they still have their keys in common when they
        // begin to part.
        for (Record* row : {&first, &second, &third, &fourth})
            row->set(QStringLiteral("Added"), 1);
        second.set(QStringLiteral("Other"), 2);
        first.set(QStringLiteral("Extra"), 3);
        // The third row adds the key the first has just added, but with its own value, and is then
        // renamed. Neither the value nor the class name may reach the first row.
        third.set(QStringLiteral("Extra"), 4);
        fourth.remove(QStringLiteral("Name"));
        third.setClassName(QStringLiteral("vo.Renamed"));
        const QStringList common = {"Id", "Name", "Date", "Added"};
        QCOMPARE(first.keys(), common + QStringList{"Extra"});
        QCOMPARE(second.keys(), common + QStringList{"Other"});
        QCOMPARE(third.keys(), common + QStringList{"Extra"});
        QCOMPARE(fourth.keys(), (QStringList{"Id", "Date", "Added"}));
        QCOMPARE(first.className(), QStringLiteral("vo.Row"));
        QCOMPARE(third.className(), QStringLiteral("vo.Renamed"));
        QCOMPARE(first.value(QStringLiteral("Extra")), QVariant(3));
        QCOMPARE(third.value(QStringLiteral("Extra")), QVariant(4));
        QVERIFY(!second.contains(QStringLiteral("Extra")));
        // Larger than the linear search: the shared shape's index finds every key.
        for (int f = 0; f < 20; ++f) {
            // With these, both rows have 25 fields under the same keys in the same order. The
            // opposite signs show that shared keys still lead to each row's own values.
            first.set(QStringLiteral("Many%1").arg(f), f);
            third.set(QStringLiteral("Many%1").arg(f), -f);
        }
        QCOMPARE(first.value(QStringLiteral("Many19")), QVariant(19));
        QCOMPARE(third.value(QStringLiteral("Many19")), QVariant(-19));
        QCOMPARE(first.value(QStringLiteral("Name")), QVariant(QStringLiteral("Name 0")));
        QVERIFY(!second.contains(QStringLiteral("Many0")));
    }

    // The proofs of Qt's private layouts hold on the Qt the tests run with (a false failure
    // would cost the speed without a word).
    void qtLayoutsProveOnThisQt() {
        // Both checks answer false while the public paths are forced, so this holds only with that
        // switch off.
        QVERIFY(QtLayoutChecks::textBlocks());
        QVERIFY(QtLayoutChecks::propertyWriter());
    }

    // The public paths a failed proof falls back to give the values the fast paths give.
    void publicPathsGiveTheSameValues() {
        ClassAliasRegistry::registerClass<PropertyWriterProbe>(QStringLiteral("vo.Probe"));
        // A failed check returns from the test at once; the guard takes the alias out of the
        // registry on that way too.
        const auto unregister =
            qScopeGuard([] { ClassAliasRegistry::unregisterClass(QStringLiteral("vo.Probe")); });
        const QByteArray payload = textsPayload();
        QVariant fast, slow;
        QVERIFY(Amf3Decoder::decode(payload, &fast));
        QtLayoutChecks::forcePublicPaths(true);
        QVERIFY(!QtLayoutChecks::textBlocks() && !QtLayoutChecks::propertyWriter());
        // The result is kept and checked only after the switch is back, since a failing QVERIFY
        // here would return with the public paths still forced. The encoding also runs before the
        // switch goes back, so it is covered as well.
        const bool decoded = Amf3Decoder::decode(payload, &slow);
        const QByteArray slowBytes = Amf3Encoder::encode(slow);
        QtLayoutChecks::forcePublicPaths(false);
        QVERIFY(decoded);
        // Both decoded graphs must encode to the very bytes they came from, which also catches a
        // changed type, field order or null that a comparison of values might let through.
        QCOMPARE(Amf3Encoder::encode(fast), payload);
        QCOMPARE(slowBytes, payload);
        const QVariantList fastRows = fast.toList(), slowRows = slow.toList();
        QCOMPARE(fastRows.size(), 40);
        const QMetaObject& meta = PropertyWriterProbe::staticMetaObject;
        for (qsizetype i = 0; i < fastRows.size(); ++i) {
            const Record fastRow = Record::from(fastRows.at(i)),
                         slowRow = Record::from(slowRows.at(i));
            QCOMPARE(slowRow.keys(), fastRow.keys());
            for (const char* key : {"Text", "Same", "When"})
                QCOMPARE(slowRow.value(key), fastRow.value(key));
            const QVariant a = fastRow.value(QStringLiteral("Probe"));
            const QVariant b = slowRow.value(QStringLiteral("Probe"));
            // The alias must have turned the object into a probe, because readOnGadget below takes
            // the raw pointer to be one.
            QCOMPARE(a.metaType(), QMetaType::fromType<PropertyWriterProbe>());
            // Starting at the offset covers the properties the probe declares itself.
            for (int p = meta.propertyOffset(); p < meta.propertyCount(); ++p)
                QCOMPARE(meta.property(p).readOnGadget(a.constData()),
                         meta.property(p).readOnGadget(b.constData()));
        }
    }
};

// The tests need no windows, so a core application is enough. The moc output is included because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(tst_Record)
#include "tst_Record.moc"
