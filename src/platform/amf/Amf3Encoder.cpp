/*
 * Turns a QVariant tree into AMF 3 bytes at the end of the caller's QByteArray. The public
 * writeValue opens a write cursor into that array, the private one picks a writer by type and
 * recurses through containers, and the array is trimmed to the cursor at the end. Strings, objects
 * and traits are numbered separately in the order they are written, because a reader rebuilds the
 * same numbers while decoding and a later reference carries only the number. Those tables last
 * across calls until reset(), and they key on addresses as well as contents, so they hold the
 * strings, records and shapes whose addresses they note.
 */
#include "platform/amf/Amf3Encoder.h"

#include <QDateTime>
#include <QMetaProperty>
#include <QObject>
#include <QSequentialIterable>
#include <QUrl>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/amf/Amf3Marker.h"
#include "platform/amf/AmfArrayCollection.h"
#include "platform/amf/AmfDictionary.h"
#include "platform/amf/AmfMixedArray.h"
#include "platform/amf/AmfObjectProxy.h"
#include "platform/amf/AmfUndefined.h"
#include "platform/amf/AmfVector.h"
#include "platform/amf/AmfXml.h"
#include "platform/amf/ClassAliasRegistry.h"

namespace {
// A U29 carries 7 + 7 + 7 + 8 = 29 bits in at most four bytes.
constexpr quint32 kU29Max = 0x1FFFFFFF;
// Lengths and counts travel in 28 bits beside their inline flag.
constexpr qsizetype kLengthMax = 0x0FFFFFFF;

const QString kArrayCollection = QStringLiteral("flex.messaging.io.ArrayCollection");
const QString kObjectProxy = QStringLiteral("flex.messaging.io.ObjectProxy");

// Stored, readable properties in declaration order; objectName is QObject's own.
QList<QMetaProperty> encodedProperties(const QMetaObject* meta, bool isQObject) {
    QList<QMetaProperty> properties;
    // Counting from 0 puts inherited properties first. Names and values are both taken from the
    // resulting list, so they stay in step.
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (!property.isReadable())
            continue;
        // Both tests apply to QObjects only; a gadget keeps a property called objectName and ones
        // marked as not stored.
        if (isQObject && (!property.isStored() || qstrcmp(property.name(), "objectName") == 0))
            continue;
        properties.append(property);
    }
    return properties;
}
} // namespace

QByteArray Amf3Encoder::encode(const QVariant& value) {
    QByteArray bytes;
    Amf3Encoder encoder(&bytes);
    encoder.writeValue(value);
    return bytes;
}

Amf3Encoder::Amf3Encoder(QByteArray* out)
    : m_out(out) {}

// The shapes are held by a manual retain, so they need an explicit release; the other tables free
// their contents themselves.
Amf3Encoder::~Amf3Encoder() {
    releaseShapes();
}

// Gives back the one hold that writeRecordBody took for each key. The map is emptied in the same
// step so that a second call, as from reset() and then the destructor, cannot release a shape
// twice.
void Amf3Encoder::releaseShapes() {
    for (auto it = m_traitsByShape.cbegin(); it != m_traitsByShape.cend(); ++it)
        Record::releaseShape(static_cast<Record::Shape*>(const_cast<void*>(it.key())));
    m_traitsByShape.clear();
}

// Makes room for at least count more bytes and rebuilds both pointers, since resizing may move the
// data. With no cursor yet, writing starts after what the array already holds. With 5000 bytes
// used of 5000 and one more wanted, the new size is the largest of 5001, 10000 and 9096, so 10000.
// A pointer into the output taken before a reserve() must not be used after it.
void Amf3Encoder::grow(qsizetype count) {
    const qsizetype used = m_cursor ? m_cursor - m_out->data() : m_out->size();
    m_out->resize(std::max({used + count, m_out->size() * 2, used + qsizetype(4096)}));
    m_cursor = m_out->data() + used;
    m_end = m_out->data() + m_out->size();
}

void Amf3Encoder::writeRaw(const char* bytes, qsizetype count) {
    reserve(count);
    std::memcpy(m_cursor, bytes, size_t(count));
    m_cursor += count;
}

// Forgets the numbering, so the next value starts a stream of its own; the bytes already in the
// output stay. Tables and counters have to be cleared together, or a reference would name an index
// the new reader has not counted.
void Amf3Encoder::reset() {
    releaseShapes();
    m_textTable.clear();
    m_textCount = 0;
    m_texts.clear();
    m_recentTexts.clear();
    m_keptStrings.clear();
    m_traitsByIdentity.clear();
    m_objectTable.clear();
    m_objectEntries = 0;
    // Must go along with releaseShapes(): a new shape could take a released one's address and
    // match a stale entry here.
    m_recentShapes = {};
    m_keptRecords.clear();
    m_traits.clear();
    m_traitCount = 0;
    m_objectCount = 0;
}

