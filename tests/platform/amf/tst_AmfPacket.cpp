/*
 * Checks the AMF 0 decoder and the packet layer that carries headers and messages around its
 * values. Helpers build big-endian input by hand; single values go through amf0, and whole answers
 * through answerPacket and AmfPacket::decode. Within AMF 0 the marker 11 switches to AMF 3 for one
 * value, so several tests mix both formats. The bulk tests use input that stands for very many
 * values, which has to be refused quickly and without much memory.
 */
#include <QDateTime>
#include <QElapsedTimer>
#include <QTest>

#include "ProcessMemory.h"
#include "platform/amf/Amf0Decoder.h"
#include "platform/amf/AmfMixedArray.h"
#include "platform/amf/AmfPacket.h"
#include "platform/amf/AmfXml.h"
#include "platform/amf/Record.h"

namespace {
QByteArray hex(const char* text) {
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// The cast keeps the low eight bits of each int, so callers can pass shifted values, as u16 does
// with value >> 8.
QByteArray bytesOf(std::initializer_list<int> values) {
    QByteArray bytes;
    for (int value : values)
        bytes.append(char(value));
    return bytes;
}

QByteArray u16(int value) {
    return bytesOf({value >> 8, value & 0xFF});
}

// Big-endian, as AMF 0 counts are: 70000 is 0x11170 and gives 00 01 11 70.
QByteArray u32(quint32 value) {
    return u16(int(value >> 16)) + u16(int(value & 0xFFFF));
}

// An answer packet of one message whose body is the given AMF 0 value.
QByteArray answerPacket(const QByteArray& body) {
    // Version 3, no headers and one message, then a target of 11 characters and the response
    // "null". FF FF FF FF is a length of -1, meaning unknown, so the end of the body is found by
    // decoding it. The message count sits in bytes 4 and 5, which a row of expansionIsBounded_data
    // changes.
    return hex("00 03 00 00 00 01 00 0B") + "/1/onResult" + hex("00 04") + "null" +
           hex("FF FF FF FF") + body;
}

// A strict array of `levels` elements where element k is a strict array of two references to
// element k-1: a few hundred bytes that stand for 2^levels values.
QByteArray doublingArray(int levels) {
    // Element 0 is two nulls, and each later element costs 11 bytes. With 40 levels the body is 5
    // + 7 + 39 * 11 = 441 bytes, yet its last element alone stands for 2^40 nulls.
    QByteArray body = hex("0A") + u32(quint32(levels)) + hex("0A 00 00 00 02 05 05");
    for (int k = 1; k < levels; ++k) // element k-1 is object k (the outer array is 0)
        body += hex("0A 00 00 00 02 07") + u16(k) + hex("07") + u16(k);
    return body;
}

// A strict array of nulls, in AMF 0 or as one AMF 3 value.
QByteArray nulls(int count, bool amf3) {
    if (!amf3)
        return hex("0A") + u32(quint32(count)) + QByteArray(count, char(0x05));
    QByteArray header = hex("11 09");
    // The inline length as an AMF 3 number, in two, three or four bytes. For 7900000 nulls it is
    // 15800001, which comes out as 83 E2 96 C1; the fourth byte holds eight bits, hence the shifts
    // by 8, 15 and 22.
    const int u29 = (count << 1) | 1;
    if (u29 < 0x4000)
        header += bytesOf({0x80 | (u29 >> 7), u29 & 0x7F});
    else if (u29 < 0x200000)
        header += bytesOf({0x80 | (u29 >> 14), 0x80 | ((u29 >> 7) & 0x7F), u29 & 0x7F});
    else
        header += bytesOf({0x80 | (u29 >> 22), 0x80 | ((u29 >> 15) & 0x7F),
                           0x80 | ((u29 >> 8) & 0x7F), u29 & 0xFF});
    // The first 01 is the empty key that ends the named part; after it, each 01 is a null.
    return header + hex("01") + QByteArray(count, char(0x01));
}

// A strict array of AMF 3 values: a record holding `records` records, then `references`
// values that each refer to that record again, then a value cut short, so that the whole
// fails and what was read is let go.
QByteArray sharedRecordThenFailure(int records, int references) {
    // The outer count is references + 2: the record, the references and the broken value. An inner
    // record is 0A 01 01, with the first record's traits and no members. Walking 100000 records
    // for each of 50000 references would take 5 billion steps, far too many for the time limit in
    // expansionIsBounded.
    const quint32 u29 = (quint32(records) << 1) | 1; // below 2^21: three bytes
    QByteArray body =
        hex("0A") + u32(quint32(references + 2)) + hex("11 0A 0B 01 03") + "l" + hex("09") +
        bytesOf({0x80 | int(u29 >> 14), 0x80 | int((u29 >> 7) & 0x7F), int(u29 & 0x7F)}) +
        hex("01");
    for (int i = 0; i < records; ++i)
        body += hex("0A 01 01");
    body += hex("01");
    for (int i = 0; i < references; ++i)
        body += hex("11 0A 00");
    // 02 is the AMF 0 string marker without its length, so the failure comes only after the
    // references were read.
    return body + hex("02");
}

QVariant amf0(const QByteArray& bytes, bool* ok = nullptr) {
    Amf0Decoder decoder(bytes);
    QVariant value;
    // A value with bytes left over counts as not read, although it is still returned.
    const bool read = decoder.readValue(&value) && decoder.atEnd();
    if (ok)
        *ok = read;
    return value;
}
} // namespace

class tst_AmfPacket : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void amf0Values_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("number") << hex("00 3F F0 00 00 00 00 00 00") << QVariant(1.0);
        QTest::newRow("boolean") << hex("01 01") << QVariant(true);
        QTest::newRow("string") << hex("02 00 02 68 69") << QVariant(QStringLiteral("hi"));
        QTest::newRow("long string") << hex("0C 00 00 00 01 7A") << QVariant(QStringLiteral("z"));
        QTest::newRow("null") << hex("05") << QVariant();
        QTest::newRow("undefined") << hex("06") << QVariant();
        QTest::newRow("strict array")
            << hex("0A 00 00 00 02 01 00 05") << QVariant(QVariantList{false, QVariant()});
        // The double is followed by two bytes of time zone, zero here.
        QTest::newRow("date") << hex("0B 40 8F 40 00 00 00 00 00 00 00")
                              << QVariant(QDateTime::fromMSecsSinceEpoch(1000, Qt::UTC));
        QTest::newRow("xml") << hex("0F 00 00 00 04 3C 61 2F 3E")
                             << QVariant::fromValue(AmfXml{QStringLiteral("<a/>"), true});
        // AMF 0 numbers are doubles, as the first row shows; an integer like this 5 comes from the
        // AMF 3 part.
        QTest::newRow("switch to AMF 3") << hex("11 04 05") << QVariant(5);
        // After the count come name and value pairs, up to an empty name and the end marker 09.
        // They fill the named part of the AmfMixedArray and leave its dense part empty.
        QTest::newRow("ECMA array")
            << hex("08 00 00 00 01 00 01 6B 01 00 00 00 09")
            << QVariant::fromValue(AmfMixedArray{{{QStringLiteral("k"), false}}, {}});
    }

    void amf0Values() {
        QFETCH(QByteArray, bytes);
        QFETCH(QVariant, expected);
        bool ok = false;
        const QVariant value = amf0(bytes, &ok);
        QVERIFY(ok);
        QVERIFY(variantDeepEquals(value, expected));
    }

    void amf0ObjectsAndReferences() {
        // [{a: 1}, typed T {}, reference to the first]
        const QVariant value = amf0(hex("0A 00 00 00 03 03 00 01 61 00 3F F0 00 00 00 00 00 00 "
                                        "00 00 09 10 00 01 54 00 00 09 07 00 01"));
        // The array is object 0, {a: 1} is 1 and T is 2, so 07 00 01 points back at the first
        // record.
        const QVariantList list = value.toList();
        QCOMPARE(list.size(), 3);
        const Record first = list[0].value<Record>();
        QCOMPARE(first.value("a"), QVariant(1.0));
        QCOMPARE(list[1].value<Record>().className(), QStringLiteral("T"));
        QVERIFY(list[2].value<Record>().isSameObject(first));
    }

    void amf0Malformed_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("truncated number") << hex("00 3F F0");
        QTest::newRow("truncated string") << hex("02 00 05 61");
        QTest::newRow("huge strict array") << hex("0A FF FF FF FF");
        QTest::newRow("reference out of range") << hex("07 00 00");
        QTest::newRow("object without end") << hex("03 00 01 61 05");
        // An empty name has to be followed by 09, and here 05 comes instead.
        QTest::newRow("bad object end") << hex("03 00 00 05");
        QTest::newRow("movie clip") << hex("04");
        // The AMF 3 string 06 02 refers to entry 1 of a table that is still empty.
        QTest::newRow("bad AMF 3 inside") << hex("11 06 02");
        QByteArray deep;
        for (int i = 0; i < 500; ++i)
            deep += hex("0A 00 00 00 01");
        QTest::newRow("nested too deeply") << deep + hex("05");
    }

    void amf0Malformed() {
        QFETCH(QByteArray, bytes);
        Amf0Decoder decoder(bytes);
        QVariant value = 1;
        QVERIFY(!decoder.readValue(&value));
        QVERIFY(!value.isValid());
        // The prefix stops before the version number, because the AMF 3 part words its errors as
        // "Malformed AMF 3 data".
        QVERIFY(decoder.errorString().startsWith(QStringLiteral("Malformed AMF")));
    }

    // A request as a client sends it: one header, one message whose body is a list
    // holding the AMF 3 message.
    void encodesRequestPacket() {
        AmfPacket packet;
        packet.headers.append({QStringLiteral("h"), true, QVariant()});
        packet.messages.append({QStringLiteral("null"), QStringLiteral("/1"), QVariantList{5}});
        // The top-level list is written as an AMF 0 strict array, and its element switches to AMF
        // 3 with 11. The body length of 8 is one marker byte, four for the count and the three
        // bytes 11 04 05.
        QCOMPARE(packet.encode().toHex(' '),
                 hex("00 03 00 01 00 01 68 01 00 00 00 01 05 "
                     "00 01 00 04 6E 75 6C 6C 00 02 2F 31 00 00 00 08 0A 00 00 00 01 11 04 05")
                     .toHex(' '));
        AmfPacket back;
        QVERIFY(AmfPacket::decode(packet.encode(), &back));
        QCOMPARE(back.headers.size(), 1);
        QVERIFY(back.headers[0].mustUnderstand);
        QCOMPARE(back.messages[0].responseUri, QStringLiteral("/1"));
        QCOMPARE(back.messages[0].body, QVariant(QVariantList{5}));
    }

    void readsEveryMessageOfAnAnswer() {
        // Two messages, the lengths written as -1 as some servers do.
        const QByteArray bytes = hex("00 03 00 00 00 02 "
                                     "00 0B 2F 31 2F 6F 6E 52 65 73 75 6C 74 00 04 6E 75 6C 6C "
                                     "FF FF FF FF 11 06 03 61 "
                                     "00 0B 2F 32 2F 6F 6E 53 74 61 74 75 73 00 00 "
                                     "FF FF FF FF 11 04 02");
        // With both lengths unknown, the second message is found only if the first body was read
        // to exactly its end.
        AmfPacket packet;
        QString error;
        QVERIFY2(AmfPacket::decode(bytes, &packet, &error), qPrintable(error));
        QCOMPARE(packet.messages.size(), 2);
        QCOMPARE(packet.messages[0].targetUri, QStringLiteral("/1/onResult"));
        QCOMPARE(packet.messages[0].body, QVariant(QStringLiteral("a")));
        QCOMPARE(packet.messages[1].targetUri, QStringLiteral("/2/onStatus"));
        QCOMPARE(packet.messages[1].body, QVariant(2));
    }

    void malformedPackets_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not a packet") << QByteArray("<html>Server Error</html>");
        QTest::newRow("truncated header") << hex("00 03 00 01 00 05 68");
        QTest::newRow("missing message") << hex("00 03 00 00 00 01 00 01 61");
        QTest::newRow("trailing bytes") << hex("00 03 00 00 00 00 00");
    }

    // What one answer may expand to is bounded, whether by references that copy arrays or by
    // plain bulk, and a refused answer is let go without walking its copies.
    void expansionIsBounded_data() {
        QTest::addColumn<QByteArray>("packet");
        QTest::addColumn<bool>("decodes");
        QTest::newRow("AMF 0 references doubling 40 times")
            << answerPacket(doublingArray(40)) << false;
        QTest::newRow("AMF 0 references doubling 12 times")
            << answerPacket(doublingArray(12)) << true;
        QTest::newRow("AMF 0 nulls past the bound")
            << answerPacket(nulls(int(AmfPacket::kMaxValues), false)) << false;
        QTest::newRow("AMF 3 nulls past the bound")
            << answerPacket(nulls(int(AmfPacket::kMaxValues), true)) << false;
        // Nearly 8 MB of nulls once became some 290 MB of values.
        QTest::newRow("AMF 3 nulls, 7.9 MB") << answerPacket(nulls(7'900'000, true)) << false;
        QTest::newRow("AMF 3 nulls within the bound")
            << answerPacket(nulls(int(AmfPacket::kMaxValues / 2), true)) << true;
        QTest::newRow("one large record referred to many times, then a failure")
            << answerPacket(sharedRecordThenFailure(100'000, 50'000)) << false;
        // Two messages share the bound of their packet.
        QByteArray twice = answerPacket(nulls(int(AmfPacket::kMaxValues / 2) + 8, true));
        // Raises the message count of the finished packet from 1 to 2. Each message holds about
        // half the bound, and only their sum goes past it.
        twice[5] = 2;
        twice += hex("00 0B") + "/2/onResult" + hex("00 04") + "null" + hex("FF FF FF FF") +
                 nulls(int(AmfPacket::kMaxValues / 2) + 8, true);
        QTest::newRow("two halves past the bound") << twice << false;
    }

    void expansionIsBounded() {
        QFETCH(QByteArray, packet);
        QFETCH(bool, decodes);
        // Taken before the decode, so that the peak includes values that are built and then
        // dropped on failure.
        const qint64 memoryAtStart = ProcessMemory::startMeasure();
        QElapsedTimer clock;
        clock.start();
        AmfPacket decoded;
        QString error;
        QCOMPARE(AmfPacket::decode(packet, &decoded, &error), decodes);
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
        // At most the bound's worth of values (some 40 bytes each), whatever the input holds.
        const qint64 growth = ProcessMemory::peakGrowth(memoryAtStart);
        // 160 MB at 40 bytes each is room for about 4.2 million values. The 7.9 million nulls of
        // one row would need some 316 MB if they were all built.
        QVERIFY2(growth < 160 * 1024 * 1024, qPrintable(QString::number(growth)));
        // A refusal names either the bound on values or, for the row that is cut short, data that
        // ends too early.
        if (!decodes)
            QVERIFY2(error.contains(QStringLiteral("values")) ||
                         error.contains(QStringLiteral("ends")),
                     qPrintable(error));
    }

    void malformedPackets() {
        QFETCH(QByteArray, bytes);
        QString error;
        // The packet pointer may be null when only the verdict and the error text matter.
        QVERIFY(!AmfPacket::decode(bytes, nullptr, &error));
        QVERIFY(!error.isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_AmfPacket)
#include "tst_AmfPacket.moc"
