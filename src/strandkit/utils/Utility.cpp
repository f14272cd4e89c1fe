/*
 * Turns values into AMF 3 bytes and those bytes into text that can serve as a key; clone() uses
 * the same encoding for a deep copy. serialize() hands the encoded bytes to keyText(), which walks
 * them with validSequenceLength(). Stretches of valid UTF-8 are converted as text, and each byte
 * outside them becomes a single code unit.
 */
#include "strandkit/utils/Utility.h"

#include "platform/amf/Amf3Decoder.h"
#include "platform/amf/Amf3Encoder.h"

namespace strandkit {

namespace {
// Added to a stray byte to form its escape. Bytes below 0x80 are valid alone, so a stray one is at
// least 0x80 and its escape falls in 0xDC80 to 0xDCFF.
constexpr char16_t kEscapeBase = 0xDC00;

// Length of the valid UTF-8 sequence at data[i], or 0 when the byte starts none.
int validSequenceLength(const unsigned char* data, qsizetype size, qsizetype i) {
    const unsigned char lead = data[i];
    if (lead < 0x80)
        return 1;
    int length = 0;
    char32_t minimum = 0;
    char32_t codePoint = 0;
    // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII; leads
    // above 0xF4 would go past U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        minimum = 0x80;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        minimum = 0x800;
        codePoint = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        minimum = 0x10000;
        codePoint = lead & 0x07;
    } else {
        return 0;
    }
    // Checked before the loop reads on, so a sequence cut off by the end of the data counts as
    // invalid and nothing past the end is read.
    if (i + length > size)
        return 0;
    for (int k = 1; k < length; ++k) {
        const unsigned char next = data[i + k];
        if ((next & 0xC0) != 0x80)
            return 0;
        // For the bytes C3 A9, 0x03 shifted by 6 is 0xC0, and 0x29 makes it U+00E9. That is not
        // below the minimum of 0x80, so the length is 2.
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not valid UTF-8.
    if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return 0;
    return length;
}

} // namespace

QString Utility::keyText(const QByteArray& bytes) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype size = bytes.size();
    QString text;
    text.reserve(size);
    // Valid runs are converted whole; each stray byte becomes its escape.
    qsizetype runStart = 0;
    qsizetype i = 0;
    while (i < size) {
        const int length = validSequenceLength(data, size, i);
        if (length > 0) {
            i += length;
            continue;
        }
        text.append(QString::fromUtf8(bytes.constData() + runStart, i - runStart));
        text.append(QChar(char16_t(kEscapeBase + data[i])));
        // Only one byte is passed over, so a broken sequence is tried again from its second byte:
        // E2 41 gives the escape 0xDCE2 and then a plain "A".
        runStart = ++i;
    }
    text.append(QString::fromUtf8(bytes.constData() + runStart, size - runStart));
    return text;
}

QByteArray Utility::keyBytes(const QString& key) {
    QByteArray bytes;
    bytes.reserve(key.size());
    const QStringView view(key);
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < view.size(); ++i) {
        const char16_t unit = view.at(i).unicode();
        if (unit < kEscapeBase + 0x80 || unit > kEscapeBase + 0xFF)
            continue;
        bytes.append(view.mid(runStart, i - runStart).toUtf8());
        bytes.append(char(unit - kEscapeBase));
        runStart = i + 1;
    }
    bytes.append(view.mid(runStart).toUtf8());
    return bytes;
}

QString Utility::serialize(const QVariant& value) {
    if (value.isNull())
        return QString();
    return keyText(Amf3Encoder::encode(value));
}

QVariant Utility::clone(const QVariant& value) {
    QVariant copy;
    // Our own encoding always decodes; an absent value stays absent.
    if (!Amf3Decoder::decode(Amf3Encoder::encode(value), &copy))
        return QVariant();
    return copy;
}

QStringList Utility::stringSplit(const QString& text, const QString& separator) {
    // With an empty separator, Qt splits the text into its single characters.
    return text.split(separator, Qt::SkipEmptyParts);
}

} // namespace strandkit