// Null cursors make the first write call grow(), which continues from the array's current size, so
// the caller may change the array between calls. During the call the array's size includes spare
// room past the cursor and says nothing about how much was written.
void Amf3Encoder::writeValue(const QVariant& value) {
    m_cursor = m_end = nullptr;
    writeValue(value, 0);
    if (m_cursor)
        m_out->resize(m_cursor - m_out->data());
    m_cursor = m_end = nullptr;
}

// Writes 7 bits a byte, highest first, with the top bit set while more follow; a fourth byte
// carries a full 8 bits, hence the shifts 22, 15 and 8. For example, 300 becomes 0x82 0x2C: 300 >>
// 7 is 2, and the low 7 bits are 44. Bits above the 29th are dropped, so callers limit their
// lengths first.
void Amf3Encoder::writeU29(quint32 value) {
    value &= kU29Max;
    reserve(4);
    char* out = m_cursor;
    if (value < 0x80) {
        *out++ = char(value);
    } else if (value < 0x4000) {
        *out++ = char(((value >> 7) & 0x7F) | 0x80);
        *out++ = char(value & 0x7F);
    } else if (value < 0x200000) {
        *out++ = char(((value >> 14) & 0x7F) | 0x80);
        *out++ = char(((value >> 7) & 0x7F) | 0x80);
        *out++ = char(value & 0x7F);
    } else {
        *out++ = char(((value >> 22) & 0x7F) | 0x80);
        *out++ = char(((value >> 15) & 0x7F) | 0x80);
        *out++ = char(((value >> 8) & 0x7F) | 0x80);
        *out++ = char(value & 0xFF);
    }
    m_cursor = out;
}

// Values outside the range go as doubles, which are exact only up to 2^53 in magnitude.
void Amf3Encoder::writeInteger(qint64 value) {
    if (value < Amf3Marker::kIntegerMin || value > Amf3Marker::kIntegerMax) {
        writeDouble(double(value));
        return;
    }
    writeByte(char(Amf3Marker::Integer));
    // Negative numbers travel as 29-bit two's complement: -1 masks to 0x1FFFFFFF and is written as
    // FF FF FF FF.
    writeU29(quint32(qint32(value)) & kU29Max);
}

void Amf3Encoder::writeDouble(double value) {
    writeByte(char(Amf3Marker::Double));
    writeDoubleBits(value);
}

void Amf3Encoder::writeDoubleBits(double value) {
    // NaNs can differ in sign and payload bits; folding them into one keeps the output the same
    // for each of them.
    if (std::isnan(value))
        value = std::numeric_limits<double>::quiet_NaN();
    quint64 bits;
    std::memcpy(&bits, &value, sizeof bits);
    reserve(8);
    qToBigEndian(bits, m_cursor);
    m_cursor += 8;
}

// The low bit 1 says that the data follows inline, with its size in the bits above: "abc" gives 07
// 61 62 63. Byte arrays and XML use this form too. The size must not exceed kLengthMax, which the
// callers see to, and string table entries are the caller's business.
void Amf3Encoder::writeUtf8Data(const QByteArray& utf8) {
    writeU29((quint32(utf8.size()) << 1) | 1);
    writeRaw(utf8.constData(), utf8.size());
}

size_t Amf3Encoder::addressHash(const void* data) {
    // Aligned addresses share their lowest bits, and the tables index by the low bits of the hash,
    // so these are shifted out and the rest is mixed downwards.
    quint64 h = quintptr(data) >> 3;
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDULL;
    h ^= h >> 33;
    return size_t(h);
}

// Makes room for one entry beyond count while keeping the table at most half full: with 64 places,
// the 32nd entry still fits and the 33rd doubles the table. The free places are what ends the
// probing loops. The size stays a power of two, as the mask needs.
void Amf3Encoder::growTable(std::vector<TextEntry>& table, size_t count) {
    if ((count + 1) * 2 <= table.size())
        return;
    std::vector<TextEntry> old(std::max<size_t>(64, table.size() * 2));
    old.swap(table);
    const size_t mask = table.size() - 1;
    for (const TextEntry& entry : old) {
        if (!entry.data)
            continue;
        // The key holds the low 32 bits of the hash, the same ones writeObjectReference probes
        // with, so entries land where a later lookup starts.
        size_t i = entry.key & mask;
        while (table[i].data)
            i = (i + 1) & mask;
        table[i] = entry;
    }
}

