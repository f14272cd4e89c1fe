/*
 * Checks the helpers that split text, turn values into cache keys and copy values. A key is built
 * in two steps: the value is encoded as AMF3, and the bytes are then read as text in a way that
 * can be undone. The tests cover the second step alone with valid, broken and random bytes, and
 * then the two together against the encoder's own output. Copying is checked for independence from
 * the original and for keeping shared objects shared.
 */
#include <QDateTime>
#include <QRandomGenerator>
#include <QTest>

#include "platform/amf/Amf3Encoder.h"
#include "platform/amf/Record.h"
#include "strandkit/utils/Utility.h"

using strandkit::Utility;

class TestUtility : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void stringSplitDropsEmptyPieces_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QStringList>("pieces");
        QTest::newRow("plain") << "a,b,c"
                               << "," << QStringList{"a", "b", "c"};
        QTest::newRow("adjacent separators") << "a,,b"
                                             << "," << QStringList{"a", "b"};
        QTest::newRow("separator at both ends") << ",a,b,"
                                                << "," << QStringList{"a", "b"};
        QTest::newRow("only separators") << ",,,"
                                         << "," << QStringList{};
        QTest::newRow("empty text") << ""
                                    << "," << QStringList{};
        // The four colons between 2 and 3 are two separators around an empty piece, which is
        // dropped like the others.
        QTest::newRow("longer separator") << "1::2::::3"
                                          << "::" << QStringList{"1", "2", "3"};
        QTest::newRow("no separator in text") << "abc"
                                              << ";" << QStringList{"abc"};
    }

    void stringSplitDropsEmptyPieces() {
        QFETCH(QString, text);
        QFETCH(QString, separator);
        QFETCH(QStringList, pieces);
        QCOMPARE(Utility::stringSplit(text, separator), pieces);
    }

    void keyTextGivesTheBytesBack_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        // The length is given because the array would otherwise end at the zero byte.
        QTest::newRow("ascii with zero") << QByteArray("a\0b", 3);
        QTest::newRow("valid utf-8") << QString::fromUtf8("Größe €  𝄞").toUtf8();
        // This row and the following ones up to the truncated sequence are not valid UTF-8, so an
        // ordinary decoder would replace or reject them and lose the original bytes.
        QTest::newRow("stray continuation") << QByteArray("\x80\xbf");
        QTest::newRow("overlong slash") << QByteArray("\xc0\xaf");
        QTest::newRow("encoded surrogate") << QByteArray("\xed\xa0\x80");
        QTest::newRow("past U+10FFFF") << QByteArray("\xf4\x90\x80\x80");
        QTest::newRow("truncated sequence") << QByteArray("ab\xe2\x82");
        QTest::newRow("escape lookalike") << QString(QChar(0xDC80)).toUtf8();
        QByteArray every;
        // Counts with an int, since an 8-bit counter could never reach 256 and the loop would not
        // end.
        for (int b = 0; b < 256; ++b)
            every.append(char(b));
        QTest::newRow("every byte") << every;
        // The fixed seed gives the same noise on each run, so a failing row can be repeated. The
        // upper bound is exclusive: lengths go from 1 to 63 and bytes from 0 to 255.
        QRandomGenerator random(1234);
        for (int i = 0; i < 20; ++i) {
            QByteArray noise(int(random.bounded(1, 64)), Qt::Uninitialized);
            for (char& c : noise)
                c = char(random.bounded(256));
            QTest::newRow(qPrintable(QStringLiteral("noise %1").arg(i))) << noise;
        }
    }

    // Getting the bytes back also means that two different byte arrays cannot share a key text.
    void keyTextGivesTheBytesBack() {
        QFETCH(QByteArray, bytes);
        QCOMPARE(Utility::keyBytes(Utility::keyText(bytes)), bytes);
    }

    // The last character lies above U+FFFF and takes two QChars, so surrogate pairs are covered as
    // well.
    void validUtf8ReadsAsItsText() {
        const QString text = QString::fromUtf8("Größe 3 kg 𝄞");
        QCOMPARE(Utility::keyText(text.toUtf8()), text);
    }

    void differentBytesGiveDifferentKeys() {
        // Decoding with the usual replacement character would turn both of these bytes into U+FFFD
        // and make the keys equal.
        QCOMPARE_NE(Utility::keyText("\x80"), Utility::keyText("\x81"));
        QCOMPARE_NE(Utility::keyText("\xc3"), Utility::keyText("\xc3\xa9"));
        QCOMPARE_NE(Utility::keyText(QString(QChar(0xDC80)).toUtf8()), Utility::keyText("\x80"));
    }

    // An invalid variant and a null pointer both count as absent. An empty list is a value and
    // gets a key of its own, so the two cases stay apart.
    void absentValueHasTheEmptyKey() {
        QCOMPARE(Utility::serialize(QVariant()), QString());
        QCOMPARE(Utility::serialize(QVariant::fromValue(nullptr)), QString());
        QVERIFY(!Utility::serialize(QVariantList()).isEmpty());
    }

    void equalArgumentsGiveEqualKeys() {
        Record paging;
        paging.set(QStringLiteral("PageNo"), 1);
        paging.set(QStringLiteral("PageSize"), 10);
        const QVariantList arguments{54, QVariant::fromValue(paging), QStringLiteral("smith")};
        // The copy is a separate record with the same fields, so equal keys show that content
        // counts and not object identity.
        const QVariantList same{54, QVariant::fromValue(paging.shallowCopy()),
                                QStringLiteral("smith")};
        QCOMPARE(Utility::serialize(arguments), Utility::serialize(same));
        QCOMPARE_NE(Utility::serialize(arguments),
                    Utility::serialize(QVariantList{54, QVariant::fromValue(paging), "jones"}));
    }

    void keyIsTheEncodingReadAsText_data() {
        QTest::addColumn<QVariant>("value");
        Record paging(QStringLiteral("PagingVo"));
        paging.set(QStringLiteral("PageNo"), 2);
        paging.set(QStringLiteral("SortBy"), QString::fromUtf8("Größe"));
        QTest::newRow("hospital key") << QVariant(QVariantList{54});
        // The value 1 << 40 lies outside AMF3's 29-bit integers, 2.5 has a fraction and 300 does
        // not fit into a single length-7 group, so several number forms are covered.
        QTest::newRow("large and negative numbers")
            << QVariant(QVariantList{-1, qint64(1) << 40, 2.5, 300});
        QTest::newRow("paging record and text")
            << QVariant(QVariantList{54, QVariant::fromValue(paging), QStringLiteral("smith")});
        // A fixed instant in UTC keeps the row independent of the clock and time zone. The bytes
        // include a zero and two that are not valid UTF-8.
        QTest::newRow("date and bytes") << QVariant(QVariantList{
            QDateTime::fromMSecsSinceEpoch(1700000000000, Qt::UTC), QByteArray("\xff\x00\x80", 3)});
        QTest::newRow("address") << QVariant(QStringLiteral("http://127.0.0.1/content.plx"));
    }

    void keyIsTheEncodingReadAsText() {
        QFETCH(QVariant, value);
        const QByteArray encoding = Amf3Encoder::encode(value);
        const QString key = Utility::serialize(value);
        QCOMPARE(key, Utility::keyText(encoding));
        QCOMPARE(Utility::keyBytes(key), encoding);
    }

    void cloneIsADeepCopy() {
        Record row(QStringLiteral("PatientVo"));
        row.set(QStringLiteral("Name"), QStringLiteral("Rex"));
        row.set(QStringLiteral("Weights"), QVariantList{4.5, 5});
        // The same record is put in twice on purpose. The copy must hold one new record in both
        // places, not the original and not two separate ones.
        const QVariantList original{QVariant::fromValue(row), QVariant::fromValue(row)};
        const QVariantList copy = Utility::clone(original).toList();
        QCOMPARE(copy.size(), 2);
        Record first = Record::from(copy.at(0));
        QVERIFY(!first.isSameObject(row));
        QVERIFY(first.isSameObject(Record::from(copy.at(1))));
        QVERIFY(first.equals(row));
        QCOMPARE(first.className(), QStringLiteral("PatientVo"));
        // Changing the copy after the equality check shows that the original keeps its own value.
        first.set(QStringLiteral("Name"), QStringLiteral("Max"));
        QCOMPARE(row.value(QStringLiteral("Name")).toString(), QStringLiteral("Rex"));
        QVERIFY(!Utility::clone(QVariant()).isValid());
    }
};

QTEST_GUILESS_MAIN(TestUtility)
#include "tst_Utility.moc"
