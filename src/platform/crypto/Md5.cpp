/*
 * Hashes the bytes with MD5 and returns 32 hexadecimal digits.
 */
#include "platform/crypto/Md5.h"

#include <QCryptographicHash>

QString Md5::hex(const QByteArray& data) {
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex());
}
