#pragma once

#include <QByteArray>
#include <QString>

// AES in ECB mode with PKCS#5 padding; the key length (16, 24 or 32 bytes) picks
// AES-128, -192 or -256. Failures come back as false with a message, never a crash.
class Aes {
public:
    static bool isValidKey(const QByteArray& key);
    static bool encryptEcb(const QByteArray& key, const QByteArray& plain, QByteArray* cipher,
                           QString* error = nullptr);
    static bool decryptEcb(const QByteArray& key, const QByteArray& cipher, QByteArray* plain,
                           QString* error = nullptr);
};
