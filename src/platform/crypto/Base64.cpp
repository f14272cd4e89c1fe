#include "platform/crypto/Base64.h"

namespace {
constexpr int kLineLength = 76;

bool inAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
           c == '/';
}
} // namespace

QString Base64::encode(const QByteArray& data, bool lineBreaks) {
    const QByteArray plain = data.toBase64();
    if (!lineBreaks)
        return QString::fromLatin1(plain);
    QByteArray wrapped;
    wrapped.reserve(plain.size() + plain.size() / kLineLength);
    for (qsizetype i = 0; i < plain.size(); i += kLineLength) {
        // Lines of 76 characters, separated by a line feed (none after the last).
        if (i > 0)
            wrapped += '\n';
        wrapped += plain.mid(i, kLineLength);
    }
    return QString::fromLatin1(wrapped);
}

QByteArray Base64::decode(const QString& text) {
    return decode(text.toLatin1());
}

QByteArray Base64::decode(const QByteArray& text) {
    QByteArray clean;
    clean.reserve(text.size());
    for (char c : text)
        if (inAlphabet(c))
            clean += c;
    // Padding is implied by the length; a lone trailing sextet carries no full byte.
    if (clean.size() % 4 == 1)
        clean.chop(1);
    return QByteArray::fromBase64(clean);
}
