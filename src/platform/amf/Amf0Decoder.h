#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

#include "platform/amf/Amf3Decoder.h"

// Reads AMF 0 values of the remoting envelope. What each becomes:
//   number -> double; boolean -> bool; string, long string -> QString
//   null, undefined, unsupported -> null QVariant
//   anonymous object, typed object -> Record (class alias for a typed one)
//   ECMA array -> AmfMixedArray (named part); strict array -> QVariantList
//   date -> QDateTime in UTC; XML document -> AmfXml (legacy document)
//   reference -> the same Record or the list read before
//   0x11 -> the AMF 3 value that follows (see Amf3Decoder)
// Lengths, counts and references are checked as in Amf3Decoder; malformed input fails.
// Everything one decoder reads (every top-level value, with the AMF 3 values inside) shares
// one bound on the values it may hold, a referenced list counting with all it holds each
// time, so that doubling references cannot build a value too large to walk.
class Amf0Decoder {
public:
    Amf0Decoder(const QByteArray& bytes, qsizetype position = 0);
    ~Amf0Decoder();

    // One top-level value (a header or a message body), with fresh reference tables.
    bool readValue(QVariant* out);

    // Plain pieces of the envelope.
    bool readU8(quint8* out);
    bool readU16(quint16* out);
    bool readU32(quint32* out);
    bool readShortString(QString* out);

    void setMaxValues(quint64 count) { m_maxValues = count; }
    quint64 valuesRead() const { return m_expanded; }

    qsizetype position() const { return m_pos; }
    bool atEnd() const { return m_pos >= m_size; }
    QString errorString() const { return m_error; }

private:
    bool fail(const QString& message);
    qsizetype remaining() const { return m_size - m_pos; }
    bool readValue(QVariant* out, int depth);
    bool readUtf8(quint32 length, QString* out);
    bool readObjectMembers(Record& record, int depth);
    bool count(quint64 values);

    const QByteArray& m_bytes;
    const char* m_data;
    qsizetype m_size;
    qsizetype m_pos;
    QString m_error;
    bool m_failed = false;
    QVariantList m_objects;
    std::vector<bool> m_beingRead;  // per object: a record whose members are being read
    std::vector<quint64> m_weights; // per object: the values a reference to it stands for
    quint64 m_expanded = 0;
    quint64 m_maxValues = Amf3Decoder::kMaxValues;
    // The embedded AMF 3 values of the current top-level read.
    QVariantList m_produced;
    bool m_dropped = false;
    std::unique_ptr<Amf3Decoder> m_amf3;
};
