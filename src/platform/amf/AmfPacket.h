#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>

// One remoting packet of the HTTP exchange: a version, headers and messages, each
// message with its target and response addresses and one body value. Bodies and header
// values are written as Amf0Encoder writes them and read as Amf0Decoder reads them.
class AmfPacket {
public:
    struct Header {
        QString name;
        bool mustUnderstand = false;
        QVariant value;
    };
    struct Message {
        QString targetUri;
        QString responseUri;
        QVariant body;
    };

    quint16 version = 3;
    QList<Header> headers;
    QList<Message> messages;

    QByteArray encode() const;
    // Reads the whole packet: every header and every message. What one packet may expand to
    // is bounded (a value costs some 40 bytes decoded, so a few megabytes of nulls would
    // otherwise become hundreds).
    static constexpr quint64 kMaxValues = 2'000'000;
    static bool decode(const QByteArray& bytes, AmfPacket* out, QString* error = nullptr);

    static constexpr const char* kContentType = "application/x-amf";
};