// Returns the slot of an equal text, or the free slot where it belongs, which the caller fills.
// The table grows before the search, so the returned pointer is good until the next call. With 256
// slots, it grows when 128 are taken.
Amf3Encoder::TextSlot* Amf3Encoder::findText(const QChar* data, qsizetype size, quint32 hash) {
    if ((m_textCount + 1) * 2 > m_textTable.size()) {
        std::vector<TextSlot> old(std::max<size_t>(256, m_textTable.size() * 2));
        old.swap(m_textTable);
        const size_t mask = m_textTable.size() - 1;
        for (const TextSlot& slot : old) {
            if (slot.index < 0)
                continue;
            size_t i = slot.hash & mask;
            while (m_textTable[i].index >= 0)
                i = (i + 1) & mask;
            m_textTable[i] = slot;
        }
    }
    const size_t mask = m_textTable.size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
        TextSlot& slot = m_textTable[i];
        if (slot.index < 0)
            return &slot;
        // The full hash is compared first, so the text itself is read only when a match is likely;
        // a shared slot position alone means nothing.
        if (slot.hash != hash)
            continue;
        const QString& text = m_texts.at(slot.index);
        if (text.size() == size && (text.constData() == data ||
                                    std::memcmp(text.constData(), data, size_t(size) * 2) == 0))
            return &slot;
    }
}

// Each address has a single place, and a newer text simply replaces the older one there. That
// costs only time, as the older text is still found by content. The caller must have made sure
// that m_texts or m_keptStrings holds the data.
void Amf3Encoder::noteRecent(const QChar* data, qsizetype size, int index) {
    if (m_recentTexts.empty())
        m_recentTexts.resize(kRecentTexts);
    *recentSlot(data) = {data, quint32(size), index};
}

void Amf3Encoder::writeTextField(const Record::Slot& field) {
    writeTextData(reinterpret_cast<const QChar*>(Record::slotTextData(field)),
                  Record::slotTextSize(field), nullptr, &field);
}

// Exactly one of text and field is given; it supplies the QString when the address is not among
// the recent ones.
void Amf3Encoder::writeTextData(const QChar* data, qsizetype size, const QString* text,
                                const Record::Slot* field) {
    if (!m_recentTexts.empty()) {
        const TextEntry* recent = recentSlot(data);
        // Address and size are enough without comparing characters: the noted data is held, so it
        // can be neither freed nor changed in place through another QString sharing it.
        if (recent->data == data && recent->key == quint32(size)) {
            // A reference has the low bit 0 and the string's index above it, so index 5 is written
            // as 0x0A.
            writeU29(quint32(recent->index) << 1);
            return;
        }
    }
    if (text)
        writeNewText(*text, true);
    else
        writeNewText(Record::slotText(*field), true);
}

// Needs units below 0x80 only, for which one byte each is already UTF-8, and a size within
// kLengthMax.
void Amf3Encoder::writeAscii(const char16_t* units, qsizetype size) {
    writeU29((quint32(size) << 1) | 1);
    reserve(size);
    char* out = m_cursor;
    for (qsizetype i = 0; i < size; ++i)
        out[i] = char(units[i]);
    m_cursor += size;
}

void Amf3Encoder::writeStringData(const QString& text) {
    // A zero length with the inline bit gives 0x01, and the empty string takes no index. The same
    // byte ends a list of named members, which is why the callers skip empty names.
    if (text.isEmpty()) {
        writeByte(0x01); // the empty string is never a reference
        return;
    }
    // Repeats of a decoded string share its data: found by address before hashing the text.
    // Literals have no data to hold, so their address is not noted.
    if (!text.data_ptr().isMutable() || text.size() > qsizetype(0x7FFFFFFF))
        writeNewText(text, false);
    else
        writeTextData(text.constData(), text.size(), &text, nullptr);
}

