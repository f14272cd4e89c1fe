#include "strandkit/utils/Utility.h"

#if __has_include("platform/amf/Amf3Encoder.h")
#include "platform/amf/Amf3Decoder.h"
#include "platform/amf/Amf3Encoder.h"
#define STRANDKIT_HAS_AMF 1
#else
#include "platform/amf/Record.h"
#include <QDataStream>
#include <QIODevice>
#endif

namespace strandkit {

namespace {
constexpr char16_t kEscapeBase = 0xDC00;

// Length of the valid UTF-8 sequence at data[i], or 0 when the byte starts none.
int validSequenceLength(const unsigned char* data, qsizetype size, qsizetype i) {
    const unsigned char lead = data[i];
    if (lead < 0x80)
        return 1;
    int length = 0;
    char32_t minimum = 0;
    char32_t codePoint = 0;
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
    if (i + length > size)
        return 0;
    for (int k = 1; k < length; ++k) {
        const unsigned char next = data[i + k];
        if ((next & 0xC0) != 0x80)
            return 0;
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not valid UTF-8.
    if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return 0;
    return length;
}

#ifndef STRANDKIT_HAS_AMF
void writeFallback(QDataStream& out, const QVariant& value) {
    if (Record::isRecord(value)) {
        const Record record = Record::from(value);
        out << QStringLiteral("R") << record.className() << record.keys();
        for (const QString& key : record.keys())
            writeFallback(out, record.value(key));
        return;
    }
    if (value.metaType() == QMetaType::fromType<QVariantList>()) {
        const QVariantList list = value.toList();
        out << QStringLiteral("L") << qint64(list.size());
        for (const QVariant& item : list)
            writeFallback(out, item);
        return;
    }
    out << QString::fromLatin1(value.typeName()) << value.toString();
}
#endif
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
#ifdef STRANDKIT_HAS_AMF
    return keyText(Amf3Encoder::encode(value));
#else
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    writeFallback(out, value);
    return keyText(bytes);
#endif
}

QVariant Utility::clone(const QVariant& value) {
#ifdef STRANDKIT_HAS_AMF
    QVariant copy;
    QString error;
    if (!Amf3Decoder::decode(Amf3Encoder::encode(value), &copy, &error))
        return QVariant();
    return copy;
#else
    return value;
#endif
}

QStringList Utility::stringSplit(const QString& text, const QString& separator) {
    return text.split(separator, Qt::SkipEmptyParts);
}

} // namespace strandkit
