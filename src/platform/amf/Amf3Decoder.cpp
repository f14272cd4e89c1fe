/*
 * Decodes AMF 3 bytes into QVariants: scalars, lists, Records, and instances of C++ classes
 * registered under a class alias. A value with a marker passes through enterValue, which bounds
 * depth and count, and is then read by that marker. Strings, traits and objects are numbered as
 * they appear, in tables that last over several readValue calls until reset. A container's slot is
 * taken before its items are read and marked complete afterwards, which decides what a reference
 * from inside gets. At the end settleObjects gives the created QObjects parents or deletes them,
 * and after a failure readValue refuses to go on.
 */
#include "platform/amf/Amf3Decoder.h"

#include <QDateTime>
#include <QMetaProperty>
#include <QObject>
#include <QSequentialIterable>
#include <QSet>
#include <QtEndian>
#include <cmath>
#include <cstring>
#include <iterator>

#include "platform/amf/Amf3Marker.h"
#include "platform/amf/AmfDictionary.h"
#include "platform/amf/AmfMixedArray.h"
#include "platform/amf/AmfVector.h"
#include "platform/amf/AmfXml.h"
#include "platform/amf/ClassAliasRegistry.h"
#include "platform/amf/PropertyWriterProbe.h"
#include "platform/amf/QtLayoutChecks.h"