// A text not among the recent ones: a reference when its content was met, else inline.
void Amf3Encoder::writeNewText(const QString& text, bool noteAddress) {
    const qsizetype size = text.size();
    // The hash only decides the place in the table and never reaches the output.
    const quint32 hash = quint32(qHash(QStringView(text), 0));
    TextSlot* known = findText(text.constData(), size, hash);
    int index = known->index;
    if (index >= 0) {
        writeU29(quint32(index) << 1);
        if (!noteAddress)
            return;
        if (m_texts.at(index).constData() != text.constData())
            m_keptStrings.append(text); // keeps the noted address taken
    } else {
        const char16_t* units = reinterpret_cast<const char16_t*>(text.utf16());
        qsizetype ascii = 0;
        while (ascii < size && units[ascii] < 0x80)
            ++ascii;
        QByteArray utf8;
        if (ascii < size)
            utf8 = text.toUtf8();
        // The limit counts UTF-8 bytes, which can outnumber the UTF-16 units. A text over it is
        // written as the empty string and must stay out of the table, since a reader gives that no
        // index.
        if ((ascii < size ? utf8.size() : size) > kLengthMax) {
            writeByte(0x01);
            return;
        }
        // The position in m_texts is the string's number on the wire, so a text is appended
        // exactly when it is written inline.
        index = int(m_texts.size());
        m_texts.append(text);
        *known = {hash, index};
        ++m_textCount;
        if (ascii < size)
            writeUtf8Data(utf8);
        else
            writeAscii(units, size); // plain ASCII, the usual case, goes straight out
        if (!noteAddress)
            return;
    }
    noteRecent(text.constData(), size, index);
}

// On a miss the address is entered before the caller writes any members, so a cycle back to the
// object becomes a reference instead of endless recursion. Indices come from the counter shared
// with takeObjectIndex(): in a list holding the same record twice, the list is 0, the record 1,
// and its second appearance is the marker followed by 0x02.
bool Amf3Encoder::writeObjectReference(const void* identity) {
    growTable(m_objectTable, m_objectEntries);
    const quint32 hash = quint32(addressHash(identity));
    const size_t mask = m_objectTable.size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
        TextEntry& entry = m_objectTable[i];
        if (entry.data == identity) {
            writeU29(quint32(entry.index) << 1);
            return true;
        }
        if (!entry.data) {
            entry = {identity, hash, m_objectCount++};
            // Counts the table's places only. m_objectCount runs ahead of it, as lists, dates and
            // other objects take a number without being entered by address.
            ++m_objectEntries;
            return false;
        }
    }
}

void Amf3Encoder::writeDate(const QDateTime& dateTime) {
    // Checked before the marker, since a null takes no object index.
    if (!dateTime.isValid()) {
        writeByte(char(Amf3Marker::Null));
        return;
    }
    writeByte(char(Amf3Marker::Date));
    // Dates are written in full each time, yet a reader numbers them among the objects; skipping
    // this would shift the later references.
    takeObjectIndex();
    // The inline flag alone; a date has no length to put beside it.
    writeU29(1);
    writeDoubleBits(double(dateTime.toMSecsSinceEpoch()));
}

void Amf3Encoder::writeByteArray(const QByteArray& bytes) {
    // Decided before the marker is out, so an oversized array leaves a plain null and uses no
    // index.
    if (bytes.size() > kLengthMax) {
        writeByte(char(Amf3Marker::Null));
        return;
    }
    writeByte(char(Amf3Marker::ByteArray));
    takeObjectIndex();
    writeUtf8Data(bytes);
}

void Amf3Encoder::writeXml(const QVariant& value) {
    const AmfXml xml = value.value<AmfXml>();
    writeByte(char(xml.legacyDocument ? Amf3Marker::XmlDocument : Amf3Marker::Xml));
    takeObjectIndex();
    writeUtf8Data(xml.text.toUtf8().left(kLengthMax));
}

void Amf3Encoder::writeList(const QVariantList& list, int depth) {
    writeByte(char(Amf3Marker::Array));
    // Taken before the elements are written, because a reader numbers a container ahead of its
    // contents.
    takeObjectIndex();
    const qsizetype count = std::min(list.size(), kLengthMax);
    // A list of two items starts with 0x05 after the marker: 2 shifted by one, plus the inline
    // flag.
    writeU29((quint32(count) << 1) | 1);
    writeByte(0x01); // no named entries
    for (qsizetype i = 0; i < count; ++i)
        writeValue(list.at(i), depth + 1);
}

// Collects the items first, as their count has to be written ahead of them.
void Amf3Encoder::writeSequence(const QVariant& value, int depth) {
    QVariantList list;
    const QSequentialIterable iterable = value.value<QSequentialIterable>();
    for (const QVariant& item : iterable)
        list.append(item);
    writeList(list, depth);
}

