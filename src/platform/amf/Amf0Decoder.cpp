/*
 * Turns the AMF 0 bytes of a packet into QVariants, moving one position forward through a borrowed
 * buffer. The public readValue clears the reference tables, runs the recursive readValue by type
 * marker and, when values were lost on the way, deletes the QObjects that do not reach the caller.
 * Arrays and objects claim a slot in m_objects before their contents are read, since later
 * references count slots in order of appearance. Values behind the AvmPlus marker go to an
 * Amf3Decoder that continues at the same position and hands it back. The first failure is final:
 * readValue returns false from then on.
 */
#include "platform/amf/Amf0Decoder.h"

#include <QDateTime>
#include <QtEndian>
#include <cmath>
#include <cstring>

#include "platform/amf/Amf0Marker.h"
#include "platform/amf/AmfMixedArray.h"
#include "platform/amf/AmfXml.h"

namespace {
constexpr int kMaxDepth = 128;
constexpr double kMaxDateMs = 8.64e15;
} // namespace

// The decoder keeps a reference to the byte array and a pointer into it, so the array must outlive
// it and stay unchanged. A start position outside the data is moved to the nearest end.
Amf0Decoder::Amf0Decoder(const QByteArray& bytes, qsizetype position)
    : m_bytes(bytes)
    , m_data(bytes.constData())
    , m_size(bytes.size())
    , m_pos(qBound(qsizetype(0), position, bytes.size())) {}

Amf0Decoder::~Amf0Decoder() = default;

// Keeps the first message and its position, since callers that unwind may run into further errors.
// The constant false result lets a reader report and return in one statement.
bool Amf0Decoder::fail(const QString& message) {
    if (!m_failed) {
        m_failed = true;
        m_error = QStringLiteral("Malformed AMF 0 data at byte %1: %2").arg(m_pos).arg(message);
    }
    return false;
}

// Adds to a total that runs on over all top-level values of this decoder; nothing sets it back. A
// total equal to the limit still passes.
bool Amf0Decoder::count(quint64 values) {
    m_expanded += values;
    if (m_expanded > m_maxValues)
        return fail(QStringLiteral("more than %1 values, counting repeats").arg(m_maxValues));
    return true;
}

bool Amf0Decoder::readU8(quint8* out) {
    if (remaining() < 1)
        return fail(QStringLiteral("the data ends too early"));
    *out = quint8(m_data[m_pos++]);
    return true;
}

bool Amf0Decoder::readU16(quint16* out) {
    if (remaining() < 2)
        return fail(QStringLiteral("the data ends too early"));
    *out = qFromBigEndian<quint16>(m_data + m_pos);
    m_pos += 2;
    return true;
}

bool Amf0Decoder::readU32(quint32* out) {
    if (remaining() < 4)
        return fail(QStringLiteral("the data ends too early"));
    *out = qFromBigEndian<quint32>(m_data + m_pos);
    m_pos += 4;
    return true;
}

bool Amf0Decoder::readUtf8(quint32 length, QString* out) {
    // Both sides are compared as unsigned 64-bit numbers, so a length near 4 GB is refused before
    // it is narrowed or added to the position.
    if (length > quint64(remaining()))
        return fail(QStringLiteral("a text of %1 bytes with %2 left").arg(length).arg(remaining()));
    *out = QString::fromUtf8(m_data + m_pos, qsizetype(length));
    m_pos += length;
    return true;
}

bool Amf0Decoder::readShortString(QString* out) {
    quint16 length;
    return readU16(&length) && readUtf8(length, out);
}

bool Amf0Decoder::readValue(QVariant* out) {
    if (m_failed)
        return false;
    m_objects.clear();
    m_beingRead.clear();
    m_weights.clear();
    m_produced.clear();
    m_dropped = false;
    // Drops the AMF 3 decoder with its string, traits and object tables, so the next embedded
    // value creates one with empty tables.
    m_amf3.reset();
    const bool ok = readValue(out, 0);
    // Records free themselves; the QObjects of embedded AMF 3 values are deleted unless
    // they reach the caller.
    if (!ok || m_dropped)
        Amf3Decoder::releaseUnreached(m_produced, ok ? out : nullptr);
    m_objects.clear();
    m_beingRead.clear();
    m_weights.clear();
    m_produced.clear();
    if (!ok)
        *out = QVariant();
    return ok;
}