namespace {
// Beyond this the wire's dates are no dates (the range of ECMAScript dates).
constexpr double kMaxDateMs = 8.64e15;

// readExternal replaces the first two wrappers by the value inside them, and puts the package name
// before the class name of a short message form.
const QString kArrayCollection = QStringLiteral("flex.messaging.io.ArrayCollection");
const QString kObjectProxy = QStringLiteral("flex.messaging.io.ObjectProxy");
const QString kMessagesPackage = QStringLiteral("flex.messaging.messages.");

// Sixteen bytes give 36 characters in upper case, grouped 8-4-4-4-12. Another length gives an
// empty text, which readUuid takes as no id and leaves the field as it was.
QString uuidText(const QByteArray& bytes) {
    if (bytes.size() != 16)
        return {};
    const QByteArray hex = bytes.toHex().toUpper();
    return QString::fromLatin1(hex.mid(0, 8) + '-' + hex.mid(8, 4) + '-' + hex.mid(12, 4) + '-' +
                               hex.mid(16, 4) + '-' + hex.mid(20, 12));
}

// The object counts as its own ancestor, so a caller about to set a parent also rules out an
// object that holds itself.
bool isAncestorOrSelf(const QObject* candidate, const QObject* object) {
    for (const QObject* o = object; o; o = o->parent())
        if (o == candidate)
            return true;
    return false;
}

// The index of the writable property of that name, or -1.
int writableProperty(const QMetaObject* meta, const QString& name) {
    const int index = meta->indexOfProperty(name.toLatin1().constData());
    return index >= 0 && meta->property(index).isWritable() ? index : -1;
}

// Days since 1970-01-01 as a civil year, month and day (proleptic Gregorian).
void civilDay(qint64 days, int* year, int* month, int* day) {
    // Moves day 0 to 1 March of year 0, so that the leap day falls at the end of a counted year
    // and the month lengths follow one formula. The day 1970-01-01 becomes 719468: era 4, day
    // 135080 of the era, year 369, day 306 of that year, shifted month 10, which comes out as 1
    // January 1970.
    days += 719468;
    // C++ division rounds towards zero, so a negative day is lowered first to get the era below
    // it. A shifted day of -1 gives -146097 / 146097 = -1, and day 146096 of that era.
    const qint64 era = (days >= 0 ? days : days - 146096) / 146097;
    const qint64 dayOfEra = days - era * 146097;
    const qint64 yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const qint64 dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const qint64 shiftedMonth = (5 * dayOfYear + 2) / 153;
    *day = int(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    *month = int(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    *year = int(yearOfEra + era * 400 + (*month <= 2 ? 1 : 0));
}

// A date as the text Qt converts it to (ISO 8601 with milliseconds). A wire date is UTC: its
// text is written out directly, without Qt's locale-aware formatter, which would be most of
// the decode of rows that send dates to text members.
QString dateText(const QDateTime& date) {
    if (!date.isValid() || date.timeSpec() != Qt::UTC)
        return date.toString(Qt::ISODateWithMs);
    const qint64 ms = date.toMSecsSinceEpoch();
    constexpr qint64 kDayMs = 86400000;
    // Rounds down for times before 1970: -1 ms gives day -1 and 86399999 ms into it, the text
    // 1969-12-31T23:59:59.999Z.
    const qint64 days = (ms >= 0 ? ms : ms - (kDayMs - 1)) / kDayMs;
    const qint64 ofDay = ms - days * kDayMs;
    int year = 0, month = 0, day = 0;
    civilDay(days, &year, &month, &day);
    // The buffer has room for four year digits and no sign, so other years are left to Qt.
    if (year < 1 || year > 9999)
        return date.toString(Qt::ISODateWithMs);
    char16_t text[24];
    // Fills from the last digit backwards, which gives the leading zeros: 7 in three places
    // becomes 007.
    auto digits = [&text](int at, qint64 value, int count) {
        for (int i = count - 1; i >= 0; --i, value /= 10)
            text[at + i] = char16_t(u'0' + value % 10);
    };
    digits(0, year, 4);
    text[4] = u'-';
    digits(5, month, 2);
    text[7] = u'-';
    digits(8, day, 2);
    text[10] = u'T';
    digits(11, ofDay / 3600000, 2);
    text[13] = u':';
    digits(14, ofDay / 60000 % 60, 2);
    text[16] = u':';
    digits(17, ofDay / 1000 % 60, 2);
    text[19] = u'.';
    digits(20, ofDay % 1000, 3);
    text[23] = u'Z';
    return QString(reinterpret_cast<const QChar*>(text), 24);
}

// The value converted to what the property holds; false when it cannot be.
bool convertForProperty(const QMetaProperty& property, const QVariant& value, QVariant* out) {
    // The order of the cases matters: a value of the exact type passes as it is, and dates and
    // nulls are caught before the general conversion at the end. The output is written only on
    // success.
    const QMetaType target = property.metaType();
    if (target.id() == QMetaType::QVariant || value.metaType() == target) {
        *out = value;
        return true;
    }
    if (value.metaType().id() == QMetaType::QDateTime && target.id() == QMetaType::QString) {
        *out = dateText(*static_cast<const QDateTime*>(value.constData()));
        return true;
    }
    // Null resets the property to its type's default value, such as 0 for an int, and does not
    // count as a failed conversion.
    if (!value.isValid()) {
        *out = QVariant(target);
        return true;
    }
    if (target.flags() & QMetaType::PointerToQObject) {
        if (!(value.metaType().flags() & QMetaType::PointerToQObject))
            return false;
        QObject* object = *static_cast<QObject* const*>(value.constData());
        // A null pointer fits any pointer property; an object has to be of the property's class or
        // derived from it, when the type knows its class. The new variant takes the property's own
        // pointer type, since the value may carry another one.
        if (object && target.metaObject() && !object->metaObject()->inherits(target.metaObject()))
            return false;
        *out = QVariant(target, &object);
        return true;
    }
    // A typed list property, such as a QList of ints, is filled item by item through Qt's
    // container interface. QStringList is left to the ordinary conversion below, as are containers
    // that cannot take a new value.
    if (value.metaType().id() == QMetaType::QVariantList && target.id() != QMetaType::QStringList) {
        QVariant container(target);
        if (container.canView<QSequentialIterable>()) {
            QSequentialIterable items = container.view<QSequentialIterable>();
            if (items.metaContainer().canAddValue()) {
                for (const QVariant& item : value.toList())
                    items.addValue(item);
                *out = container;
                return true;
            }
        }
    }
    // Converts a copy, because a failed convert would change the value it works on.
    QVariant converted = value;
    if (!converted.convert(target))
        return false;
    *out = converted;
    return true;
}
} // namespace

// Permits the direct write only when the layout check holds. propertyWriterHolds calls writerOf
// instead, so its own lookup does not depend on the result of that check.
Amf3Decoder::Member Amf3Decoder::memberOf(const QMetaObject* meta, const QString& name) {
    Member member = writerOf(meta, name);
    member.direct = member.direct && QtLayoutChecks::propertyWriter();
    return member;
}

Amf3Decoder::Member Amf3Decoder::writerOf(const QMetaObject* meta, const QString& name) {
    Member member;
    const int index = writableProperty(meta, name);
    if (index < 0)
        return member;
    member.property = meta->property(index);
    member.type = member.property.metaType();
    member.takesAnyValue = member.type.id() == QMetaType::QVariant;
    // The accessor belongs to the class that declares the property and counts only that class's
    // own properties. With three inherited properties, the first one of a derived class has index
    // 3 in the meta-object but relative index 0.
    const QMetaObject* owner = member.property.enclosingMetaObject();
    member.write = owner ? owner->d.static_metacall : nullptr;
    member.relativeIndex = member.property.relativePropertyIndex();
    member.direct = member.write != nullptr;
    member.valid = true;
    return member;
}

// Writes straight through the class's generated accessors, as QMetaProperty::writeOnGadget
// would after its checks and copy; the accessor only reads the value.
void Amf3Decoder::writeRawOnGadget(const Member& member, void* gadget, void* value) {
    int status = -1;
    int flags = 0;
    QVariant unused;
    // The entries follow the argument array that Qt passes for a property write. No type is
    // checked here: value has to point to an object of exactly the property's type.
    void* argv[] = {value, &unused, &status, &flags};
    // For a gadget the accessor takes this pointer as the address of the gadget, though the
    // parameter is declared as a QObject.
    member.write(reinterpret_cast<QObject*>(gadget), QMetaObject::WriteProperty,
                 member.relativeIndex, argv);
}

// Tests the direct write against Qt's own on a probe class: each value is written both ways, and
// the two results must equal each other and the value written. The relative index must also match
// the one computed from the property offset. A single difference gives false.
bool Amf3Decoder::propertyWriterHolds() {
    const QMetaObject* meta = &PropertyWriterProbe::staticMetaObject;
    const QDateTime date = QDateTime::fromMSecsSinceEpoch(1767261600000LL, Qt::UTC);
    const QVariant values[] = {
        QString::fromLatin1("probe text"),
        QVariant(-123456),
        QVariant(2.75),
        QVariant(true),
        QVariant(date),
        QVariant(QStringLiteral("any value")),
        QVariant(QVariantList{1, QStringLiteral("two")}),
        QString::fromLatin1("set through the setter"),
    };
    const char* names[] = {"text", "whole", "real", "flag", "date", "any", "list", "viaSetter"};
    PropertyWriterProbe direct, reference;
    for (size_t i = 0; i < std::size(names); ++i) {
        const Member member = writerOf(meta, QString::fromLatin1(names[i]));
        if (!member.valid || !member.write ||
            member.relativeIndex != meta->indexOfProperty(names[i]) - meta->propertyOffset())
            return false;
        Member forced = member;
        forced.direct = true;
        writeOnGadget(forced, &direct, values[i]);
        member.property.writeOnGadget(&reference, values[i]);
        if (member.property.readOnGadget(&direct) != member.property.readOnGadget(&reference) ||
            member.property.readOnGadget(&direct) != values[i])
            return false;
    }
    return true;
}

// A value of the property's own type, or any value to a QVariant property.
void Amf3Decoder::writeOnGadget(const Member& member, void* gadget, const QVariant& value) {
    if (!member.direct) {
        member.property.writeOnGadget(gadget, value);
        return;
    }
    // A QVariant property needs the address of the variant itself, any other type the address of
    // the data inside it. The caller must have matched the types before.
    writeRawOnGadget(member, gadget,
                     member.takesAnyValue ? static_cast<void*>(const_cast<QVariant*>(&value))
                                          : const_cast<void*>(value.constData()));
}

// Expects exactly one value in the bytes; data left over makes the whole call fail. Either output
// pointer may be null. On failure the output is set to an invalid QVariant, on success the error
// text is cleared.
bool Amf3Decoder::decode(const QByteArray& bytes, QVariant* out, QString* error) {
    Amf3Decoder decoder(bytes);
    QVariant value;
    bool ok = decoder.readValue(&value);
    if (ok && !decoder.atEnd()) {
        ok = decoder.fail(
            QStringLiteral("%1 unexpected bytes after the value").arg(decoder.remaining()));
        releaseUnreached({value}, nullptr); // the value read is not handed out
    }
    if (!ok) {
        if (error)
            *error = decoder.errorString();
        if (out)
            *out = QVariant();
        return false;
    }
    if (out)
        *out = value;
    if (error)
        error->clear();
    return true;
}

// Only a pointer to the bytes is kept, so the array must stay alive and unchanged while the
// decoder is used. The start position is clamped into the data.
Amf3Decoder::Amf3Decoder(const QByteArray& bytes, qsizetype position)
    : m_data(bytes.constData())
    , m_size(bytes.size())
    , m_pos(qBound(qsizetype(0), position, bytes.size())) {}

Amf3Decoder::~Amf3Decoder() = default;

// Begins a new numbering for references. The position and an earlier failure stay, so this call
// does not make a failed decoder usable again.
void Amf3Decoder::reset() {
    m_strings.clear();
    m_traits.clear();
    m_objects.clear();
    m_complete.clear();
    m_weights.clear();
}

bool Amf3Decoder::fail(const QString& message) {
    // Later failures do not replace the first message, whose position is the nearest to the cause.
    if (!m_failed) {
        m_failed = true;
        m_error = QStringLiteral("Malformed AMF 3 data at byte %1: %2").arg(m_pos).arg(message);
    }
    return false;
}

bool Amf3Decoder::readValue(QVariant* out) {
    if (m_failed)
        return false;
    // The sizes on entry separate what this call adds from the entries of earlier calls. The value
    // count starts again at zero, so the limit applies to each call by itself.
    const qsizetype objectsBefore = m_objects.size();
    const qsizetype createdBefore = m_createdObjects.size();
    m_expanded = 0;
    if (readValue(out, 0)) {
        if (m_createdObjects.size() > createdBefore)
            settleObjects(objectsBefore, createdBefore, out);
        return true;
    }
    // Nothing of a failed value reaches the caller.
    settleObjects(objectsBefore, createdBefore, nullptr);
    *out = QVariant();
    return false;
}

// Records free themselves (a member that refers back to an object still being read holds a
// back-reference), but the QObjects created for registered classes belong to whoever
// receives them. Those nobody receives are deleted; the received ones are parented to the
// first received object (in creation order) whose property holds them, so that deleting the
// outer object deletes the nested ones and no parent cycle forms.
void Amf3Decoder::settleObjects(qsizetype objectsBefore, qsizetype createdBefore,
                                const QVariant* result) {
    QList<const QObject*> keptObjects;
    if (result && m_createdObjects.size() > createdBefore)
        Record::reachableFrom(*result, &keptObjects);
    QList<QObject*> created;
    for (qsizetype i = createdBefore; i < m_createdObjects.size(); ++i)
        if (QObject* object = m_createdObjects.at(i))
            created.append(object);
    // With two objects that hold each other, the first takes the second as its child; when the
    // second is visited, the first is already its ancestor and is skipped. An object that has a
    // parent keeps it, so the first holder wins.
    for (QObject* object : created) {
        if (!keptObjects.contains(object))
            continue;
        const QMetaObject* meta = object->metaObject();
        for (int p = 0; p < meta->propertyCount(); ++p) {
            const QVariant value = meta->property(p).read(object);
            if (!(value.metaType().flags() & QMetaType::PointerToQObject))
                continue;
            QObject* child = *static_cast<QObject* const*>(value.constData());
            if (child && !child->parent() && created.contains(child) &&
                !isAncestorOrSelf(child, object))
                child->setParent(object);
        }
    }
    for (QObject* object : created)
        if (!keptObjects.contains(object))
            delete object; // never a parent: only received objects take children
    m_createdObjects.resize(createdBefore);
    // After a failure the object table goes back to its former length, since its new entries may
    // point to QObjects deleted above.
    if (!result) {
        m_objects.resize(objectsBefore);
        m_complete.resize(size_t(objectsBefore));
        m_weights.resize(size_t(objectsBefore));
    }
}

// Works on values whose reads are over, so their QObjects may already have parents. The first
// argument is all that was read, the second what the caller gets, or null when nothing is handed
// out.
void Amf3Decoder::releaseUnreached(const QVariantList& produced, const QVariant* result) {
    QList<const QObject*> keptObjects;
    if (result)
        Record::reachableFrom(*result, &keptObjects);
    const QSet<const QObject*> kept(keptObjects.cbegin(), keptObjects.cend());
    // One walk over all that was produced: values that share parts are walked once.
    QList<const QObject*> found;
    Record::reachableFrom(QVariant(produced), &found);
    QList<QPointer<QObject>> objects;
    for (const QObject* object : found)
        if (!kept.contains(object))
            objects.append(const_cast<QObject*>(object));
    // Deleting an object also deletes its children, which may come later in this list; QPointer
    // turns those entries to null. An object that still has a parent is left to that parent.
    for (const QPointer<QObject>& object : objects) {
        if (!object || object->parent())
            continue;
        // Received objects below an unreceived one become the caller's own roots.
        for (const QObject* kept : keptObjects)
            if (kept != object && isAncestorOrSelf(object, kept))
                const_cast<QObject*>(kept)->setParent(nullptr);
        delete object.data();
    }
}

Q_ALWAYS_INLINE bool Amf3Decoder::readByte(quint8* out) {
    if (m_pos >= m_size)
        return fail(QStringLiteral("the data ends too early"));
    *out = quint8(m_data[m_pos++]);
    return true;
}

Q_ALWAYS_INLINE bool Amf3Decoder::readU29(quint32* out) {
    if (m_pos < m_size && !(m_data[m_pos] & 0x80)) { // one byte, the usual case
        *out = quint8(m_data[m_pos++]);
        return true;
    }
    // Seven bits come from each of the first three bytes and eight from the fourth, 29 in all; a
    // high bit in the first three says that another byte follows. The bytes 81 00 give (1 << 7) |
    // 0 = 128.
    quint32 value = 0;
    for (int i = 0; i < 4; ++i) {
        quint8 byte = 0;
        if (!readByte(&byte))
            return false;
        if (i == 3) {
            value = (value << 8) | byte;
            break;
        }
        value = (value << 7) | (byte & 0x7F);
        if (!(byte & 0x80))
            break;
    }
    *out = value;
    return true;
}

Q_ALWAYS_INLINE bool Amf3Decoder::readDoubleBits(double* out) {
    if (remaining() < 8)
        return fail(QStringLiteral("the data ends inside a number"));
    const quint64 bits = qFromBigEndian<quint64>(m_data + m_pos);
    m_pos += 8;
    // Copies the bit pattern, where a cast would convert the integer's value.
    std::memcpy(out, &bits, sizeof bits);
    return true;
}

bool Amf3Decoder::readStringData(QString* out) {
    const QString* text = nullptr;
    // A null pointer stands for the empty string here and becomes a null QString.
    if (!readSharedString(&text))
        return false;
    *out = text ? *text : QString();
    return true;
}

// The lowest bit of the header tells an inline string from a reference: 07 is an inline text of 3
// bytes, 06 the string with number 3. The pointer leads into m_strings and has to be used before
// another string is read, since adding one may move the table.
Q_ALWAYS_INLINE bool Amf3Decoder::readSharedString(const QString** out) {
    quint32 header = 0;
    if (!readU29(&header))
        return false;
    const quint32 value = header >> 1;
    if (!(header & 1)) {
        if (value >= quint32(m_strings.size()))
            return fail(
                QStringLiteral("string reference %1 of %2").arg(value).arg(m_strings.size()));
        *out = &m_strings.at(value);
        return true;
    }
    if (value > quint64(remaining()))
        return fail(
            QStringLiteral("a string of %1 bytes with %2 left").arg(value).arg(remaining()));
    // The empty string takes no number. If it entered the table, every later reference would be
    // off by one.
    if (value == 0) {
        *out = nullptr;
        return true;
    }
    QString text = QString::fromUtf8(m_data + m_pos, qsizetype(value));
    if (text.capacity() != text.size())
        text.squeeze(); // records keep a text inline when it fills its block
    m_strings.append(std::move(text));
    m_pos += value;
    *out = &m_strings.constLast();
    return true;
}

// Copies the bytes, so the result does not depend on the input array. The last argument only names
// the item in the error message.
bool Amf3Decoder::readInlineBytes(quint32 header, QByteArray* out, const char* what) {
    const quint32 length = header >> 1;
    if (length > quint64(remaining()))
        return fail(QStringLiteral("%1 of %2 bytes with %3 left")
                        .arg(QLatin1String(what))
                        .arg(length)
                        .arg(remaining()));
    *out = QByteArray(m_data + m_pos, qsizetype(length));
    m_pos += length;
    return true;
}

// Gives the object the next reference number. For a value that holds others, the call has to come
// before those are read, or the numbers would not match the ones in the data.
int Amf3Decoder::addObject(const QVariant& value, bool complete) {
    m_objects.append(value);
    m_complete.push_back(complete ? kComplete : kIncomplete);
    // Until complete, the weight holds the count the value started at.
    m_weights.push_back(complete ? 1 : m_expanded);
    return int(m_objects.size() - 1);
}

void Amf3Decoder::completeObject(int index, const QVariant& value) {
    m_objects[index] = value;
    m_complete[size_t(index)] = kComplete;
    // The count now, less the count at the start, plus one for the object itself. A top-level list
    // of two integers starts at 1 and ends at 3, so it weighs 3.
    m_weights[size_t(index)] = m_expanded - m_weights[size_t(index)] + 1;
}

// An entry is in one of three states. A complete one is handed out, a record still being read
// gives a back-reference, and an array or value object still being read fails, as a copy of it
// would have to contain itself.
bool Amf3Decoder::readObjectReference(quint32 header, QVariant* out) {
    const quint32 index = header >> 1;
    if (index >= quint32(m_objects.size()))
        return fail(QStringLiteral("object reference %1 of %2").arg(index).arg(m_objects.size()));
    if (m_complete[index] == kIncomplete)
        return fail(QStringLiteral("a value refers to an array or value object that holds it, "
                                   "which cannot be represented"));
    if (m_complete[index] == kBeingRead) // a record that holds this value: it must not own it
        *out = QVariant::fromValue(m_objects.at(index).value<Record>().backReference());
    else
        *out = m_objects.at(index);
    // Lists and other values are copies: a referenced one counts with everything it
    // holds, so that doubling references cannot build a value too large to walk.
    const bool shared =
        Record::isRecord(*out) || (out->metaType().flags() & QMetaType::PointerToQObject);
    // enterValue has already counted the reference itself. A record or QObject adds one more, a
    // list its full weight, so a reference to a list of weight 3 costs 4 in all.
    m_expanded += shared ? 1 : m_weights[index];
    if (m_expanded > m_maxValues)
        return fail(
            QStringLiteral("the data repeats its values more than %1 times over").arg(m_maxValues));
    return true;
}

// Sorts out the start of a value that can be a reference. Resolved means that the output already
// holds the referenced value and nothing more may be read; Inline leaves the rest of the header,
// and the contents that follow, to the caller.
Amf3Decoder::Header Amf3Decoder::readHeader(QVariant* out, quint32* header) {
    if (!readU29(header))
        return Header::Failed;
    if (*header & 1)
        return Header::Inline;
    return readObjectReference(*header, out) ? Header::Resolved : Header::Failed;
}

// Has to run once for each value that has a marker, before the marker is consumed, so that the
// scalar path and the general one count alike. The outermost value has depth 0.
Q_ALWAYS_INLINE bool Amf3Decoder::enterValue(int depth) {
    if (depth > kMaxDepth)
        return fail(QStringLiteral("values nested deeper than %1 levels").arg(kMaxDepth));
    if (++m_expanded > m_maxValues)
        return fail(QStringLiteral("more than %1 values").arg(m_maxValues));
    return true;
}

// Scalars take no number in the object table and hold no other values, so they can be read without
// recursion and without a QVariant.
Q_ALWAYS_INLINE bool Amf3Decoder::isScalar(quint8 marker) {
    switch (marker) {
    case Amf3Marker::Undefined:
    case Amf3Marker::Null:
    case Amf3Marker::False:
    case Amf3Marker::True:
    case Amf3Marker::Integer:
    case Amf3Marker::Double:
    case Amf3Marker::String:
        return true;
    default:
        return false;
    }
}

Q_ALWAYS_INLINE bool Amf3Decoder::readScalar(quint8 marker, Scalar* out) {
    out->marker = marker;
    switch (marker) {
    case Amf3Marker::Integer: {
        // Bit 28 is the sign: 0x1FFFFFFF becomes 0xFFFFFFFF, which is -1, while 0x0FFFFFFF stays
        // 268435455.
        quint32 value = 0;
        if (!readU29(&value))
            return false;
        // Sign-extend the 29 bits.
        out->integer = (value & 0x10000000) ? int(value | 0xE0000000) : int(value);
        return true;
    }
    case Amf3Marker::Double:
        return readDoubleBits(&out->real);
    case Amf3Marker::String:
        return readSharedString(&out->text);
    default: // undefined, null, false, true: the marker says it all
        return true;
    }
}

// Copies the text out of the string table, so the variant stays valid when the table grows.
Q_ALWAYS_INLINE QVariant Amf3Decoder::Scalar::toVariant() const {
    switch (marker) {
    case Amf3Marker::False:
    case Amf3Marker::True:
        return QVariant(marker == Amf3Marker::True);
    case Amf3Marker::Integer:
        return QVariant(integer);
    case Amf3Marker::Double:
        return QVariant(real);
    case Amf3Marker::String:
        return QVariant(text ? *text : QString());
    default:
        return QVariant();
    }
}

// Gives a record field the same value as toVariant, mostly without building a QVariant on the way.
Q_ALWAYS_INLINE Record::Slot Amf3Decoder::Scalar::toSlot() const {
    switch (marker) {
    case Amf3Marker::False:
    case Amf3Marker::True:
        return Record::scalarSlot(Record::Bool, marker == Amf3Marker::True);
    case Amf3Marker::Integer:
        return Record::scalarSlot(Record::Int, integer);
    case Amf3Marker::Double:
        return Record::realSlot(real);
    case Amf3Marker::String: {
        if (!text)
            return Record::scalarSlot(Record::NullText, 0);
        // A text for which textSlot answers Boxed takes the general conversion from a QVariant
        // instead.
        const Record::Slot slot = Record::textSlot(*text);
        return slot.kind == Record::Boxed ? Record::toSlot(QVariant(*text)) : slot;
    }
    default:
        return Record::scalarSlot(Record::Invalid, 0);
    }
}

// Reads a scalar at once and sends any other marker to its own reader. Readers of values that can
// hold others get the depth, and read their contents one level deeper.
bool Amf3Decoder::readValue(QVariant* out, int depth) {
    if (!enterValue(depth))
        return false;
    quint8 marker = 0;
    if (!readByte(&marker))
        return false;
    if (isScalar(marker)) {
        Scalar scalar;
        if (!readScalar(marker, &scalar))
            return false;
        *out = scalar.toVariant();
        return true;
    }
    switch (marker) {
    case Amf3Marker::XmlDocument:
    case Amf3Marker::Xml:
    case Amf3Marker::ByteArray:
        return readBytes(marker, out);
    case Amf3Marker::Date:
        return readDate(out);
    case Amf3Marker::Array:
        return readArray(out, depth);
    case Amf3Marker::Object:
        return readObject(out, depth);
    case Amf3Marker::VectorInt:
    case Amf3Marker::VectorUInt:
    case Amf3Marker::VectorDouble:
    case Amf3Marker::VectorObject:
        return readVector(marker, out, depth);
    case Amf3Marker::Dictionary:
        return readDictionary(out, depth);
    default:
        // The position goes back to the marker, so the message points at it.
        --m_pos;
        return fail(
            QStringLiteral("unknown type marker 0x%1").arg(marker, 2, 16, QLatin1Char('0')));
    }
}

// Takes the marker without a length check, so the caller must have seen a scalar marker through
// peekMarker first.
Q_ALWAYS_INLINE bool Amf3Decoder::readScalarAt(int depth, Scalar* out) {
    if (!enterValue(depth))
        return false;
    const quint8 marker = quint8(m_data[m_pos++]);
    return readScalar(marker, out);
}

// At the end of the data the result is 0xFF, which isScalar rejects. The caller then takes the
// general path, and that one reports the missing byte.
Q_ALWAYS_INLINE quint8 Amf3Decoder::peekMarker() const {
    return m_pos < m_size ? quint8(m_data[m_pos]) : quint8(0xFF);
}

// The slot belongs to the caller, who has to give it to a record or destroy it. When the read
// fails, no slot was made and there is nothing to free.
Q_ALWAYS_INLINE bool Amf3Decoder::readField(Record::Slot* out, int depth) {
    if (!isScalar(peekMarker())) {
        QVariant value;
        if (!readValue(&value, depth))
            return false;
        *out = Record::toSlot(value);
        return true;
    }
    Scalar scalar;
    if (!readScalarAt(depth, &scalar))
        return false;
    *out = scalar.toSlot();
    return true;
}

bool Amf3Decoder::readDate(QVariant* out) {
    quint32 header = 0;
    if (const Header kind = readHeader(out, &header); kind != Header::Inline)
        return kind == Header::Resolved;
    double ms;
    if (!readDoubleBits(&ms))
        return false;
    // A time outside the range leaves an invalid QDateTime, which still takes its number in the
    // object table so that later references stay right.
    QDateTime dateTime;
    if (std::isfinite(ms) && std::fabs(ms) <= kMaxDateMs)
        dateTime = QDateTime::fromMSecsSinceEpoch(qint64(ms), Qt::UTC);
    *out = dateTime;
    addObject(*out, true);
    return true;
}

// Byte arrays and both XML kinds: a length and the bytes.
bool Amf3Decoder::readBytes(quint8 marker, QVariant* out) {
    quint32 header = 0;
    if (const Header kind = readHeader(out, &header); kind != Header::Inline)
        return kind == Header::Resolved;
    QByteArray bytes;
    if (!readInlineBytes(header, &bytes,
                         marker == Amf3Marker::ByteArray ? "a byte array" : "an XML text"))
        return false;
    if (marker == Amf3Marker::ByteArray)
        *out = bytes;
    else
        *out = QVariant::fromValue(
            AmfXml{QString::fromUtf8(bytes), marker == Amf3Marker::XmlDocument});
    // Such a value holds no others, so it can enter the table as complete once its bytes are read.
    addObject(*out, true);
    return true;
}

// Name and value pairs up to the empty name.
bool Amf3Decoder::readNamedValues(QList<QPair<QString, QVariant>>* out, int depth) {
    // Repeated names are kept here in the order of the data; what they mean is decided by the
    // caller.
    for (;;) {
        QString name;
        if (!readStringData(&name))
            return false;
        if (name.isEmpty())
            return true;
        QVariant value;
        if (!readValue(&value, depth + 1))
            return false;
        out->append({name, std::move(value)});
    }
}

bool Amf3Decoder::readArray(QVariant* out, int depth) {
    quint32 header = 0;
    if (const Header kind = readHeader(out, &header); kind != Header::Inline)
        return kind == Header::Resolved;
    // The count covers the dense part only. It is checked after the named values, when their bytes
    // no longer add to the bytes left.
    const quint32 count = header >> 1;
    // An invalid placeholder marked incomplete takes the array's number, so a reference from one
    // of its own elements fails.
    const int index = addObject(QVariant(), false);
    QList<QPair<QString, QVariant>> named;
    if (!readNamedValues(&named, depth))
        return false;
    // Every element takes at least one byte.
    if (count > quint64(remaining()))
        return fail(QStringLiteral("an array of %1 elements with %2 bytes left")
                        .arg(count)
                        .arg(remaining()));
    QVariantList dense;
    dense.reserve(roomFor(count));
    for (quint32 i = 0; i < count; ++i) {
        QVariant value;
        if (!readValue(&value, depth + 1))
            return false;
        dense.append(std::move(value));
    }
    // An array without named values becomes a plain list, also when it is empty.
    if (named.isEmpty())
        *out = std::move(dense);
    else
        *out = QVariant::fromValue(AmfMixedArray{named, dense});
    completeObject(index, *out);
    return true;
}

bool Amf3Decoder::readTraits(quint32 header, const Traits** out) {
    // The lowest header bit says that the object is inline, the next that its traits are too; then
    // come externalizable, dynamic and the member count. So 0x13 means inline traits with one
    // sealed member, and 0x05 refers to the traits with number 1.
    if (!(header & 2)) {
        const quint32 index = header >> 2;
        if (index >= m_traits.size())
            return fail(
                QStringLiteral("traits reference %1 of %2").arg(index).arg(m_traits.size()));
        *out = &m_traits[index];
        return true;
    }
    Traits traits;
    traits.externalizable = header & 4;
    traits.dynamic = header & 8;
    const quint32 count = traits.externalizable ? 0 : header >> 4;
    if (!readStringData(&traits.alias))
        return false;
    // Every member name takes at least one byte.
    if (count > quint64(remaining()))
        return fail(
            QStringLiteral("%1 member names with %2 bytes left").arg(count).arg(remaining()));
    traits.sealed.reserve(count);
    for (quint32 i = 0; i < count; ++i) {
        QString name;
        if (!readStringData(&name))
            return false;
        traits.sealed.append(name);
    }
    // A repeated member name rules out a shape, whose fields are filled by position. readObject
    // then sets the members by name, and the last value wins.
    if (count > 1)
        traits.uniqueNames = QSet<QString>(traits.sealed.cbegin(), traits.sealed.cend()).size() ==
                             traits.sealed.size();
    if (!traits.externalizable && traits.uniqueNames)
        traits.shape.reset(
            Record::newShape(traits.alias, traits.sealed, int(count), traits.dynamic ? 1 : 0),
            &Record::releaseShape);
    if (!traits.externalizable && !traits.alias.isEmpty()) {
        // The lookups by name are done once for all objects with these traits. The members run
        // parallel to the sealed names, so readTypedObject uses one index for both; a name without
        // a writable property leaves an invalid Member in its place.
        if (const ClassAliasRegistry::Entry* entry = ClassAliasRegistry::find(traits.alias)) {
            traits.entry = std::make_shared<const ClassAliasRegistry::Entry>(*entry);
            traits.members.reserve(count);
            for (const QString& name : std::as_const(traits.sealed))
                traits.members.push_back(memberOf(entry->metaObject, name));
        }
    }
    // readObject keeps the pointer while nested objects add further traits, so m_traits must not
    // move its elements when it grows.
    m_traits.push_back(std::move(traits));
    *out = &m_traits.back();
    return true;
}

// Chooses between four outcomes: an object read before, the own form of an externalizable class,
// an instance of a registered class, or a Record for everything else.
bool Amf3Decoder::readObject(QVariant* out, int depth) {
    quint32 header = 0;
    if (const Header kind = readHeader(out, &header); kind != Header::Inline)
        return kind == Header::Resolved;
    const Traits* found;
    if (!readTraits(header, &found))
        return false;
    const Traits& traits = *found;
    if (traits.externalizable)
        return readExternal(traits, addObject(QVariant(), false), out, depth);
    if (traits.entry)
        return readTypedObject(traits, addObject(QVariant(), false), out, depth);

    const qsizetype sealedCount = traits.sealed.size();
    Record record =
        traits.shape ? Record::withCapacity(quint32(sealedCount)) : Record(traits.alias);
    // The entry shares its content with the local record, so it need not be stored again at the
    // end. While the state is kBeingRead, a member that refers to the record gets a
    // back-reference.
    const int index = addObject(QVariant::fromValue(record), true);
    m_complete[size_t(index)] = kBeingRead;
    if (traits.shape) {
        // The fields gather on a stack shared with the objects nested in them.
        const size_t base = m_fields.size();
        // A nested object pushes its fields above the outer ones and cuts the stack back before it
        // returns. With one outer field read, an inner object has base 1, pushes its own fields
        // and leaves the size at 1.
        for (qsizetype i = 0; i < sealedCount; ++i) {
            Record::Slot field;
            if (!readField(&field, depth + 1)) {
                // Shrinking the stack does not free what the slots hold, so the ones gathered by
                // this object are destroyed by hand. Outer objects do the same with theirs as the
                // failure travels up.
                for (size_t f = base; f < m_fields.size(); ++f)
                    Record::destroy(m_fields[f]);
                m_fields.resize(base);
                return false;
            }
            m_fields.push_back(field);
        }
        // The record takes over the slots, so they are only removed from the stack, not destroyed.
        // The address is taken after the loop because nested pushes may have moved the stack.
        record.adoptFields(traits.shape.get(), m_fields.data() + base, quint32(sealedCount));
        m_fields.resize(base);
    } else {
        // Without a shape a sealed name occurs twice. The values are set by name in their order,
        // so the later one replaces the earlier, and the sealed count becomes the number of
        // distinct names.
        QVariantList values;
        values.reserve(sealedCount);
        for (qsizetype i = 0; i < sealedCount; ++i) {
            QVariant value;
            if (!readValue(&value, depth + 1))
                return false;
            values.append(std::move(value));
        }
        for (qsizetype i = 0; i < sealedCount; ++i)
            record.set(traits.sealed.at(i), values.at(i));
        record.setSealedCount(record.size());
        record.setDynamic(traits.dynamic);
    }
    if (traits.dynamic) {
        QList<QPair<QString, QVariant>> members;
        if (!readNamedValues(&members, depth))
            return false;
        for (const auto& member : std::as_const(members))
            record.set(member.first, member.second); // a repeated name replaces the value
    }
    m_complete[size_t(index)] = kComplete;
    *out = QVariant::fromValue(record);
    return true;
}

// True when the member was read into the property: a scalar of the property's own type
// (whole numbers to number properties too). False, with nothing read, for any other value.
bool Amf3Decoder::readMember(const Member& member, void* gadget, int depth) {
    // The marker is only looked at, so a mismatch returns before the position moves or the value
    // is counted, and the caller can read the same value the general way.
    const quint8 marker = peekMarker();
    if (!member.direct || !isScalar(marker))
        return false;
    const int type = member.type.id();
    switch (marker) {
    case Amf3Marker::String:
        if (type != QMetaType::QString)
            return false;
        break;
    case Amf3Marker::Integer:
        if (type != QMetaType::Int && type != QMetaType::Double)
            return false;
        break;
    case Amf3Marker::Double:
        if (type != QMetaType::Double)
            return false;
        break;
    case Amf3Marker::False:
    case Amf3Marker::True:
        if (type != QMetaType::Bool)
            return false;
        break;
    default:
        return false;
    }
    Scalar scalar;
    if (!readScalarAt(depth, &scalar))
        return false; // failed: the caller sees m_failed
    switch (marker) {
    // The accessor gets the address of the string inside m_strings, without a copy. That works
    // because no other string is read before the write.
    case Amf3Marker::String: {
        static const QString none; // the empty string reads as a null text, as elsewhere
        writeRawOnGadget(member, gadget, const_cast<QString*>(scalar.text ? scalar.text : &none));
        break;
    }
    case Amf3Marker::Integer:
        if (type == QMetaType::Int) {
            writeRawOnGadget(member, gadget, &scalar.integer);
        } else {
            // The accessor expects the address of a double, so the integer is converted into a
            // local one first.
            double real = scalar.integer;
            writeRawOnGadget(member, gadget, &real);
        }
        break;
    case Amf3Marker::Double:
        writeRawOnGadget(member, gadget, &scalar.real);
        break;
    default: {
        bool flag = marker == Amf3Marker::True;
        writeRawOnGadget(member, gadget, &flag);
        break;
    }
    }
    return true;
}

// Reads the sealed members in the order of the traits, then the dynamic ones. Whether the class is
// a QObject or a value type decides how its properties are written and from when on references to
// it are allowed.
bool Amf3Decoder::readTypedObject(const Traits& traits, int index, QVariant* out, int depth) {
    const ClassAliasRegistry::Entry& entry = *traits.entry;
    QVariant object;
    QObject* qobject = nullptr;
    if (entry.isQObject) {
        qobject = entry.createObject();
        // Recorded before any member is read, so that settleObjects can delete the object when one
        // of them fails.
        m_createdObjects.append(qobject);
        object = QVariant(entry.valueType, &qobject);
        completeObject(index, object); // a QObject may be referred to while it is read
    } else {
        // A value type stays incomplete until its members are in, as a copy handed out earlier
        // would lack the later ones.
        object = QVariant(entry.valueType);
    }
    // Members without a matching writable property, or of a value that does not convert,
    // are left out; the property keeps its default.
    const QMetaObject* meta = entry.metaObject;
    // The members are written into the variant's own storage, so the variant must not be copied
    // before the last one is in.
    void* gadget = qobject ? nullptr : object.data();
    auto assign = [&](const Member& member, const QVariant& value) {
        if (!member.valid)
            return;
        QVariant converted;
        // Points at the incoming value unless a conversion is needed, so a value of the right type
        // is written without a copy.
        const QVariant* written = &value;
        if (!member.takesAnyValue && value.metaType() != member.type) {
            // The servers send whole numbers as integers to number fields.
            if (member.type.id() == QMetaType::Double && value.metaType().id() == QMetaType::Int)
                converted = double(*static_cast<const int*>(value.constData()));
            else if (!convertForProperty(member.property, value, &converted))
                return;
            written = &converted;
        }
        if (qobject)
            member.property.write(qobject, *written);
        else
            writeOnGadget(member, gadget, *written);
    };
    const qsizetype sealedCount = traits.sealed.size();
    for (qsizetype i = 0; i < sealedCount; ++i) {
        const Member& member = traits.members[size_t(i)];
        if (gadget && readMember(member, gadget, depth + 1))
            continue;
        // A false from readMember means either that nothing was read or that the data is broken;
        // only m_failed tells the two apart.
        if (m_failed)
            return false;
        // The value is read even when no property takes it, so that the position moves on to the
        // next member.
        QVariant value;
        if (!readValue(&value, depth + 1))
            return false;
        assign(member, value);
    }
    if (traits.dynamic) {
        QList<QPair<QString, QVariant>> members;
        if (!readNamedValues(&members, depth))
            return false;
        // Dynamic names belong to the single object and not to its traits, so each one is looked
        // up here.
        for (const auto& member : std::as_const(members))
            assign(memberOf(meta, member.first), member.second);
    }
    if (!qobject)
        completeObject(index, object);
    *out = object;
    return true;
}

bool Amf3Decoder::readExternal(const Traits& traits, int index, QVariant* out, int depth) {
    // The wrapper and the value inside it can each have a number in the object table. Both entries
    // get the inner value, so a reference to either one gives the content without the wrapper.
    if (traits.alias == kArrayCollection || traits.alias == kObjectProxy) {
        QVariant inner;
        if (!readValue(&inner, depth + 1))
            return false;
        completeObject(index, inner);
        *out = inner;
        return true;
    }
    // Only three short forms are known. Any other class has a form of unknown length, so the value
    // after it could not be found and the read has to fail.
    QString kind;
    if (traits.alias == QLatin1String("DSK"))
        kind = QStringLiteral("AcknowledgeMessage");
    else if (traits.alias == QLatin1String("DSA"))
        kind = QStringLiteral("AsyncMessage");
    else if (traits.alias == QLatin1String("DSC"))
        kind = QStringLiteral("CommandMessage");
    else
        return fail(QStringLiteral("the class \"%1\" writes itself in its own form, "
                                   "which cannot be read")
                        .arg(traits.alias));
    Record record(kMessagesPackage + kind);
    // completeObject stores the record and gives it the weight 1. The state is then set back, so
    // that a field that refers to the message gets a back-reference.
    completeObject(index, QVariant::fromValue(record));
    m_complete[size_t(index)] = kBeingRead;
    if (!readMessageFields(record, depth, kind))
        return false;
    m_complete[size_t(index)] = kComplete;
    record.setSealedCount(record.size());
    *out = QVariant::fromValue(record);
    return true;
}

// The small message forms: groups of flag bytes (the high bit says another follows), each
// flag announcing one value; flags this reader does not know are read and dropped.
bool Amf3Decoder::readMessageFields(Record& record, int depth, const QString& kind) {
    auto readFlags = [this](QList<quint8>* flags) {
        // The bytes 81 02 are two groups: flag 0 of the first and flag 1 of the second.
        quint8 byte = 0;
        do {
            if (!readByte(&byte))
                return false;
            flags->append(byte);
        } while (byte & 0x80);
        return true;
    };
    // Reads the values of the flags at and above reserved (up to bit 6).
    auto skipRest = [this, depth](quint8 flags, int reserved) {
        // A value that is not used must still be read to find where the next one begins. With
        // reserved 2 and flags 0x0C two values are dropped; bit 7 is left out because it announces
        // another group.
        for (int bit = reserved; bit < 7; ++bit) {
            if (!((flags >> bit) & 1))
                continue;
            QVariant ignored;
            if (!readValue(&ignored, depth + 1))
                return false;
        }
        return true;
    };
    auto readField = [this, depth, &record](const QString& name) {
        QVariant value;
        if (!readValue(&value, depth + 1))
            return false;
        record.set(name, value);
        return true;
    };

    // The fields are set in a fixed order first, so one that is absent from the data still exists
    // in the record. The headers start as an empty record and both times as 0.
    for (const char* name : {"body", "clientId", "destination", "headers", "messageId", "timestamp",
                             "timeToLive", "correlationId"})
        record.set(QLatin1String(name), QVariant());
    record.set(QStringLiteral("headers"), QVariant::fromValue(Record()));
    record.set(QStringLiteral("timestamp"), 0.0);
    record.set(QStringLiteral("timeToLive"), 0.0);

    // One part: its flag bytes, then for each group the values this reader knows (read
    // gives how many low bits it took, or -1 when a value failed), the others dropped.
    auto readPart = [&](const auto& read) {
        // The flag bytes of a part all come before its first value, so they are collected first
        // and the groups are worked through afterwards.
        QList<quint8> flags;
        if (!readFlags(&flags))
            return false;
        for (qsizetype i = 0; i < flags.size(); ++i) {
            const int reserved = read(i, flags.at(i));
            if (reserved < 0 || !skipRest(flags.at(i), reserved))
                return false;
        }
        return true;
    };
    auto readUuid = [this, depth, &record](const QString& name) {
        QVariant bytes;
        if (!readValue(&bytes, depth + 1))
            return false;
        const QString text = uuidText(bytes.toByteArray());
        // A null, or an id that is not 16 bytes long, leaves the field's earlier value in place.
        if (!text.isEmpty())
            record.set(name, text);
        return true;
    };

    // The message part.
    const bool messageRead = readPart([&](qsizetype group, quint8 f) {
        // The place of a name in the array is the number of its flag. Returning 7 tells readPart
        // that no flag of the group is left over, while 2 makes it drop the values of flags 2 to
        // 6.
        if (group == 0) {
            const char* names[] = {"body",      "clientId",  "destination", "headers",
                                   "messageId", "timestamp", "timeToLive"};
            for (int bit = 0; bit < 7; ++bit)
                if (((f >> bit) & 1) && !readField(QLatin1String(names[bit])))
                    return -1;
            return 7;
        }
        if (group == 1) {
            const char* names[] = {"clientId", "messageId"};
            for (int bit = 0; bit < 2; ++bit)
                if (((f >> bit) & 1) && !readUuid(QLatin1String(names[bit])))
                    return -1;
            return 2;
        }
        return 0;
    });
    if (!messageRead)
        return false;
    // An integer or a null sent for a time becomes a double, so the two fields have one type
    // whatever the data held.
    for (const char* number : {"timestamp", "timeToLive"})
        record.set(QLatin1String(number), record.value(QLatin1String(number)).toDouble());

    // The asynchronous part: the correlation id.
    const QString correlationId = QStringLiteral("correlationId");
    const bool asyncRead = readPart([&](qsizetype group, quint8 f) {
        if (group != 0)
            return 0;
        // When both flags are set, the plain value is read first and a valid binary id then
        // replaces it.
        if (((f & 1) && !readField(correlationId)) || ((f & 2) && !readUuid(correlationId)))
            return -1;
        return 2;
    });
    if (!asyncRead)
        return false;
    if (kind == QLatin1String("AsyncMessage"))
        return true;

    // The acknowledgement has no fields of its own; the command has its operation.
    const bool command = kind == QLatin1String("CommandMessage");
    // The last part is read for acknowledgements too, but its values are dropped. For a command,
    // flag 0 of the first group carries the operation, which is 0 when the flag is not set.
    return readPart([&](qsizetype group, quint8 f) {
        if (group != 0 || !command)
            return 0;
        record.set(QStringLiteral("operation"), 0);
        if (f & 1) {
            QVariant operation;
            if (!readValue(&operation, depth + 1))
                return -1;
            record.set(QStringLiteral("operation"), operation.toInt());
        }
        return 1;
    });
}

// For a reference no flag byte follows, so the count and the flag stay as the caller set them.
Amf3Decoder::Header Amf3Decoder::readCollectionHeader(QVariant* out, quint32* count, quint8* flag) {
    quint32 header = 0;
    if (const Header kind = readHeader(out, &header); kind != Header::Inline)
        return kind;
    *count = header >> 1;
    return readByte(flag) ? Header::Inline : Header::Failed;
}

bool Amf3Decoder::readVector(quint8 marker, QVariant* out, int depth) {
    quint32 count = 0;
    quint8 fixed = 0;
    if (const Header kind = readCollectionHeader(out, &count, &fixed); kind != Header::Inline)
        return kind == Header::Resolved;
    AmfVector vector;
    vector.fixed = fixed != 0;
    // The least number of bytes an item can take: exact for the numeric kinds, one marker byte for
    // objects. The product below is 64 bits wide and cannot overflow. Since it covers the whole
    // vector, the loop reads numbers without further checks.
    quint64 itemSize = 1;
    switch (marker) {
    case Amf3Marker::VectorInt:
        vector.kind = AmfVector::Kind::Int;
        itemSize = 4;
        break;
    case Amf3Marker::VectorUInt:
        vector.kind = AmfVector::Kind::UInt;
        itemSize = 4;
        break;
    case Amf3Marker::VectorDouble:
        vector.kind = AmfVector::Kind::Double;
        itemSize = 8;
        break;
    default:
        vector.kind = AmfVector::Kind::Object;
        if (!readStringData(&vector.typeName))
            return false;
        break;
    }
    if (count * itemSize > quint64(remaining()))
        return fail(
            QStringLiteral("a vector of %1 items with %2 bytes left").arg(count).arg(remaining()));
    const int index = addObject(QVariant(), false);
    vector.items.reserve(roomFor(count));
    for (quint32 i = 0; i < count; ++i) {
        switch (vector.kind) {
        case AmfVector::Kind::Int:
            vector.items.append(qFromBigEndian<qint32>(m_data + m_pos));
            m_pos += 4;
            break;
        case AmfVector::Kind::UInt:
            vector.items.append(qFromBigEndian<quint32>(m_data + m_pos));
            m_pos += 4;
            break;
        case AmfVector::Kind::Double: {
            double value = 0;
            readDoubleBits(&value);
            vector.items.append(value);
            break;
        }
        case AmfVector::Kind::Object: {
            // An item can be any value; the type name is kept with the vector but not compared
            // with the items.
            QVariant value;
            if (!readValue(&value, depth + 1))
                return false;
            vector.items.append(value);
            break;
        }
        }
    }
    *out = QVariant::fromValue(vector);
    completeObject(index, *out);
    return true;
}

bool Amf3Decoder::readDictionary(QVariant* out, int depth) {
    quint32 count = 0;
    quint8 weak = 0;
    if (const Header kind = readCollectionHeader(out, &count, &weak); kind != Header::Inline)
        return kind == Header::Resolved;
    // Every entry takes at least two bytes.
    if (quint64(count) * 2 > quint64(remaining()))
        return fail(QStringLiteral("a dictionary of %1 entries with %2 bytes left")
                        .arg(count)
                        .arg(remaining()));
    // A key or value that refers to the dictionary itself fails, because the entry stays
    // incomplete until the last pair is read.
    const int index = addObject(QVariant(), false);
    AmfDictionary dictionary;
    dictionary.weakKeys = weak != 0;
    dictionary.entries.reserve(roomFor(count));
    // Keys can be values of any type. The entries stay in the order of the data, repeated keys
    // included.
    for (quint32 i = 0; i < count; ++i) {
        QVariant key, value;
        if (!readValue(&key, depth + 1) || !readValue(&value, depth + 1))
            return false;
        dictionary.entries.append({key, value});
    }
    *out = QVariant::fromValue(dictionary);
    completeObject(index, *out);
    return true;
}