// The order is fixed by the format: dense count, name and value pairs, the empty name, then the
// dense values. The count thus precedes the named part although its items come after it.
void Amf3Encoder::writeMixedArray(const QVariant& value, int depth) {
    const AmfMixedArray array = value.value<AmfMixedArray>();
    writeByte(char(Amf3Marker::Array));
    takeObjectIndex();
    const qsizetype count = std::min(array.dense.size(), kLengthMax);
    writeU29((quint32(count) << 1) | 1);
    for (const auto& entry : array.named) {
        if (entry.first.isEmpty())
            continue; // the empty name ends the named part
        writeStringData(entry.first);
        writeValue(entry.second, depth + 1);
    }
    writeByte(0x01);
    for (qsizetype i = 0; i < count; ++i)
        writeValue(array.dense.at(i), depth + 1);
}

// Writes a reference to traits met before, or the traits in full, and returns their index for
// writeRecordBody to remember. Tried in turn are the identity of the caller's data, then equal
// alias, flags and names. Both outcomes leave the output ready for the member values.
int Amf3Encoder::writeTraits(const QString& alias, bool dynamic, const QStringList& sealed,
                             bool externalizable) {
    // Records decoded from one traits share its alias and names: found by identity first.
    const TraitsIdentity identity{{alias.constData(), alias.size()},
                                  {sealed.constData(), sealed.size()},
                                  dynamic,
                                  externalizable};
    if (auto known = m_traitsByIdentity.constFind(identity); known != m_traitsByIdentity.cend()) {
        writeU29((quint32(known.value()) << 2) | 0x1);
        return known.value();
    }
    // Equal traits may arrive in other buffers. A match here does not note the caller's identity,
    // because the table holds different data from that which the identity names.
    const auto range = m_traits.equal_range(alias);
    for (auto it = range.first; it != range.second; ++it) {
        if (it->dynamic == dynamic && it->externalizable == externalizable &&
            it->sealed == sealed) {
            writeU29((quint32(it->index) << 2) | 0x1);
            return it->index;
        }
    }
    Traits traits{alias, dynamic, externalizable, sealed, m_traitCount++};
    // Kept in the table with the data the identity names, so that it stays valid (a list
    // always owns its data; a literal alias is looked up by its text).
    if (alias.isNull() || alias.data_ptr().isMutable())
        m_traitsByIdentity.insert(identity, traits.index);
    m_traits.insert(alias, traits);
    if (externalizable) {
        // Inline, externalizable traits: only the alias follows, with no member names.
        writeU29(0x7);
    } else {
        // Four flag bits sit beside this count, leaving 25 of the 29. Two sealed names in a class
        // that is not dynamic give (2 << 4) | 3 = 0x23; an anonymous dynamic object has 0x0B.
        const qsizetype count = std::min(sealed.size(), qsizetype(0x01FFFFFF));
        writeU29((quint32(count) << 4) | (dynamic ? 0x8 : 0x0) | 0x3);
    }
    writeStringData(alias);
    if (!externalizable)
        for (const QString& name : sealed)
            writeStringData(name);
    return traits.index;
}

// Writes the entries as dynamic members of an object without an alias. The first such object
// writes its traits inline and later ones refer to them.
void Amf3Encoder::writeMap(const QVariant& value, int depth) {
    writeByte(char(Amf3Marker::Object));
    takeObjectIndex();
    writeTraits(QString(), true, {});
    if (value.metaType().id() == QMetaType::QVariantHash) {
        const QVariantHash hash = value.toHash();
        QStringList keys = hash.keys();
        // QHash has no stable order. Sorting by QString's own comparison gives the order QMap
        // iterates in, so a map and a hash with the same entries come out alike.
        std::sort(keys.begin(), keys.end());
        for (const QString& key : keys) {
            if (key.isEmpty())
                continue;
            writeStringData(key);
            writeValue(hash.value(key), depth + 1);
        }
    } else {
        const QVariantMap map = value.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            if (it.key().isEmpty())
                continue;
            writeStringData(it.key());
            writeValue(it.value(), depth + 1);
        }
    }
    writeByte(0x01);
}

// The marker comes first because a reference and a full object both start with it. A record new to
// the table is kept before its body is written.
void Amf3Encoder::writeRecord(const Record& record, int depth) {
    writeByte(char(Amf3Marker::Object));
    if (writeObjectReference(record.identity()))
        return;
    m_keptRecords.append(record);
    writeRecordBody(record.d, depth);
}

