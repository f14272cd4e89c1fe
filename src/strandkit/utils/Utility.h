#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace strandkit {

// The task library's own helpers (apart from the app's general helpers in helper/).
class Utility {
public:
    // A deep copy: the value encoded in AMF 3 and decoded again (records come back as new
    // objects, typed values as the records the servers would send).
    static QVariant clone(const QVariant& value);

    // The pieces of text between separators, in order, without the empty ones.
    static QStringList stringSplit(const QString& text, const QString& separator);

    // The argument key: empty for an absent value, else the AMF 3 encoding of the value as
    // text. Equal encodings give equal keys and different encodings different keys.
    static QString serialize(const QVariant& value);

    // The key text of bytes: read as UTF-8, where each byte that is not part of a valid
    // UTF-8 sequence becomes the lone surrogate U+DC00 + byte (valid UTF-8 never yields
    // one), so that keyBytes() gives the bytes back exactly.
    static QString keyText(const QByteArray& bytes);
    static QByteArray keyBytes(const QString& key);
};

} // namespace strandkit
