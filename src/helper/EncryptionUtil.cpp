/*
 * Passes text through a chain of byte steps: UTF-8, AES and Base64 when encrypting, the reverse
 * when decrypting, with the key decoded from its Base64 text on every call. Both directions
 * compare the algorithm name first, in any letter case, and end with a null string for other names
 * before the key is looked at.
 */
#include "helper/EncryptionUtil.h"

#include "platform/config/DeploymentSettings.h"
#include "platform/crypto/Aes.h"
#include "platform/crypto/Base64.h"

namespace {
bool isAesEcb(const QString& algorithm) {
    return algorithm.compare(EncryptionUtil::AES, Qt::CaseInsensitive) == 0;
}
} // namespace

QString EncryptionUtil::DEFAULT_KEY_STRING() {
    return DeploymentSettings::instance().cipherKeyText();
}

QByteArray EncryptionUtil::generateKeyByteArray(const QString& keyText) {
    return Base64::decode(keyText);
}

// Decodes the text just as encrypt and decrypt do, so the answer holds for the key they would use.
bool EncryptionUtil::hasUsableKey(const QString& keyText) {
    return Aes::isValidKey(generateKeyByteArray(keyText));
}

QString EncryptionUtil::encrypt(const QString& text, const QString& algorithm,
                                const QString& keyText) {
    if (!isAesEcb(algorithm))
        return {};
    QByteArray cipher;
    if (!Aes::encryptEcb(generateKeyByteArray(keyText), text.toUtf8(), &cipher))
        return {};
    return Base64::encode(cipher);
}

QString EncryptionUtil::decrypt(const QString& text, const QString& algorithm,
                                const QString& keyText) {
    if (!isAesEcb(algorithm))
        return {};
    QByteArray plain;
    if (!Aes::decryptEcb(generateKeyByteArray(keyText), Base64::decode(text), &plain))
        return {};
    return QString::fromUtf8(plain);
}