// After the marker and the object's index: its traits and members.
void Amf3Encoder::writeRecordBody(const Record::Data* data, int depth) {
    Record::Shape* shape = data->shape;
    const QStringList& keys = shape->keys;
    const int sealedCount = Record::sealedMemberCountOf(data);
    const bool dynamic = Record::isDynamicOf(data);
    // A small cache in front of m_traitsByShape, one place per hash. A hit looks at the shape
    // alone, so records sharing a shape must also agree on the dynamic flag and the number of
    // sealed members.
    RecentShape& recent = m_recentShapes[(addressHash(shape) >> 7) & (kRecentShapes - 1)];
    if (recent.shape == shape) {
        writeU29((quint32(recent.index) << 2) | 0x1);
    } else if (auto known = m_traitsByShape.constFind(shape); known != m_traitsByShape.cend()) {
        writeU29((quint32(known.value()) << 2) | 0x1);
        recent = {shape, known.value()};
    } else {
        // Only the leading keys are named in the traits. With keys a, b, c and two sealed, the
        // traits name a and b, their two values follow bare, then come the name c, its value and
        // the closing 0x01.
        const int index = writeTraits(shape->className, dynamic,
                                      sealedCount == keys.size() ? keys : keys.mid(0, sealedCount));
        // One hold for each key inserted, given back in releaseShapes().
        Record::retainShape(shape);
        m_traitsByShape.insert(shape, index);
        recent = {shape, index};
    }
    for (int i = 0; i < sealedCount; ++i)
        writeField(data->slot(quint32(i)), depth + 1);
    if (!dynamic)
        return;
    for (int i = sealedCount; i < keys.size(); ++i) {
        // An empty name would be read as the end of the members, so this field is left out with
        // its value.
        if (keys.at(i).isEmpty())
            continue;
        writeStringData(keys.at(i));
        writeField(data->slot(quint32(i)), depth + 1);
    }
    writeByte(0x01);
}

// As writeValue would write the field's value, without making a QVariant of it.
void Amf3Encoder::writeField(const Record::Slot& field, int depth) {
    // Repeated here because most kinds are written directly, without passing through writeValue's
    // own check.
    if (depth > kMaxDepth) {
        writeByte(char(Amf3Marker::Null));
        return;
    }
    switch (field.kind) {
    case Record::Invalid:
        writeByte(char(Amf3Marker::Null));
        return;
    case Record::Bool:
        writeByte(char(field.value.number ? Amf3Marker::True : Amf3Marker::False));
        return;
    case Record::Int:
        writeInteger(field.value.number);
        return;
    case Record::Double:
        writeDouble(field.value.real);
        return;
    // Becomes an empty string rather than null, as a null QString does in writeValue.
    case Record::NullText:
        writeByte(char(Amf3Marker::String));
        writeStringData(QString());
        return;
    case Record::Text:
        writeByte(char(Amf3Marker::String));
        writeTextField(field);
        return;
    case Record::EmptyList:
        writeList(QVariantList(), depth);
        return;
    // Both kinds already store the milliseconds that go on the wire; whether the date was local is
    // not sent.
    case Record::UtcDate:
    case Record::LocalDate:
        writeByte(char(Amf3Marker::Date));
        takeObjectIndex();
        writeU29(1);
        writeDoubleBits(double(field.value.number));
        return;
    case Record::Owner:
    case Record::Back: {
        auto* data = static_cast<Record::Data*>(field.value.pointer);
        // Owned by this field alone, with no back-reference to it anywhere.
        if (field.kind == Record::Owner && data->owners.load(std::memory_order_relaxed) == 1 &&
            data->handles.load(std::memory_order_relaxed) == 1) {
            // Nothing else refers to it: it cannot come again, and needs no place in the table.
            writeByte(char(Amf3Marker::Object));
            // The number is still used up, since a reader counts this object like the others; only
            // the address entry and the keeping of the record are saved.
            takeObjectIndex();
            writeRecordBody(data, depth);
        } else {
            writeRecord(Record(data, field.kind == Record::Owner), depth);
        }
    }
        return;
    case Record::Boxed:
        // The box is no level of its own, so the depth stays the same.
        writeValue(*static_cast<const QVariant*>(field.value.pointer), depth);
        return;
    }
}

