#pragma once

#include <QByteArray>
#include <QString>

// Turns the remembered password into stored text and back: AES in ECB mode with PKCS#5
// padding under the key that the cipher key text setting encodes in Base64.
class EncryptionUtil {
public:
    static inline const QString AES = QStringLiteral("aes");
    static inline const QString BLOWFISH = QStringLiteral("blowfish");
    static inline const QString _3DES = QStringLiteral("3des");
    static inline const QString RC4 = QStringLiteral("rc4");
    static inline const QString XTEA = QStringLiteral("xtea");
    static inline const QString DES = QStringLiteral("des");
    static inline const QString ENCRYPTION_MODE_TYPE = QStringLiteral("ecb");

    // The deployment's cipher key text; never written in code.
    static QString DEFAULT_KEY_STRING();

    // "" on any failure (bad key, an algorithm other than AES).
    static QString encrypt(const QString& text, const QString& algorithm = AES,
                           const QString& keyText = DEFAULT_KEY_STRING());
    // "" on any failure (bad key, bad Base64, wrong block length or padding).
    static QString decrypt(const QString& text, const QString& algorithm = AES,
                           const QString& keyText = DEFAULT_KEY_STRING());
    static QByteArray generateKeyByteArray(const QString& keyText);

    // Whether the key text gives an AES key (16, 24 or 32 bytes); without one nothing is
    // enciphered.
    static bool hasUsableKey(const QString& keyText = DEFAULT_KEY_STRING());
};
