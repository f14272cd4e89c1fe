#pragma once

#include <QByteArray>
#include <QVariant>

#include "platform/amf/Amf3Encoder.h"

// Writes AMF 0 values, as the remoting envelope carries them. Lists go as strict arrays;
// every other value goes AMF 3 behind the switch marker (0x11), which is how clients of
// AMF 3 servers send their messages. A null value stays AMF 0 null.
class Amf0Encoder {
public:
    explicit Amf0Encoder(QByteArray* out);
    // One top-level value (a header or a message body) with fresh AMF 3 tables.
    void writeValue(const QVariant& value);

    // Plain AMF 0 pieces for the envelope itself.
    static void writeU16(QByteArray* out, quint16 value);
    static void writeU32(QByteArray* out, quint32 value);
    // A UTF-8 text with its 16-bit length (longer texts are cut at a character boundary).
    static void writeShortString(QByteArray* out, const QString& text);

private:
    void writeNested(const QVariant& value, int depth);

    QByteArray* m_out;
    Amf3Encoder m_amf3;
};