// A gadget is a plain value without identity, so it is written in full each time and only its
// traits and strings can become references.
void Amf3Encoder::writeGadget(const QVariant& value, int depth) {
    const QMetaObject* meta = value.metaType().metaObject();
    const QList<QMetaProperty> properties = encodedProperties(meta, false);
    const QString alias = ClassAliasRegistry::aliasOf(value);
    writeByte(char(Amf3Marker::Object));
    takeObjectIndex();
    QStringList names;
    for (const QMetaProperty& property : properties)
        names.append(QString::fromLatin1(property.name()));
    if (alias.isEmpty()) {
        // Unregistered: an anonymous object with the same members, by name.
        writeTraits(QString(), true, {});
        for (qsizetype i = 0; i < properties.size(); ++i) {
            writeStringData(names.at(i));
            writeValue(properties.at(i).readOnGadget(value.constData()), depth + 1);
        }
        writeByte(0x01);
        return;
    }
    // Sealed members carry no names beside their values; the loop below has to follow the order of
    // names exactly.
    writeTraits(alias, false, names);
    for (const QMetaProperty& property : properties)
        writeValue(property.readOnGadget(value.constData()), depth + 1);
}

void Amf3Encoder::writeQObject(const QObject* object, int depth) {
    if (!object) {
        writeByte(char(Amf3Marker::Null));
        return;
    }
    writeByte(char(Amf3Marker::Object));
    // Only the address identifies the object and nothing here keeps it alive, so it has to outlive
    // its entry, which lasts until reset().
    if (writeObjectReference(object))
        return;
    // The lookup uses the object's actual class, not the pointer type stored in the QVariant.
    const ClassAliasRegistry::Entry* entry =
        ClassAliasRegistry::findByMetaObject(object->metaObject());
    const QList<QMetaProperty> properties = encodedProperties(object->metaObject(), true);
    QStringList names;
    for (const QMetaProperty& property : properties)
        names.append(QString::fromLatin1(property.name()));
    if (!entry) {
        writeTraits(QString(), true, {});
        for (qsizetype i = 0; i < properties.size(); ++i) {
            writeStringData(names.at(i));
            writeValue(properties.at(i).read(object), depth + 1);
        }
        writeByte(0x01);
        return;
    }
    writeTraits(entry->alias, false, names);
    for (const QMetaProperty& property : properties)
        writeValue(property.read(object), depth + 1);
}

// The body of such an object is simply the wrapped value. The wrapper and its content are numbered
// separately: written first, an AmfArrayCollection is object 0 and the list inside it object 1.
void Amf3Encoder::writeExternal(const QString& alias, const QVariant& inner, int depth) {
    writeByte(char(Amf3Marker::Object));
    takeObjectIndex();
    writeTraits(alias, false, {}, true);
    writeValue(inner, depth + 1);
}

void Amf3Encoder::writeVector(const QVariant& value, int depth) {
    const AmfVector vector = value.value<AmfVector>();
    const qsizetype count = std::min(vector.items.size(), kLengthMax);
    switch (vector.kind) {
    case AmfVector::Kind::Int:
        writeByte(char(Amf3Marker::VectorInt));
        break;
    case AmfVector::Kind::UInt:
        writeByte(char(Amf3Marker::VectorUInt));
        break;
    case AmfVector::Kind::Double:
        writeByte(char(Amf3Marker::VectorDouble));
        break;
    case AmfVector::Kind::Object:
        writeByte(char(Amf3Marker::VectorObject));
        break;
    }
    takeObjectIndex();
    writeU29((quint32(count) << 1) | 1);
    writeByte(vector.fixed ? 0x01 : 0x00);
    // Only object vectors name their element type; it goes through the string table like other
    // strings.
    if (vector.kind == AmfVector::Kind::Object)
        writeStringData(vector.typeName);
    char buffer[4];
    for (qsizetype i = 0; i < count; ++i) {
        const QVariant& item = vector.items.at(i);
        // Numeric items are bare big-endian data, 4 bytes for the integers and 8 for a double,
        // with no marker of their own. An item that QVariant cannot convert is written as 0, which
        // keeps the number of items equal to the count. Object items are complete values with
        // markers.
        switch (vector.kind) {
        case AmfVector::Kind::Int:
            qToBigEndian(qint32(item.toInt()), buffer);
            writeRaw(buffer, 4);
            break;
        case AmfVector::Kind::UInt:
            qToBigEndian(quint32(item.toUInt()), buffer);
            writeRaw(buffer, 4);
            break;
        case AmfVector::Kind::Double:
            writeDoubleBits(item.toDouble());
            break;
        case AmfVector::Kind::Object:
            writeValue(item, depth + 1);
            break;
        }
    }
}

