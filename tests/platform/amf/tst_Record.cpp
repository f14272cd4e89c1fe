#include <QDateTime>
#include <QElapsedTimer>
#include <QTest>

#include "platform/amf/Amf3Decoder.h"
#include "platform/amf/Amf3Encoder.h"
#include "platform/amf/AmfDictionary.h"
#include "platform/amf/AmfMixedArray.h"
#include "platform/amf/AmfVector.h"
#include "platform/amf/Record.h"

// Records hold their fields in order; lookups of larger records go through an index that
// must follow every change.
class tst_Record : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void lookupsFollowChanges_data() {
        QTest::addColumn<int>("size");
        QTest::newRow("small") << 4;
        QTest::newRow("large") << 40;
    }

    void lookupsFollowChanges() {
        QFETCH(int, size);
        Record record(QStringLiteral("T"));
        for (int i = 0; i < size; ++i)
            record.set(QStringLiteral("f%1").arg(i), i);
        QCOMPARE(record.value(QStringLiteral("f%1").arg(size - 1)), QVariant(size - 1));
        record.remove(QStringLiteral("f1"));
        QVERIFY(!record.contains(QStringLiteral("f1")));
        QCOMPARE(record.value(QStringLiteral("f2")), QVariant(2));
        QCOMPARE(record.value(QStringLiteral("f%1").arg(size - 1)), QVariant(size - 1));
        record.set(QStringLiteral("f1"), QStringLiteral("back"));
        QCOMPARE(record.keys().last(), QStringLiteral("f1"));
        QCOMPARE(record.value(QStringLiteral("f1")), QVariant(QStringLiteral("back")));
        record.set(QStringLiteral("f0"), -1);
        QCOMPARE(record.keys().first(), QStringLiteral("f0"));
        QCOMPARE(record.value(QStringLiteral("f0")), QVariant(-1));
        QCOMPARE(record.size(), size);
        record.clear();
        QVERIFY(!record.contains(QStringLiteral("f2")));
        QVERIFY(record.isEmpty());
    }

    // Every kind of value comes back from a field as it went in: same type, same value, and
    // a text still shares the data it was given.
    void fieldsKeepTheirValues_data() {
        QTest::addColumn<QVariant>("value");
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
        QTest::newRow("bytes") << QVariant(QByteArray("\x00\x01", 2));
        QTest::newRow("list") << QVariant(QVariantList{1, QStringLiteral("a")});
        QTest::newRow("empty list") << QVariant(QVariantList());
        QString roomy;
        roomy.reserve(64);
        roomy.append(QStringLiteral("room to spare"));
        QTest::newRow("text with room to spare") << QVariant(roomy);
        QTest::newRow("record") << QVariant::fromValue(Record(QStringLiteral("vo.Inner")));
    }

    void fieldsKeepTheirValues() {
        QFETCH(QVariant, value);
        Record record;
        record.set(QStringLiteral("before"), 1);
        record.set(QStringLiteral("field"), value);
        const QVariant read = record.value(QStringLiteral("field"));
        QCOMPARE(read.metaType(), value.metaType());
        QCOMPARE(read.isNull(), value.isNull());
        if (value.metaType().id() == QMetaType::Double)
            QCOMPARE(qIsNaN(read.toDouble()), qIsNaN(value.toDouble()));
        else
            QVERIFY(variantDeepEquals(read, value));
        if (value.metaType().id() == QMetaType::QString)
            QCOMPARE(read.toString().constData(), value.toString().constData());
        if (value.metaType().id() == QMetaType::QDateTime)
            QCOMPARE(read.toDateTime().timeSpec(), value.toDateTime().timeSpec());
        if (Record::isRecord(value))
            QVERIFY(Record::from(read).isSameObject(Record::from(value)));
        QCOMPARE(record.valueAt(1).metaType(), value.metaType());
        QCOMPARE(record.toMap().value(QStringLiteral("field")).metaType(), value.metaType());
        // Replaced, removed and cleared values let go of what they hold.
        record.set(QStringLiteral("field"), value);
        record.remove(QStringLiteral("field"));
        QCOMPARE(record.size(), 1);
        record.set(QStringLiteral("field"), value);
        record.clear();
        QVERIFY(record.isEmpty());
    }

    // A field holding its own record keeps it, and the text a field shares stays readable once
    // the text it came from is gone.
    void fieldsHoldWhatTheyShare() {
        const qint64 before = Record::objectsAlive();
        {
            Record outer;
            {
                Record inner(QStringLiteral("vo.Inner"));
                inner.set(QStringLiteral("text"), QString::fromUtf8("kept ") + QString::number(7));
                outer.set(QStringLiteral("inner"), QVariant::fromValue(inner));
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
        for (int i = 0; i < 9; ++i) {
            QTest::addRow("field %d", i) << i << false;
            QTest::addRow("field %d of a grown record", i) << i << true;
        }
    }

    void removingAFieldKeepsTheOthers() {
        QFETCH(int, removed);
        QFETCH(bool, grown);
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
        QVERIFY(
            Amf3Decoder::decode(Amf3Encoder::encode(QVariant::fromValue(source)), &decodedValue));
        Record record = Record::from(decodedValue);
        QCOMPARE(record.size(), int(values.size()));
        if (grown)
            for (int i = 0; i < 20; ++i)
                record.set(QStringLiteral("more%1").arg(i), i);
        record.remove(QStringLiteral("f%1").arg(removed));
        QCOMPARE(record.size(), int(values.size()) - 1 + (grown ? 20 : 0));
        for (qsizetype i = 0; i < values.size(); ++i) {
            const QString key = QStringLiteral("f%1").arg(i);
            QCOMPARE(record.contains(key), i != removed);
            if (i == removed)
                continue;
            const QVariant read = record.value(key);
            QCOMPARE(read.metaType(), values.at(i).metaType());
            QVERIFY2(variantDeepEquals(read, values.at(i)), qPrintable(key));
        }
        if (grown)
            QCOMPARE(record.value(QStringLiteral("more19")), QVariant(19));
    }

    void copiesShareTheObject() {
        Record a;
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
        QVERIFY(anonymous.isDynamic());
        QCOMPARE(anonymous.sealedMemberCount(), 0);

        Record typed(QStringLiteral("vo.T"));
        typed.set(QStringLiteral("a"), 1);
        typed.set(QStringLiteral("b"), 2);
        QVERIFY(!typed.isDynamic());
        QCOMPARE(typed.sealedMemberCount(), 2);
        typed.setSealedCount(1);
        QVERIFY(typed.isDynamic());
        QCOMPARE(typed.sealedMemberCount(), 1);
        typed.remove(QStringLiteral("a"));
        QCOMPARE(typed.sealedCount(), 0);

        Record dynamicTyped(QStringLiteral("vo.D"));
        dynamicTyped.setDynamic(true);
        dynamicTyped.set(QStringLiteral("a"), 1);
        QCOMPARE(dynamicTyped.sealedMemberCount(), 0);
        QVERIFY(dynamicTyped.isDynamic());
    }

    void clearGraphBreaksCycles() {
        Record parent, child;
        parent.set(QStringLiteral("child"), QVariant::fromValue(child));
        child.set(QStringLiteral("parent"), QVariant::fromValue(parent));
        child.set(QStringLiteral("list"), QVariantList{QVariant::fromValue(parent)});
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
                dictionary.entries = {{level, level}, {QVariant(i), level}};
                level = QVariant::fromValue(dictionary);
            }
        }
        QElapsedTimer clock;
        clock.start();
        const QList<Record> reached = Record::reachableFrom(level);
        QCOMPARE(reached.size(), 1);
        QVERIFY(reached.first().isSameObject(leaf));
        Record::clearGraph(level);
        QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
    }
};

QTEST_GUILESS_MAIN(tst_Record)
#include "tst_Record.moc"