// Members until the empty name and the end marker.
bool Amf0Decoder::readObjectMembers(Record& record, int depth) {
    for (;;) {
        QString name;
        if (!readShortString(&name))
            return false;
        // An empty name ends the object only when the end marker follows it, as in the three bytes
        // 00 00 09.
        if (name.isEmpty()) {
            quint8 end;
            if (!readU8(&end))
                return false;
            if (end != Amf0Marker::ObjectEnd)
                return fail(QStringLiteral("an object member without a name"));
            return true;
        }
        QVariant value;
        if (!readValue(&value, depth + 1))
            return false;
        // The replaced value may hold a QObject that nothing else reaches, so the top-level read
        // has to look for such objects even when it succeeds.
        if (record.contains(name))
            m_dropped = true; // a repeated name replaces the earlier value
        record.set(name, value);
    }
}

bool Amf0Decoder::readValue(QVariant* out, int depth) {
    if (depth > kMaxDepth)
        return fail(QStringLiteral("values nested deeper than %1 levels").arg(kMaxDepth));
    if (!count(1))
        return false;
    // Taken after this value was counted, so an array's weight is the difference plus one. A
    // top-level array of three numbers starts at 1, ends at 4 and weighs 4 - 1 + 1 = 4.
    const quint64 start = m_expanded;
    quint8 marker;
    if (!readU8(&marker))
        return false;
    switch (marker) {
    case Amf0Marker::Number: {
        if (remaining() < 8)
            return fail(QStringLiteral("the data ends inside a number"));
        const quint64 bits = qFromBigEndian<quint64>(m_data + m_pos);
        m_pos += 8;
        double value;
        std::memcpy(&value, &bits, sizeof value);
        *out = value;
        return true;
    }
    case Amf0Marker::Boolean: {
        quint8 flag;
        if (!readU8(&flag))
            return false;
        *out = flag != 0;
        return true;
    }
    case Amf0Marker::String: {
        QString text;
        if (!readShortString(&text))
            return false;
        *out = text;
        return true;
    }
    case Amf0Marker::LongString:
    case Amf0Marker::XmlDocument: {
        quint32 length;
        QString text;
        if (!readU32(&length) || !readUtf8(length, &text))
            return false;
        if (marker == Amf0Marker::XmlDocument)
            *out = QVariant::fromValue(AmfXml{text, true});
        else
            *out = text;
        return true;
    }
    case Amf0Marker::Null:
    case Amf0Marker::Undefined:
    case Amf0Marker::Unsupported:
        *out = QVariant();
        return true;
    case Amf0Marker::Object:
    case Amf0Marker::TypedObject: {
        QString alias;
        if (marker == Amf0Marker::TypedObject && !readShortString(&alias))
            return false;
        Record record(alias);
        record.setDynamic(true);
        const qsizetype index = m_objects.size();
        // The record enters the table before its members, so that they can refer to it and nested
        // objects get higher numbers. The entry shares its content with the local record and need
        // not be replaced afterwards.
        m_objects.append(QVariant::fromValue(record));
        m_beingRead.push_back(true);
        m_weights.push_back(0); // shared, not copied
        if (!readObjectMembers(record, depth))
            return false;
        m_beingRead[size_t(index)] = false;
        *out = QVariant::fromValue(record);
        return true;
    }
    case Amf0Marker::EcmaArray: {
        quint32 hint; // a count the writer may get wrong; the end marker decides
        if (!readU32(&hint))
            return false;
        const qsizetype index = m_objects.size();
        // An invalid QVariant holds the array's number while its members are read. A reference to
        // it from inside fails the isValid check below, because an array is stored by value and
        // cannot contain itself.
        m_objects.append(QVariant());
        m_beingRead.push_back(false);
        m_weights.push_back(0);
        Record named;
        if (!readObjectMembers(named, depth))
            return false;
        AmfMixedArray array;
        for (int i = 0; i < named.size(); ++i)
            array.named.append({named.keys().at(i), named.valueAt(i)});
        *out = QVariant::fromValue(array);
        m_objects[index] = *out;
        m_weights[size_t(index)] = m_expanded - start + 1;
        return true;
    }
    case Amf0Marker::StrictArray: {
        quint32 count;
        if (!readU32(&count))
            return false;
        // An element takes at least its marker byte, so a count above the bytes left cannot be met
        // and is refused before memory is reserved.
        if (count > quint64(remaining()))
            return fail(QStringLiteral("an array of %1 elements with %2 bytes left")
                            .arg(count)
                            .arg(remaining()));
        const qsizetype index = m_objects.size();
        m_objects.append(QVariant());
        m_beingRead.push_back(false);
        m_weights.push_back(0);
        QVariantList list;
        list.reserve(qsizetype(qMin<quint64>(count, m_maxValues - m_expanded))); // within bound
        for (quint32 i = 0; i < count; ++i) {
            QVariant value;
            if (!readValue(&value, depth + 1))
                return false;
            list.append(value);
        }
        *out = list;
        m_objects[index] = *out;
        m_weights[size_t(index)] = m_expanded - start + 1;
        return true;
    }
    case Amf0Marker::Reference: {
        quint16 index;
        if (!readU16(&index))
            return false;
        if (index >= m_objects.size() || !m_objects.at(index).isValid())
            return fail(
                QStringLiteral("object reference %1 of %2").arg(index).arg(m_objects.size()));
        if (m_beingRead[index]) // an object that holds this value: it must not own it
            *out = QVariant::fromValue(m_objects.at(index).value<Record>().backReference());
        else
            *out = m_objects.at(index);
        // Arrays are copies: a reference counts with everything the array holds.
        return count(m_weights[index]);
    }
    case Amf0Marker::Date: {
        if (remaining() < 10)
            return fail(QStringLiteral("the data ends inside a date"));
        const quint64 bits = qFromBigEndian<quint64>(m_data + m_pos);
        m_pos += 10; // the time zone that follows is not used
        double ms;
        std::memcpy(&ms, &bits, sizeof ms);
        QDateTime dateTime;
        // A time that is not finite or out of range becomes an invalid QDateTime, not a failure.
        // The check also keeps the cast to qint64 within its range.
        if (std::isfinite(ms) && std::fabs(ms) <= kMaxDateMs)
            dateTime = QDateTime::fromMSecsSinceEpoch(qint64(ms), Qt::UTC);
        *out = dateTime;
        return true;
    }
    case Amf0Marker::AvmPlus: {
        // One AMF 3 decoder serves the whole top-level value, so a later embedded value can refer
        // to strings, traits and objects of an earlier one. It gets what is left of the shared
        // bound, and its own count, which restarts with each value, is added afterwards.
        if (!m_amf3)
            m_amf3 = std::make_unique<Amf3Decoder>(m_bytes, m_pos);
        else
            m_amf3->seek(m_pos);
        m_amf3->setMaxValues(m_maxValues - m_expanded);
        const bool ok = m_amf3->readValue(out);
        m_pos = m_amf3->position();
        m_expanded += m_amf3->valuesRead();
        if (ok)
            m_produced.append(*out);
        if (!ok) {
            // Set directly instead of through fail, so the AMF 3 message stays as it is, with its
            // own byte position.
            m_failed = true;
            m_error = m_amf3->errorString();
        }
        return ok;
    }
    default:
        // Steps back so that the message names the byte of the marker itself.
        --m_pos;
        return fail(
            QStringLiteral("unsupported type marker 0x%1").arg(marker, 2, 16, QLatin1Char('0')));
    }
}