// Keys are full values like their partners, so they may be objects and take indices too. Pairs
// keep the order of entries, and a key's objects are numbered before those of its value.
void Amf3Encoder::writeDictionary(const QVariant& value, int depth) {
    const AmfDictionary dictionary = value.value<AmfDictionary>();
    const qsizetype count = std::min(dictionary.entries.size(), kLengthMax);
    writeByte(char(Amf3Marker::Dictionary));
    takeObjectIndex();
    writeU29((quint32(count) << 1) | 1);
    writeByte(dictionary.weakKeys ? 0x01 : 0x00);
    for (qsizetype i = 0; i < count; ++i) {
        writeValue(dictionary.entries.at(i).first, depth + 1);
        writeValue(dictionary.entries.at(i).second, depth + 1);
    }
}

// Chooses the writer for a value. Built-in types are told apart by their constant ids in the
// switch; the others are compared as QMetaType afterwards, from exact types to general traits.
void Amf3Encoder::writeValue(const QVariant& value, int depth) {
    // The outermost value has depth 0, so levels 0 to 256 are written and a value at 257 becomes
    // null. Containers pass depth + 1 for their contents.
    if (depth > kMaxDepth) {
        writeByte(char(Amf3Marker::Null));
        return;
    }
    const QMetaType type = value.metaType();
    switch (type.id()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
    case QMetaType::Void:
        writeByte(char(Amf3Marker::Null));
        return;
    case QMetaType::Bool:
        writeByte(char(value.toBool() ? Amf3Marker::True : Amf3Marker::False));
        return;
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Long:
    case QMetaType::LongLong:
        writeInteger(value.toLongLong());
        return;
    // Kept apart from the signed types because a quint64 above 2^63 - 1 does not fit qint64; such
    // a value goes straight to a double.
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::ULongLong: {
        const qulonglong number = value.toULongLong();
        if (number <= qulonglong(Amf3Marker::kIntegerMax))
            writeInteger(qint64(number));
        else
            writeDouble(double(number));
        return;
    }
    case QMetaType::Double:
    case QMetaType::Float:
        writeDouble(value.toDouble());
        return;
    case QMetaType::QString:
        writeByte(char(Amf3Marker::String));
        writeStringData(value.toString());
        return;
    case QMetaType::QChar:
    case QMetaType::QUrl:
        writeByte(char(Amf3Marker::String));
        writeStringData(value.toString());
        return;
    case QMetaType::QDateTime:
        writeDate(value.toDateTime());
        return;
    case QMetaType::QByteArray:
        writeByteArray(value.toByteArray());
        return;
    case QMetaType::QVariantList:
        writeList(value.toList(), depth);
        return;
    case QMetaType::QStringList: {
        QVariantList list;
        for (const QString& text : value.toStringList())
            list.append(text);
        writeList(list, depth);
        return;
    }
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash:
        writeMap(value, depth);
        return;
    default:
        break;
    }
    if (type == QMetaType::fromType<Record>()) {
        writeRecord(value.value<Record>(), depth);
    } else if (type == QMetaType::fromType<AmfUndefined>()) {
        writeByte(char(Amf3Marker::Undefined));
    } else if (type == QMetaType::fromType<AmfArrayCollection>()) {
        writeExternal(kArrayCollection, value.value<AmfArrayCollection>().items, depth);
    } else if (type == QMetaType::fromType<AmfObjectProxy>()) {
        writeExternal(kObjectProxy, value.value<AmfObjectProxy>().object, depth);
    } else if (type == QMetaType::fromType<AmfMixedArray>()) {
        writeMixedArray(value, depth);
    } else if (type == QMetaType::fromType<AmfXml>()) {
        writeXml(value);
    } else if (type == QMetaType::fromType<AmfVector>()) {
        writeVector(value, depth);
    } else if (type == QMetaType::fromType<AmfDictionary>()) {
        writeDictionary(value, depth);
    } else if (type.flags() & QMetaType::PointerToQObject) {
        // The QVariant stores the pointer itself, so constData() is the address of that pointer
        // and has to be dereferenced once.
        writeQObject(*static_cast<QObject* const*>(value.constData()), depth);
    } else if (type.flags() & QMetaType::IsGadget) {
        writeGadget(value, depth);
    } else if (type.flags() & QMetaType::IsEnumeration) {
        writeInteger(value.toLongLong());
    } else if (value.canView<QSequentialIterable>()) {
        // The general conversions come last: a container is tried as a sequence before a text, and
        // what is neither ends up as null, so the item still fills its place in the parent.
        writeSequence(value, depth);
    } else if (value.canConvert<QString>()) {
        writeByte(char(Amf3Marker::String));
        writeStringData(value.toString());
    } else {
        writeByte(char(Amf3Marker::Null));
    }
}
