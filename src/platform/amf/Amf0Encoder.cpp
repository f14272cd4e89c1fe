/*
 * Appends nulls and lists as AMF 0 to a byte array it does not own, and hands other values to an
 * Amf3Encoder that appends to the same array, so both kinds of output stay in order.
 */
#include "platform/amf/Amf0Encoder.h"

#include <QtEndian>

#include "platform/amf/Amf0Marker.h"

Amf0Encoder::Amf0Encoder(QByteArray* out)
    : m_out(out)
    , m_amf3(out) {}

void Amf0Encoder::writeU16(QByteArray* out, quint16 value) {
    char buffer[2];
    qToBigEndian(value, buffer);
    out->append(buffer, 2);
}

void Amf0Encoder::writeU32(QByteArray* out, quint32 value) {
    char buffer[4];
    qToBigEndian(value, buffer);
    out->append(buffer, 4);
}

void Amf0Encoder::writeShortString(QByteArray* out, const QString& text) {
    QByteArray utf8 = text.toUtf8();
    if (utf8.size() > 0xFFFF) {
        qsizetype cut = 0xFFFF;
        // Steps back from a continuation byte to the first byte of its character: a three-byte
        // character that begins at 65534 is dropped whole.
        while (cut > 0 && (quint8(utf8.at(cut)) & 0xC0) == 0x80)
            --cut; // do not split a character
        utf8.truncate(cut);
    }
    writeU16(out, quint16(utf8.size()));
    out->append(utf8);
}

void Amf0Encoder::writeValue(const QVariant& value) {
    m_amf3.reset();
    writeNested(value, 0);
}

void Amf0Encoder::writeNested(const QVariant& value, int depth) {
    if (!value.isValid() || value.metaType().id() == QMetaType::Nullptr) {
        m_out->append(char(Amf0Marker::Null));
        return;
    }
    // A list at the depth limit falls through to the AMF 3 branch, which ends this recursion.
    if (value.metaType().id() == QMetaType::QVariantList && depth < Amf3Encoder::kMaxDepth) {
        const QVariantList list = value.toList();
        m_out->append(char(Amf0Marker::StrictArray));
        writeU32(m_out, quint32(list.size()));
        for (const QVariant& item : list)
            writeNested(item, depth + 1);
        return;
    }
    m_out->append(char(Amf0Marker::AvmPlus));
    m_amf3.writeValue(value);
}
