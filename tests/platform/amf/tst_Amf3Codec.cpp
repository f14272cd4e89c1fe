/*
 * Checks the AMF 3 encoder and decoder against hand-written bytes and against each other: values
 * go to bytes and back, object graphs are decoded and released, and broken input has to be refused
 * with an error. The gadget and QObject types at the top are targets for typed objects, tied to
 * wire aliases by initTestCase before the tests run. An object with a registered alias decodes to
 * that type, while an unknown plain alias gives a Record. The aliases are shared by the whole run,
 * so a test that removes one has to put it back.
 */
#include <QDateTime>
#include <QTest>

#include "platform/amf/Amf3Decoder.h"
#include "platform/amf/Amf3Encoder.h"
#include "platform/amf/AmfArrayCollection.h"
#include "platform/amf/AmfDictionary.h"
#include "platform/amf/AmfMixedArray.h"
#include "platform/amf/AmfObjectProxy.h"
#include "platform/amf/AmfUndefined.h"
#include "platform/amf/AmfVector.h"
#include "platform/amf/AmfXml.h"
#include "platform/amf/ClassAliasRegistry.h"
#include "platform/amf/Record.h"

namespace {
// Lets the tests group digits with spaces, as in "04 81 00" for the integer 128. Lengths and
// reference indexes in the text are not computed, so changing a string means adjusting the byte
// before it by hand.
QByteArray hex(const char* text) {
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// A failed decode is only logged here and gives back an invalid QVariant, since the decoder clears
// its output on failure (malformedInput checks this). A null on the wire also decodes to an
// invalid QVariant, so tests that must tell the two apart call Amf3Decoder::decode themselves.
QVariant decoded(const QByteArray& bytes) {
    QVariant value;
    QString error;
    if (!Amf3Decoder::decode(bytes, &value, &error))
        qWarning("%s", qPrintable(error));
    return value;
}

// Members keep the order in which they are listed, and that is their order on the wire. An empty
// alias makes an anonymous object, whose members are written as dynamic name and value pairs; with
// an alias they become sealed members, named once in the traits.
Record record(const QString& alias,
              std::initializer_list<std::pair<const char*, QVariant>> fields) {
    Record r(alias);
    for (const auto& field : fields)
        r.set(QLatin1String(field.first), field.second);
    return r;
}
} // namespace

// The equality operator lets QCOMPARE compare decoded values and whole lists of them. The page
// size of 10 is not zero, so missingMembersKeepDefaults can tell a kept default from a member that
// was zeroed.
struct PagingVo {
    Q_GADGET
    Q_PROPERTY(int PageIndex MEMBER PageIndex)
    Q_PROPERTY(int PageSize MEMBER PageSize)
public:
    int PageIndex = 0;
    int PageSize = 10;
    bool operator==(const PagingVo& o) const {
        return PageIndex == o.PageIndex && PageSize == o.PageSize;
    }
};
Q_DECLARE_METATYPE(PagingVo)

struct TitleVo {
    Q_GADGET
    Q_PROPERTY(QString s MEMBER s)
public:
    // Registered under the alias G. Rows of decodedGraphsFreeThemselves_data use it to send a list
    // to this text property, and to send a member that has no property here.
    QString s;
};

// One member of each kind a value object holds.
struct SampleVo {
    Q_GADGET
    Q_PROPERTY(int count MEMBER count)
    Q_PROPERTY(double amount MEMBER amount)
    Q_PROPERTY(bool flag MEMBER flag)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(QDateTime when MEMBER when)
    Q_PROPERTY(QVariant any MEMBER any)
public:
    // The defaults differ from what an empty value converts to: a null read into count gives 0, so
    // finding -7 would mean that the member was left untouched.
    int count = -7;
    double amount = -0.5;
    bool flag = true;
    QString text = QStringLiteral("default");
    QDateTime when;
    QVariant any = QStringLiteral("default");
};

class InnerModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(double width MEMBER width)
public:
    double width = 700;
};

// Covers what the gadgets do not: a property left out by STORED false, a list of gadgets, and a
// pointer to another QObject whose ownership has to be settled on decoding.
class OuterModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(int version MEMBER version)
    Q_PROPERTY(QString theme MEMBER theme)
    Q_PROPERTY(bool scratch MEMBER scratch STORED false)
    Q_PROPERTY(QList<PagingVo> pages MEMBER pages)
    Q_PROPERTY(InnerModel* inner MEMBER inner)
public:
    int version = 84;
    QString theme = QStringLiteral("light");
    bool scratch = false;
    QList<PagingVo> pages;
    InnerModel* inner = nullptr;
};

