/*
 * Turns a remoting packet into bytes and back. Encoding writes the version, then a 16-bit count
 * followed by the headers, then the same for the messages, with a length in front of each value.
 * Decoding reads the same order through one Amf0Decoder, so its value limit covers the whole
 * packet, and stops at the first read that fails.
 */
#include "platform/amf/AmfPacket.h"

#include "platform/amf/Amf0Decoder.h"
#include "platform/amf/Amf0Encoder.h"
#include "platform/amf/Amf3Decoder.h"

namespace {
// A header or body value with its 32-bit length in front.
void writeSized(QByteArray* out, const QVariant& value) {
    // The length is known only once the value is encoded, so the value goes into a buffer of its
    // own first.
    QByteArray encoded;
    Amf0Encoder(&encoded).writeValue(value);
    Amf0Encoder::writeU32(out, quint32(encoded.size()));
    out->append(encoded);
}
} // namespace

QByteArray AmfPacket::encode() const {
    QByteArray out;
    Amf0Encoder::writeU16(&out, version);
    // Count and loop share the limit of 65535, so the number written matches the entries that
    // follow it.
    Amf0Encoder::writeU16(&out, quint16(qMin<qsizetype>(headers.size(), 0xFFFF)));
    for (qsizetype i = 0; i < headers.size() && i < 0xFFFF; ++i) {
        Amf0Encoder::writeShortString(&out, headers.at(i).name);
        out.append(char(headers.at(i).mustUnderstand ? 1 : 0));
        writeSized(&out, headers.at(i).value);
    }
    Amf0Encoder::writeU16(&out, quint16(qMin<qsizetype>(messages.size(), 0xFFFF)));
    for (qsizetype i = 0; i < messages.size() && i < 0xFFFF; ++i) {
        Amf0Encoder::writeShortString(&out, messages.at(i).targetUri);
        Amf0Encoder::writeShortString(&out, messages.at(i).responseUri);
        writeSized(&out, messages.at(i).body);
    }
    return out;
}

bool AmfPacket::decode(const QByteArray& bytes, AmfPacket* out, QString* error) {
    Amf0Decoder reader(bytes);
    reader.setMaxValues(kMaxValues);
    AmfPacket packet;
    // An empty message stands for the reader's own error text. The values read so far may hold
    // objects without a parent, which dropping their QVariants would not delete, so they are
    // passed on for release.
    auto failed = [&](const QString& message) {
        if (error)
            *error = message.isEmpty() ? reader.errorString() : message;
        // What was read is not handed out.
        QVariantList values;
        for (const Header& header : std::as_const(packet.headers))
            values.append(header.value);
        for (const Message& read : std::as_const(packet.messages))
            values.append(read.body);
        Amf3Decoder::releaseUnreached(values, nullptr);
        return false;
    };
    quint16 count;
    quint32 length; // written by some servers as -1; the values carry their own ends
    if (!reader.readU16(&packet.version) || !reader.readU16(&count))
        return failed({});
    if (packet.version != 0 && packet.version != 3)
        return failed(QStringLiteral("Not a remoting packet (version %1).").arg(packet.version));
    for (quint16 i = 0; i < count; ++i) {
        Header header;
        quint8 mustUnderstand;
        if (!reader.readShortString(&header.name) || !reader.readU8(&mustUnderstand) ||
            !reader.readU32(&length) || !reader.readValue(&header.value))
            return failed({});
        header.mustUnderstand = mustUnderstand != 0;
        packet.headers.append(header);
    }
    if (!reader.readU16(&count))
        return failed({});
    for (quint16 i = 0; i < count; ++i) {
        Message message;
        if (!reader.readShortString(&message.targetUri) ||
            !reader.readShortString(&message.responseUri) || !reader.readU32(&length) ||
            !reader.readValue(&message.body))
            return failed({});
        packet.messages.append(message);
    }
    // Each count must use up its entries exactly: if 120 bytes came and the last message ends at
    // 117, the packet is refused with 3 unexpected bytes.
    if (!reader.atEnd())
        return failed(QStringLiteral("Malformed remoting packet: %1 unexpected bytes at the end.")
                          .arg(bytes.size() - reader.position()));
    // Written only after every check, so a failed decode leaves the caller's packet as it was.
    if (out)
        *out = packet;
    if (error)
        error->clear();
    return true;
}
