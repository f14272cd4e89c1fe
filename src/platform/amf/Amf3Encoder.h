#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QStringList>
#include <QVariant>
#include <utility>
#include <vector>

#include "platform/amf/Record.h"

class QObject;

// Writes values in AMF 3. How each value goes on the wire:
//   null QVariant, nullptr          -> null
//   AmfUndefined                    -> undefined
//   bool                            -> false / true
//   int, uint, qint64, quint64 (and the smaller integer types, enums)
//                                   -> integer when within -2^28 .. 2^28-1, else double
//   double, float                   -> double (NaN always as the one quiet NaN)
//   QString                         -> string (repeats as string references)
//   QDateTime                       -> date, UTC milliseconds (an invalid one as null)
//   QByteArray                      -> byte array
//   QVariantList, QStringList and other sequential containers -> dense array
//   AmfMixedArray                   -> array with its named and dense parts
//   QVariantMap, QVariantHash       -> anonymous dynamic object, keys in sorted order
//   Record                          -> object under its class alias: the leading
//                                      Record::sealedMemberCount() keys as sealed members,
//                                      the rest as dynamic members
//   registered Q_GADGET value, registered QObject* (ClassAliasRegistry)
//                                   -> typed sealed object from its properties in order;
//                                      unregistered ones go as anonymous objects
//   AmfArrayCollection, AmfObjectProxy -> the externalizable Flex wrappers
//   AmfXml, AmfVector, AmfDictionary -> XML (or legacy XML document), vector, dictionary
//   anything else                   -> its text when QVariant converts it to QString, else null
// Equal values give equal bytes: map keys are sorted, nothing depends on addresses or
// hashing order. Records and QObjects met again in the same value (shared objects,
// cycles) are written as object references.
class Amf3Encoder {
public:
    // One value with fresh reference tables.
    static QByteArray encode(const QVariant& value);

    // Appends to out; the reference tables live until reset().
    explicit Amf3Encoder(QByteArray* out);
    ~Amf3Encoder();
    Amf3Encoder(const Amf3Encoder&) = delete;
    Amf3Encoder& operator=(const Amf3Encoder&) = delete;
    void writeValue(const QVariant& value);
    void reset();

    // Deeper values are written as null, so a runaway graph cannot exhaust the stack.
    static constexpr int kMaxDepth = 256;

private:
    void writeValue(const QVariant& value, int depth);
    // The output grows in steps; writes go straight into its bytes.
    void reserve(qsizetype count) {
        if (m_end - m_cursor < count)
            grow(count);
    }
    void grow(qsizetype count);
    void writeByte(char byte) {
        reserve(1);
        *m_cursor++ = byte;
    }
    void writeRaw(const char* bytes, qsizetype count);
    void writeU29(quint32 value);
    void writeInteger(qint64 value);
    void writeDouble(double value);
    void writeDoubleBits(double value);
    void writeStringData(const QString& text);
    // A record's text: a repeat is found by its data alone, without making a QString.
    void writeTextField(const Record::Slot& field);
    void writeAscii(const char16_t* units, qsizetype size);
    struct TextEntry;
    // A text not found by address; noteAddress: its data is held and may be noted.
    void writeNewText(const QString& text, bool noteAddress);
    // A text with data of its own: found by address, else by content.
    void writeTextData(const QChar* data, qsizetype size, const QString* text,
                       const Record::Slot* field);
    void writeUtf8Data(const QByteArray& utf8);
    void writeDate(const QDateTime& dateTime);
    void writeByteArray(const QByteArray& bytes);
    void writeXml(const QVariant& value);
    void writeList(const QVariantList& list, int depth);
    void writeSequence(const QVariant& value, int depth);
    void writeMixedArray(const QVariant& value, int depth);
    void writeMap(const QVariant& value, int depth);
    // heldOnce: only the field being written holds the record, so it is written in full
    // without a place in the reference table.
    void writeRecord(const Record& record, int depth, bool heldOnce = false);
    void writeField(const Record::Slot& field, int depth);
    void writeGadget(const QVariant& value, int depth);
    void writeQObject(const QObject* object, int depth);
    void writeExternal(const QString& alias, const QVariant& inner, int depth);
    void writeVector(const QVariant& value, int depth);
    void writeDictionary(const QVariant& value, int depth);
    // After an object marker: a traits reference or the traits inline; gives their index.
    int writeTraits(const QString& alias, bool dynamic, const QStringList& sealed,
                    bool externalizable = false);
    // True when the object was written as a reference; else it takes the next index.
    bool writeObjectReference(const void* identity);
    void takeObjectIndex() { ++m_objectCount; }

    struct Traits {
        QString alias;
        bool dynamic = false;
        bool externalizable = false;
        QStringList sealed;
        int index = 0;
    };

    // Identity of traits already written: the address and size of their alias and names,
    // whose data the traits table keeps alive, so nothing else can take those addresses.
    using Identity = std::pair<const void*, qsizetype>;
    struct TraitsIdentity {
        Identity alias, sealed;
        bool dynamic, externalizable;
        bool operator==(const TraitsIdentity&) const = default;
    };
    friend size_t qHash(const TraitsIdentity& key, size_t seed) {
        return qHashMulti(seed, key.alias, key.sealed, key.dynamic, key.externalizable);
    }

    QByteArray* m_out;
    char* m_cursor = nullptr;
    char* m_end = nullptr;
    // Texts written so far, by content: open addressing over a power-of-two array of
    // 16-byte entries, each naming text data that m_texts holds.
    struct TextEntry {
        const QChar* data = nullptr;
        quint32 key = 0; // the content's hash; in the recent texts, the size
        int index = 0;
    };
    static size_t addressHash(const void* data);
    // The entry for the text, or the free place it would take.
    TextEntry* findText(const QChar* data, qsizetype size, quint32 hash);
    // Doubles the table ahead of an insertion that would fill it past half.
    static void growTable(std::vector<TextEntry>& table, size_t count);
    std::vector<TextEntry> m_textTable;
    size_t m_textCount = 0;
    QList<QString> m_texts; // the string table, in index order
    // The texts met last, by the address of their data, which m_texts or m_keptStrings
    // holds: a repeat of a decoded string is found here without reading it.
    static constexpr size_t kRecentTexts = 16384;
    std::vector<TextEntry> m_recentTexts;
    TextEntry* recentSlot(const QChar* data) {
        return &m_recentTexts[addressHash(data) & (kRecentTexts - 1)];
    }
    void noteRecent(const QChar* data, qsizetype size, int index);
    QList<QString> m_keptStrings; // texts noted by address that m_texts does not hold
    QHash<const void*, int> m_objects;
    // Written records stay alive, so no later temporary can reuse an address in the table.
    QList<Record> m_keptRecords;
    // Traits by alias; the names are compared on lookup.
    QMultiHash<QString, Traits> m_traits;
    QHash<TraitsIdentity, int> m_traitsByIdentity;
    // Records of one shape share their traits; each shape noted is held, so it stays as it
    // is (a change copies a held shape) and its address cannot be reused.
    QHash<const void*, int> m_traitsByShape;
    void releaseShapes();
    int m_traitCount = 0;
    int m_objectCount = 0;
};