class tst_Amf3Codec : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this once before the first test. Without these registrations the typed tests
    // would get Records back instead of the C++ types. The alias need not match the class name, as
    // PagingVo shows; the text given here is what goes on the wire.
    void initTestCase() {
        ClassAliasRegistry::registerClass<PagingVo>(QStringLiteral("vo.PaginationParam"));
        ClassAliasRegistry::registerClass<OuterModel>(QStringLiteral("model.Outer"));
        ClassAliasRegistry::registerClass<InnerModel>(QStringLiteral("model.Inner"));
        ClassAliasRegistry::registerClass<TitleVo>(QStringLiteral("G"));
        ClassAliasRegistry::registerClass<SampleVo>(QStringLiteral("vo.Sample"));
    }

    // Hand-written wire forms, checked both ways.
    void fixtures_data() {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("undefined") << QVariant::fromValue(AmfUndefined{}) << hex("00");
        QTest::newRow("null") << QVariant() << hex("01");
        QTest::newRow("false") << QVariant(false) << hex("02");
        QTest::newRow("true") << QVariant(true) << hex("03");
        QTest::newRow("int 0") << QVariant(0) << hex("04 00");
        QTest::newRow("int 127") << QVariant(127) << hex("04 7F");
        // Integers use seven bits per byte, with the top bit set while more bytes follow: 128 is 1
        // * 128 + 0, so 81 00. 16383 is the last value to fit two bytes and 16384 the first to
        // need three.
        QTest::newRow("int 128") << QVariant(128) << hex("04 81 00");
        QTest::newRow("int 16383") << QVariant(16383) << hex("04 FF 7F");
        QTest::newRow("int 16384") << QVariant(16384) << hex("04 81 80 00");
        QTest::newRow("int 2097151") << QVariant(2097151) << hex("04 FF FF 7F");
        // A fourth byte carries eight bits, so the groups above it are shifted by 8, 15 and 22.
        // 2097152 is 64 << 15, which gives 80 C0 80 00.
        QTest::newRow("int 2097152") << QVariant(2097152) << hex("04 80 C0 80 00");
        QTest::newRow("int max") << QVariant(268435455) << hex("04 BF FF FF FF");
        // Negative integers are 29-bit two's complement: -1 is all ones, and -268435456 (-2^28)
        // has only the top bit set, which lands in the first byte as C0.
        QTest::newRow("int -1") << QVariant(-1) << hex("04 FF FF FF FF");
        QTest::newRow("int min") << QVariant(-268435456) << hex("04 C0 80 80 00");
        // This row and the next lie one past either end of the 29-bit range, so the number travels
        // as a double: marker 05 and eight big-endian bytes.
        QTest::newRow("double 2^28") << QVariant(268435456.0) << hex("05 41 B0 00 00 00 00 00 00");
        QTest::newRow("double -2^28-1")
            << QVariant(-268435457.0) << hex("05 C1 B0 00 00 01 00 00 00");
        QTest::newRow("double 0.5") << QVariant(0.5) << hex("05 3F E0 00 00 00 00 00 00");
        QTest::newRow("empty string") << QVariant(QString()) << hex("06 01");
        QTest::newRow("string") << QVariant(QStringLiteral("hello")) << hex("06 0B 68 65 6C 6C 6F");
        QTest::newRow("utf-8 string") << QVariant(QStringLiteral("\u00e9")) << hex("06 05 C3 A9");
        // The list header 09 is 4 * 2 + 1 for four elements, and the 01 after it is the empty key
        // that ends the named part. The first "ab" goes inline as entry 0, so the later ones are
        // 06 00. The empty string is written inline as 06 01 and takes no entry in the string
        // table.
        QTest::newRow("string references")
            << QVariant(QVariantList{QStringLiteral("ab"), QStringLiteral("ab"), QString(),
                                     QStringLiteral("ab")})
            << hex("09 09 01 06 05 61 62 06 00 06 01 06 00");
        QTest::newRow("date") << QVariant(QDateTime::fromMSecsSinceEpoch(1000, Qt::UTC))
                              << hex("08 01 40 8F 40 00 00 00 00 00");
        QTest::newRow("byte array") << QVariant(QByteArray("\x01\xff", 2)) << hex("0C 05 01 FF");
        QTest::newRow("dense array") << QVariant(QVariantList{1, 2}) << hex("09 05 01 04 01 04 02");
        // Named members come first, as key and value pairs up to the empty key 01, then the dense
        // elements. The length 03 counts only the dense part: 1 * 2 + 1.
        QTest::newRow("dense and named array")
            << QVariant::fromValue(AmfMixedArray{{{QStringLiteral("k"), QStringLiteral("v")}}, {1}})
            << hex("09 03 03 6B 06 03 76 01 04 01");
        // The 0B packs the traits flags: bit 0 for an inline object, bit 1 for inline traits, bit
        // 3 for dynamic, and the sealed count from bit 4 on, here zero. The class name is empty
        // (01), and the final 01 ends the dynamic members.
        QTest::newRow("anonymous object")
            << QVariant::fromValue(record({}, {{"a", 1}})) << hex("0A 0B 01 03 61 04 01 01");
        // 13 is one sealed member (16) plus inline traits and object (3). The second object sends
        // 01, an inline object whose traits are entry 0, so neither the class name nor the member
        // name is repeated.
        QTest::newRow("typed object, traits reference")
            << QVariant(QVariantList{QVariant::fromValue(record(QStringLiteral("A"), {{"x", 1}})),
                                     QVariant::fromValue(record(QStringLiteral("A"), {{"x", 2}}))})
            << hex("09 05 01 0A 13 03 41 03 78 04 01 0A 01 04 02");
        // Keys and text values use one table, so the key "x" becomes entry 0 and the value is just
        // 06 00.
        QTest::newRow("member names share the string table")
            << QVariant::fromValue(record({}, {{"x", QStringLiteral("x")}}))
            << hex("0A 0B 01 03 78 06 00 01");
        QTest::newRow("xml") << QVariant::fromValue(AmfXml{QStringLiteral("<a/>"), false})
                             << hex("0B 09 3C 61 2F 3E");
        QTest::newRow("xml document") << QVariant::fromValue(AmfXml{QStringLiteral("<a/>"), true})
                                      << hex("07 09 3C 61 2F 3E");
        // Number vectors have elements of fixed width without markers: four bytes for int and
        // uint, eight for double. The byte after the length is the fixed-length flag, which is 01
        // in the uint row.
        QTest::newRow("vector int")
            << QVariant::fromValue(AmfVector{AmfVector::Kind::Int, false, {}, {1, -1}})
            << hex("0D 05 00 00 00 00 01 FF FF FF FF");
        QTest::newRow("vector uint")
            << QVariant::fromValue(AmfVector{AmfVector::Kind::UInt, true, {}, {4294967295u}})
            << hex("0E 03 01 FF FF FF FF");
        QTest::newRow("vector double")
            << QVariant::fromValue(AmfVector{AmfVector::Kind::Double, false, {}, {0.5}})
            << hex("0F 03 00 3F E0 00 00 00 00 00 00");
        // An object vector names its element type after the flag, and its elements carry markers
        // of their own, as list elements do.
        QTest::newRow("vector object")
            << QVariant::fromValue(AmfVector{
                   AmfVector::Kind::Object, false, QStringLiteral("T"), {QStringLiteral("s")}})
            << hex("10 03 00 03 54 06 03 73");
        // The 00 is the flag for weak keys. Key and value follow as full values with markers, so
        // the integer key stays an integer.
        QTest::newRow("dictionary")
            << QVariant::fromValue(AmfDictionary{false, {{1, QStringLiteral("one")}}})
            << hex("11 03 00 04 01 06 07 6F 6E 65");
    }

    void fixtures() {
        QFETCH(QVariant, value);
        QFETCH(QByteArray, bytes);
        QCOMPARE(Amf3Encoder::encode(value).toHex(' '), bytes.toHex(' '));
        const QVariant back = decoded(bytes);
        // Undefined has a marker of its own when written but reads as an invalid QVariant, just
        // like null, so this row cannot compare equal on the way back.
        if (value.metaType() == QMetaType::fromType<AmfUndefined>())
            QVERIFY(!back.isValid());
        else
            QVERIFY2(variantDeepEquals(back, value), qPrintable(back.typeName() + QString()));
    }

    void typedRecordKeepsAliasAndOrder() {
        // 2B is two sealed members (32), dynamic (8), and inline traits and object (3). The sealed
        // names z and a come first, then their values 1 and 2, then the dynamic pair m and 3. As z
        // precedes a, keys that had been sorted would show up here.
        const QVariant value = decoded(hex("0A 2B 03 41 03 7A 03 61 04 01 04 02 03 6D 04 03 01"));
        QVERIFY(Record::isRecord(value));
        const Record r = value.value<Record>();
        QCOMPARE(r.className(), QStringLiteral("A"));
        QCOMPARE(r.keys(), QStringList({"z", "a", "m"}));
        QCOMPARE(r.sealedCount(), 2);
        QVERIFY(r.isDynamic());
        QCOMPARE(r.value("m"), QVariant(3));
        // And back to the very same bytes.
        QCOMPARE(Amf3Encoder::encode(value),
                 hex("0A 2B 03 41 03 7A 03 61 04 01 04 02 03 6D 04 03 01"));
    }

    void objectReferencesShareOneRecord() {
        // The list itself takes object entry 0 and the record entry 1, so the second element, 0A
        // 02, refers to the record (02 >> 1 is 1).
        const QVariant value = decoded(hex("09 05 01 0A 0B 01 03 61 04 01 01 0A 02"));
        QCOMPARE(Amf3Encoder::encode(value), hex("09 05 01 0A 0B 01 03 61 04 01 01 0A 02"));
        const QVariantList list = value.toList();
        QCOMPARE(list.size(), 2);
        Record first = list[0].value<Record>();
        QVERIFY(first.isSameObject(list[1].value<Record>()));
        // A Record is a handle: copies taken out of the list still point at one object, so a
        // change through one shows through the other.
        first.set("a", 9);
        QCOMPARE(list[1].value<Record>().value("a"), QVariant(9));
    }

    // Texts repeat by content, whatever data holds them, also past the first thousands.
    void textsRepeatByContent() {
        const QString a = QString::fromUtf8("same"), b = QString::fromUtf8("same");
        // Two separate buffers with equal text, so an encoder that recognised repeats by data
        // pointer would write "same" more than once.
        QVERIFY(a.constData() != b.constData());
        QCOMPARE(Amf3Encoder::encode(QVariantList{a, b, a, QStringLiteral("same")}),
                 hex("09 09 01 06 09 73 61 6D 65 06 00 06 00 06 00"));
        QVariantList many, copies;
        for (int i = 0; i < 20000; ++i) {
            const QString text = QStringLiteral("text %1").arg(i);
            many.append(text);
            // An odd i drops the last character: "text 13" becomes "text 1", which is already in
            // the list. A single odd digit leaves "text ", the only text among the copies that was
            // not seen before.
            copies.append(QString(text.constData(), text.size() - i % 2)); // data of its own
        }
        const qsizetype firstHalf = Amf3Encoder::encode(many).size();
        many += copies;
        const QByteArray bytes = Amf3Encoder::encode(many);
        // A reference costs at most four bytes here: the marker plus up to three for an index
        // below 2^20. The list header keeps its length, and the 64 leaves room for the one new
        // text, "text ", at seven bytes.
        QVERIFY(bytes.size() < firstHalf + 20000 * 4 + 64); // all but a few are references
        const QVariant back = decoded(bytes);
        QVERIFY(variantDeepEquals(back, QVariant(many)));
        QCOMPARE(Amf3Encoder::encode(back), bytes);
    }

    // Decoded objects of one traits share their keys; a change to one is its own.
    void objectsOfOneTraitsChangeAlone() {
        Record row(QStringLiteral("vo.Row"));
        row.set("id", 1);
        row.set("name", QStringLiteral("Rex"));
        // Each shallowCopy has an identity of its own. Passing row three times would write the
        // second and third as references to one object, and a change to one would then show in all
        // of them.
        const QByteArray bytes = Amf3Encoder::encode(
            QVariantList{QVariant::fromValue(row), QVariant::fromValue(row.shallowCopy()),
                         QVariant::fromValue(row.shallowCopy())});
        const QVariantList rows = decoded(bytes).toList();
        Record first = rows.at(0).value<Record>(), second = rows.at(1).value<Record>(),
               third = rows.at(2).value<Record>();
        // rows still holds these same objects, so the changes made here are also what gets encoded
        // further down.
        first.set("extra", true);
        second.remove("id");
        third.setClassName(QStringLiteral("vo.Other"));
        QCOMPARE(first.keys(), QStringList({"id", "name", "extra"}));
        QCOMPARE(second.keys(), QStringList({"name"}));
        QCOMPARE(third.keys(), QStringList({"id", "name"}));
        QCOMPARE(first.className(), QStringLiteral("vo.Row"));
        QCOMPARE(third.className(), QStringLiteral("vo.Other"));
        QCOMPARE(first.value("id"), QVariant(1));
        QCOMPARE(second.value("name"), QVariant(QStringLiteral("Rex")));
        // Each is written with traits of its own now.
        const QVariantList again = decoded(Amf3Encoder::encode(QVariant(rows))).toList();
        QCOMPARE(again.at(0).value<Record>().keys(), first.keys());
        // id and name stay sealed while the added extra travels as a dynamic member, hence two
        // sealed members among three keys.
        QCOMPARE(again.at(0).value<Record>().sealedCount(), 2);
        QCOMPARE(again.at(1).value<Record>().keys(), second.keys());
        QCOMPARE(again.at(2).value<Record>().className(), QStringLiteral("vo.Other"));
        QCOMPARE(again.at(2).value<Record>().value("name"), QVariant(QStringLiteral("Rex")));
    }

    void cycleDecodesToSharedReference() {
        // The object is entry 0 and its member self is 0A 00, so a reader has to enter an object
        // in the table before it reads the members.
        const QByteArray bytes = hex("0A 0B 01 09 73 65 6C 66 0A 00 01");
        const Record r = decoded(bytes).value<Record>();
        QVERIFY(r.value("self").value<Record>().isSameObject(r));
        QCOMPARE(Amf3Encoder::encode(QVariant::fromValue(r)), bytes);
    }

    // Whatever the graph, cycles included and values the reader drops, nothing of it stays
    // alive once the decoded value is let go.
    void decodedGraphsFreeThemselves_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("object refers to itself") << hex("0A 0B 01 09 73 65 6C 66 0A 00 01");
        // The entries are parent 0, list 1 and child 2, so up, sent as 0A 00, points at the
        // parent. The child reuses the parent's traits through 0A 01.
        QTest::newRow("child refers to its parent through a list")
            << hex("0A 0B 01 09 6B 69 64 73 09 03 01 0A 01 05 75 70 0A 00 01 01");
        // The inner object is entry 1 and refers to itself by 0A 02. Then the name a comes again
        // with the integer 1, which replaces the one outside hold on that object.
        QTest::newRow("repeated member name drops a cycle")
            << hex("0A 0B 01 03 61 0A 0B 01 03 78 0A 02 01 03 61 04 01 01");
        // The G object is entry 0, the list 1 and the A object 2, which refers to itself by 0A 04.
        // A list does not convert to the text property s, so the cycle is read but ends up without
        // an owner.
        QTest::newRow("typed member keeps nothing of a cycle")
            << hex("0A 13 03 47 03 73 09 03 01 0A 13 03 41 03 78 0A 04");
        QTest::newRow("typed object drops a member without property")
            << hex("0A 1B 03 47 03 73 06 01 05 7A 7A 0A 0B 01 03 78 0A 02 01 01");
        // The flag byte 01 after DSK says that a body follows, and that body is 0A 00, the message
        // itself. The two further flag bytes announce nothing.
        QTest::newRow("message body refers to its message")
            << hex("0A 07 07 44 53 4B 01 0A 00 00 00");
        QTest::newRow("cycle before trailing bytes") << hex("0A 0B 01 09 73 65 6C 66 0A 00 01 01");
        // The self-referring record is complete when the second element breaks off after its
        // marker, so what was already read has to be released on failure too.
        QTest::newRow("cycle before a truncation") << hex("09 05 01 0A 0B 01 03 78 0A 02 01 0A");
    }

    void decodedGraphsFreeThemselves() {
        QFETCH(QByteArray, bytes);
        // The counter is not tied to one value, so only the difference means something, and the
        // inner block has to close before it is read again.
        const qint64 before = Record::objectsAlive();
        {
            QVariant value;
            // The result is not checked, as the last two rows fail to decode; value is then
            // invalid and encodes as null. The comparison below asks that the encoding be stable:
            // decoding and encoding once more gives the same bytes.
            Amf3Decoder::decode(bytes, &value);
            const QByteArray encoded = Amf3Encoder::encode(value);
            QCOMPARE(Amf3Encoder::encode(decoded(encoded)), encoded);
        }
        QCOMPARE(Record::objectsAlive(), before);
    }

    void backReferenceSeesItsObjectFreed() {
        Record child;
        {
            const Record parent = decoded(hex("0A 0B 01 09 6B 69 64 73 09 03 01 0A 01 05 75 70 "
                                              "0A 00 01 01"))
                                      .value<Record>();
            // child keeps itself alive, but its member up is only a back reference, so leaving
            // this block frees the parent.
            child = parent.value("kids").toList().at(0).value<Record>();
            const Record up = child.value("up").value<Record>();
            QVERIFY(up.isBackReference() && up.isSameObject(parent));
            QVERIFY(!child.isBackReference());
        }
        // The child was kept, its parent was not: the reference reads as an empty record.
        const Record up = child.value("up").value<Record>();
        QVERIFY(!up.isAlive());
        QVERIFY(up.isEmpty());
        // up is const, so the write goes through a temporary handle to the same, now freed,
        // object.
        Record(up).set("x", 1); // ignored
        QVERIFY(up.isEmpty());
    }

    void longChainsOfReferencesFree() {
        // [R0, R1, ...] where each record refers to the one before: freeing the list frees
        // the whole chain from its last record.
        constexpr int kLength = 300000;
        QByteArray bytes;
        {
            // The source records live in a block of their own so that they are gone before the
            // count is taken below. The record in x was already written as a list element, so it
            // goes out as a reference and the bytes do not nest deeper with the length of the
            // chain.
            QVariantList list;
            Record previous;
            for (int i = 0; i < kLength; ++i) {
                Record next;
                if (i > 0)
                    next.set("x", QVariant::fromValue(previous));
                list.append(QVariant::fromValue(next));
                previous = next;
            }
            bytes = Amf3Encoder::encode(list);
        }
        const qint64 before = Record::objectsAlive();
        {
            const QVariant value = decoded(bytes);
            QCOMPARE(value.toList().size(), kLength);
            QCOMPARE(Record::objectsAlive(), before + kLength);
        }
        // With 300000 linked records, a release that made one nested call per link could run out
        // of stack.
        QCOMPARE(Record::objectsAlive(), before);
    }

    void externalizableWrappers() {
        // ArrayCollection around [1], and an ObjectProxy around {a:1}.
        const QByteArray collection = hex("0A 07 43") +
                                      QByteArray("flex.messaging.io.ArrayCollection") +
                                      hex("09 03 01 04 01");
        // The decoder unwraps both types: a collection gives its plain list and a proxy its inner
        // record. The wrapper is lost, so sending one back takes an explicit AmfArrayCollection or
        // AmfObjectProxy. In the header, 07 marks externalizable traits and 43 is the length of
        // the 33-character name (33 * 2 + 1).
        QCOMPARE(decoded(collection), QVariant(QVariantList{1}));
        QCOMPARE(Amf3Encoder::encode(QVariant::fromValue(AmfArrayCollection{{1}})), collection);

        const QByteArray proxy = hex("0A 07 3B") + QByteArray("flex.messaging.io.ObjectProxy") +
                                 hex("0A 0B 01 03 61 04 01 01");
        const Record inner = decoded(proxy).value<Record>();
        QCOMPARE(inner.value("a"), QVariant(1));
        QCOMPARE(Amf3Encoder::encode(QVariant::fromValue(
                     AmfObjectProxy{QVariant::fromValue(record({}, {{"a", 1}}))})),
                 proxy);
    }

    // Each class level sends its flag bytes and then the values those bits announce. For DSK, 11
    // announces the body (01) and the message id (10), the next 01 the correlation id, and the
    // last 00 nothing. A flag byte with its top bit set is followed by another one for the same
    // level.
    void smallMessageForms() {
        // DSK: body 5 and message id "abc"; correlation id "xyz"; no fields of its own.
        const Record ack =
            decoded(hex("0A 07 07 44 53 4B 11 04 05 06 07 61 62 63 01 06 07 78 79 7A 00"))
                .value<Record>();
        QCOMPARE(ack.className(), QStringLiteral("flex.messaging.messages.AcknowledgeMessage"));
        QCOMPARE(ack.value("body"), QVariant(5));
        QCOMPARE(ack.value("messageId"), QVariant(QStringLiteral("abc")));
        QCOMPARE(ack.value("correlationId"), QVariant(QStringLiteral("xyz")));

        // DSC with the message id as 16 bytes, an unknown flagged value, and operation 5.
        const Record command =
            decoded(hex("0A 07 07 44 53 43 80 02 0C 21 00 11 22 33 44 55 66 77 88 99 AA BB CC DD "
                        "EE FF 00 05 04 05 06 01"))
                .value<Record>();
        QCOMPARE(command.className(), QStringLiteral("flex.messaging.messages.CommandMessage"));
        // 80 only says that a second flag byte follows, whose 02 selects the id in byte form: 0C
        // 21 and 16 bytes, spelled out as an upper-case UUID. In the last flag byte, 05, the 01 is
        // the operation and the 04 is the value that gets skipped.
        QCOMPARE(command.value("messageId"),
                 QVariant(QStringLiteral("00112233-4455-6677-8899-AABBCCDDEEFF")));
        QCOMPARE(command.value("operation"), QVariant(5));

        // DSA: a third flag group this reader does not know; its value is read and dropped.
        const Record async =
            decoded(hex("0A 07 07 44 53 41 84 80 01 06 03 64 04 04 00")).value<Record>();
        QCOMPARE(async.className(), QStringLiteral("flex.messaging.messages.AsyncMessage"));
        // 84 is the destination (04) plus the sign that more flags follow. The dropped value 04 04
        // still has to be consumed, or the next level would take its first byte for flags.
        QCOMPARE(async.value("destination"), QVariant(QStringLiteral("d")));
    }

    // A typed member reads what the plain record of the same bytes holds, converted to the
    // property's type as QMetaProperty would; what does not convert leaves the default.
    void typedMembersReadEveryWireForm_data() {
        QTest::addColumn<QString>("member");
        QTest::addColumn<QVariant>("wire");
        QTest::addColumn<QVariant>("expected");
        const QDateTime when = QDateTime::fromMSecsSinceEpoch(86400000, Qt::UTC);
        QTest::newRow("int to int") << "count" << QVariant(-42) << QVariant(-42);
        QTest::newRow("int to double") << "amount" << QVariant(12) << QVariant(12.0);
        QTest::newRow("double to double") << "amount" << QVariant(2.25) << QVariant(2.25);
        QTest::newRow("double to int") << "count" << QVariant(3.0) << QVariant(3);
        QTest::newRow("false to bool") << "flag" << QVariant(false) << QVariant(false);
        QTest::newRow("text to text")
            << "text" << QVariant(QStringLiteral("Rex")) << QVariant(QStringLiteral("Rex"));
        QTest::newRow("empty text to text") << "text" << QVariant(QString()) << QVariant(QString());
        QTest::newRow("null to text") << "text" << QVariant() << QVariant(QString());
        QTest::newRow("null to int") << "count" << QVariant() << QVariant(0);
        QTest::newRow("text to int") << "count" << QVariant(QStringLiteral("12")) << QVariant(12);
        QTest::newRow("int to text") << "text" << QVariant(5) << QVariant(QStringLiteral("5"));
        QTest::newRow("date to date") << "when" << QVariant(when) << QVariant(when);
        // A date to a text member reads as Qt's conversion writes it, whatever the day.
        const qint64 days[] = {0,     1,     -1,     59,      60,      365,    10956,
                               11016, 19783, -25567, 2932896, 3000000, -800000};
        // The days sit on calendar edges: 59 is 1 March 1970, 11016 is 29 February 2000 and
        // 2932896 is 31 December 9999. The last two lie outside the years 1 to 9999, and the
        // negative ones come before the epoch.
        for (const qint64 day : days) {
            // Midnight, the last millisecond of the day, and 12:34:56.789.
            for (const qint64 ms : {qint64(0), qint64(86399999), qint64(45296789)}) {
                const QDateTime at = QDateTime::fromMSecsSinceEpoch(day * 86400000 + ms, Qt::UTC);
                QTest::addRow("date %s to text", qPrintable(at.toString(Qt::ISODateWithMs)))
                    << "text" << QVariant(at) << QVariant(at.toString(Qt::ISODateWithMs));
            }
        }
        QTest::newRow("int to any") << "any" << QVariant(5) << QVariant(5);
        QTest::newRow("text to any")
            << "any" << QVariant(QStringLiteral("t")) << QVariant(QStringLiteral("t"));
        QTest::newRow("list to any")
            << "any" << QVariant(QVariantList{1}) << QVariant(QVariantList{1});
    }

    void typedMembersReadEveryWireForm() {
        QFETCH(QString, member);
        QFETCH(QVariant, wire);
        QFETCH(QVariant, expected);
        // Every member on the wire, the one under test with the value given, the others as
        // the defaults would be, then a second object of the same traits after it.
        Record sample(QStringLiteral("vo.Sample"));
        const QMetaObject& meta = SampleVo::staticMetaObject;
        const SampleVo defaults;
        for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
            const QMetaProperty property = meta.property(i);
            const QString name = QString::fromLatin1(property.name());
            sample.set(name, name == member ? wire : property.readOnGadget(&defaults));
        }
        // A copy with its own identity, so the second element is a full object that takes its
        // traits by reference. If the reader consumed the wrong number of bytes for the member
        // under test, the count of 99 would not come out.
        Record next = sample.shallowCopy();
        next.set(QStringLiteral("count"), 99);
        const QByteArray bytes = Amf3Encoder::encode(
            QVariantList{QVariant::fromValue(sample), QVariant::fromValue(next)});
        const QVariantList objects = decoded(bytes).toList();
        QCOMPARE(objects.size(), 2);
        QCOMPARE(objects.at(0).metaType(), QMetaType::fromType<SampleVo>());
        const SampleVo typed = objects.at(0).value<SampleVo>();
        const int index = meta.indexOfProperty(member.toLatin1().constData());
        const QVariant read = meta.property(index).readOnGadget(&typed);
        // Reading a QVariant property gives the variant it holds, so for any the type to find is
        // that of the expected value; the other properties have to keep their declared type.
        QCOMPARE(read.metaType(), meta.property(index).metaType().id() == QMetaType::QVariant
                                      ? expected.metaType()
                                      : meta.property(index).metaType());
        QVERIFY2(variantDeepEquals(read, expected), qPrintable(read.toString()));
        QCOMPARE(objects.at(1).value<SampleVo>().count, 99);
    }

    void registeredGadgetBothWays() {
        PagingVo paging;
        paging.PageIndex = 1;
        const QByteArray bytes = Amf3Encoder::encode(QVariant::fromValue(paging));
        // 23 is two sealed members (32) plus inline traits and object (3). The names have 18, 9
        // and 8 characters, hence the lengths 25, 13 and 11 in hex. PageSize was not set, yet its
        // 10 goes out as 04 0A: defaults are sent as well.
        QCOMPARE(bytes, hex("0A 23 25") + QByteArray("vo.PaginationParam") + hex("13") +
                            QByteArray("PageIndex") + hex("11") + QByteArray("PageSize") +
                            hex("04 01 04 0A"));
        const QVariant back = decoded(bytes);
        QCOMPARE(back.metaType(), QMetaType::fromType<PagingVo>());
        QCOMPARE(back.value<PagingVo>(), paging);
    }

    void missingMembersKeepDefaults() {
        // A vo.PaginationParam with only PageIndex 3, as a dynamic member.
        const QByteArray bytes = hex("0A 0B 25") + QByteArray("vo.PaginationParam") + hex("13") +
                                 QByteArray("PageIndex") + hex("04 03 01");
        const PagingVo paging = decoded(bytes).value<PagingVo>();
        // PageIndex arrives as a dynamic member and still reaches its property, so members are
        // matched by name and not by their place in the traits.
        QCOMPARE(paging.PageIndex, 3);
        QCOMPARE(paging.PageSize, 10);
    }

    void registeredQObjectBothWays() {
        OuterModel model;
        model.version = 90;
        model.scratch = true;
        model.pages = {PagingVo{2, 20}};
        model.inner = new InnerModel;
        // With model as its parent, inner is freed when model leaves the stack.
        model.inner->setParent(&model);
        model.inner->width = 110;
        const QByteArray bytes = Amf3Encoder::encode(QVariant::fromValue(&model));

        QVariant back = decoded(bytes);
        QVERIFY(back.canConvert<OuterModel*>());
        // The decoded object belongs to the caller. Its inner object has it as parent, as checked
        // below, so deleting the outer one frees both.
        std::unique_ptr<OuterModel> copy(back.value<OuterModel*>());
        QVERIFY(copy);
        QCOMPARE(copy->version, 90);
        QCOMPARE(copy->theme, QStringLiteral("light"));
        QCOMPARE(copy->scratch, false); // not stored, so not sent
        QCOMPARE(copy->pages, QList<PagingVo>({PagingVo{2, 20}}));
        QVERIFY(copy->inner);
        QCOMPARE(copy->inner->width, 110.0);
        QCOMPARE(copy->inner->parent(), copy.get());

        // The sealed members are the stored properties in order, without objectName.
        const Record asRecord = [&] {
            // The alias is put back before another check runs: QCOMPARE leaves the test on
            // failure, and leaving between these two calls would keep model.Outer unregistered for
            // the tests that follow.
            ClassAliasRegistry::unregisterClass(QStringLiteral("model.Outer"));
            const Record r = decoded(bytes).value<Record>();
            ClassAliasRegistry::registerClass<OuterModel>(QStringLiteral("model.Outer"));
            return r;
        }();
        QCOMPARE(asRecord.className(), QStringLiteral("model.Outer"));
        QCOMPARE(asRecord.keys(), QStringList({"version", "theme", "pages", "inner"}));
        // model.Inner is still registered, so this member is a real QObject, but a Record cannot
        // be its parent.
        delete asRecord.value("inner").value<InnerModel*>(); // the caller's to free
    }

    void unregisteredAliasDecodesToRecord() {
        const Record r = decoded(hex("0A 13 07 5A 5A 5A 03 62 02")).value<Record>();
        QCOMPARE(r.className(), QStringLiteral("ZZZ"));
        QCOMPARE(r.value("b"), QVariant(false));
        QVERIFY(!r.isDynamic());
    }

    void mappings() {
        // Wider integers keep the integer form when they fit 29 bits and become doubles otherwise:
        // 5000000000 does not fit, while a qint64 of -5 does. An invalid date is written as null.
        QCOMPARE(Amf3Encoder::encode(qint64(5000000000LL)), hex("05 41 F2 A0 5F 20 00 00 00"));
        QCOMPARE(Amf3Encoder::encode(quint32(4000000000u)), hex("05 41 ED CD 65 00 00 00 00"));
        QCOMPARE(Amf3Encoder::encode(qint64(-5)), hex("04 FF FF FF FB"));
        QCOMPARE(Amf3Encoder::encode(QDateTime()), hex("01"));
        QCOMPARE(Amf3Encoder::encode(QStringList{"a"}), hex("09 03 01 06 03 61"));
        // QMap iterates in key order, so a comes before b although it was listed second.
        QCOMPARE(Amf3Encoder::encode(QVariantMap{{"b", 1}, {"a", 2}}),
                 hex("0A 0B 01 03 61 04 02 03 62 04 01 01"));
        // A typed record built by code is sealed unless marked dynamic.
        QCOMPARE(Amf3Encoder::encode(QVariant::fromValue(record("T", {{"a", 1}}))),
                 hex("0A 13 03 54 03 61 04 01"));
    }

    void encodingIsDeterministic() {
        // The same 50 entries go in from opposite ends. QHash promises no order, so equal bytes
        // need the encoder to settle on one.
        QVariantHash a, b;
        for (int i = 0; i < 50; ++i)
            a.insert(QString::number(i), i);
        for (int i = 49; i >= 0; --i)
            b.insert(QString::number(i), i);
        QCOMPARE(Amf3Encoder::encode(a), Amf3Encoder::encode(b));
        const QVariantList args{-1, QVariant::fromValue(PagingVo{1, 10}), QStringLiteral("x")};
        QCOMPARE(Amf3Encoder::encode(args), Amf3Encoder::encode(QVariantList(args)));
        // The two NaNs differ in their sign bit, so equal output means that one form is written
        // for both.
        QCOMPARE(Amf3Encoder::encode(qQNaN()), Amf3Encoder::encode(-qQNaN()));
    }

    void datesOutsideTheRangeAreInvalid() {
        // Infinity is a well-formed double, so this is not a decoding error: the result keeps the
        // date type but is invalid.
        const QVariant value = decoded(hex("08 01 7F F0 00 00 00 00 00 00")); // +infinity
        QCOMPARE(value.metaType(), QMetaType::fromType<QDateTime>());
        QVERIFY(!value.toDateTime().isValid());
    }

    void malformedInput_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("unknown marker") << hex("12");
        QTest::newRow("truncated integer") << hex("04 FF");
        QTest::newRow("truncated double") << hex("05 00 00");
        QTest::newRow("truncated string") << hex("06 0B 68");
        // 02 refers to entry 1, and no string has been read.
        QTest::newRow("string reference out of range") << hex("06 02");
        // FF FF FF FF is the largest 29-bit number, here an inline length of 268435455 with
        // nothing behind it. The other rows named huge announce similar counts in a few bytes.
        QTest::newRow("huge string length") << hex("06 FF FF FF FF");
        QTest::newRow("object reference out of range") << hex("0A 02");
        QTest::newRow("traits reference out of range") << hex("0A 05");
        QTest::newRow("huge member count") << hex("0A FF FF FF F3 01");
        QTest::newRow("huge array") << hex("09 FF FF FF FF 01 01");
        // Unlike an object, a list is handed out as a value and cannot contain itself, so this
        // reference is an error where cycleDecodesToSharedReference accepts one.
        QTest::newRow("array holds itself") << hex("09 03 01 09 00");
        QTest::newRow("truncated dynamic object") << hex("0A 0B 01 03 61 04 01");
        // Externalizable content has no length on the wire, so without knowing the class X a
        // reader cannot tell where it ends.
        QTest::newRow("unknown externalizable") << hex("0A 07 03 58 00");
        QTest::newRow("huge vector") << hex("0D FF FF FF FF 00");
        QTest::newRow("huge dictionary") << hex("11 FF FF FF FF 00");
        QTest::newRow("huge byte array") << hex("0C FF FF FF FF");
        QTest::newRow("truncated message flags") << hex("0A 07 07 44 53 4B 80");
        QTest::newRow("trailing bytes") << hex("01 01");
        QByteArray deep;
        for (int i = 0; i < 1000; ++i)
            deep += hex("09 03 01");
        // The nesting is closed by a null, so apart from its depth this input is complete.
        QTest::newRow("nested too deeply") << deep + hex("01");
        QByteArray deepObjects;
        for (int i = 0; i < 1000; ++i)
            deepObjects += hex("0A 0B 01 03 61");
        QTest::newRow("objects nested too deeply") << deepObjects;
    }

    void malformedInput() {
        QFETCH(QByteArray, bytes);
        // Starts out valid, so that the check below proves that a failed decode clears it.
        QVariant value = 42;
        QString error;
        QVERIFY(!Amf3Decoder::decode(bytes, &value, &error));
        QVERIFY(!value.isValid());
        QVERIFY2(error.startsWith(QStringLiteral("Malformed AMF 3 data")), qPrintable(error));
    }

    void referencesCannotMultiplyAValue() {
        // [A0, A1, ..., A60] where A0 is empty and each next one holds the one before twice:
        // a few bytes that would be 2^60 values once the lists are copied out.
        QByteArray bytes = hex("09 7B 01 09 01 01");
        for (int i = 1; i <= 60; ++i) {
            // The outer list takes entry 0, which puts A0 at entry 1. The shift leaves the low bit
            // 0, which marks a reference, and 60 << 1 is 120, so the index still fits one byte.
            const char previous = char(i << 1); // A(i-1) sits at index i
            bytes += hex("09 05 01 09") + previous + hex("09") + previous;
        }
        QString error;
        // The output pointer may be null; the bytes are checked all the same.
        QVERIFY(!Amf3Decoder::decode(bytes, nullptr, &error));
        QVERIFY2(error.contains(QStringLiteral("repeats")), qPrintable(error));
        // The same shape ten levels deep is fine.
        QByteArray small = hex("09 17 01 09 01 01");
        for (int i = 1; i <= 10; ++i)
            small += hex("09 05 01 09") + char(i << 1) + hex("09") + char(i << 1);
        QVariant value;
        QVERIFY(Amf3Decoder::decode(small, &value, &error));
        QCOMPARE(value.toList().last().toList().size(), 2);
    }

    void everyTruncationFails() {
        Record row(QStringLiteral("Row"));
        row.set("id", 7);
        row.set("name", QStringLiteral("Rex"));
        row.set("when", QDateTime::fromMSecsSinceEpoch(1, Qt::UTC));
        row.set("tags", QVariantList{QStringLiteral("a"), 1.5, QByteArray("zz")});
        // Passing row twice makes the second element a reference, so a cut also falls inside that
        // form.
        const QByteArray bytes =
            Amf3Encoder::encode(QVariantList{QVariant::fromValue(row), QVariant::fromValue(row)});
        // Runs from zero bytes to one short of the full length. A prefix may end exactly after a
        // member and must still fail, because the counts before it promise more.
        for (qsizetype n = 0; n < bytes.size(); ++n)
            QVERIFY2(!Amf3Decoder::decode(bytes.left(n), nullptr), qPrintable(QString::number(n)));
        QVERIFY(Amf3Decoder::decode(bytes, nullptr));
    }
};

// Runs without a GUI. The moc include after it is needed because types with Q_OBJECT and Q_GADGET
// are defined in this .cpp file.
QTEST_GUILESS_MAIN(tst_Amf3Codec)
#include "tst_Amf3Codec.moc"
