/*
 * Enciphers and deciphers whole byte arrays through OpenSSL's EVP interface. Both directions share
 * one routine, which checks the key and input, sets up a context that frees itself on every
 * return, and runs update and then final. The caller's output is assigned only after the final
 * step succeeds, so a failed call leaves it as it was.
 */
#include "platform/crypto/Aes.h"

#include <memory>
#include <openssl/evp.h>

namespace {
const EVP_CIPHER* cipherFor(const QByteArray& key) {
    switch (key.size()) {
    case 16:
        return EVP_aes_128_ecb();
    case 24:
        return EVP_aes_192_ecb();
    case 32:
        return EVP_aes_256_ecb();
    default:
        return nullptr;
    }
}

bool run(bool encrypt, const QByteArray& key, const QByteArray& input, QByteArray* output,
         QString* error) {
    auto fail = [error](const char* message) {
        if (error)
            *error = QString::fromLatin1(message);
        return false;
    };
    const EVP_CIPHER* cipher = cipherFor(key);
    if (!cipher)
        return fail("The key must be 16, 24 or 32 bytes long.");
    // Padded text is made of whole blocks and is never empty: even an empty plain text enciphers
    // to 16 bytes.
    if (!encrypt && (input.isEmpty() || input.size() % 16 != 0))
        return fail("The enciphered text has an invalid length.");
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                        EVP_CIPHER_CTX_free);
    if (!ctx)
        return fail("The cipher could not be set up.");
    const auto* keyBytes = reinterpret_cast<const unsigned char*>(key.constData());
    if (EVP_CipherInit_ex(ctx.get(), cipher, nullptr, keyBytes, nullptr, encrypt ? 1 : 0) != 1)
        return fail("The cipher could not be set up.");
    EVP_CIPHER_CTX_set_padding(ctx.get(), 1);
    // Padding adds 1 to 16 bytes, so 16 spare bytes are enough: 20 bytes in give 32 out, and 16
    // also give 32.
    QByteArray buffer(input.size() + 16, Qt::Uninitialized);
    int written = 0, finalWritten = 0;
    auto* out = reinterpret_cast<unsigned char*>(buffer.data());
    if (EVP_CipherUpdate(ctx.get(), out, &written,
                         reinterpret_cast<const unsigned char*>(input.constData()),
                         int(input.size())) != 1)
        return fail("The text could not be processed.");
    // Padding is written or checked here, so a wrong key usually shows up at this step and not in
    // the update.
    if (EVP_CipherFinal_ex(ctx.get(), out + written, &finalWritten) != 1)
        return fail(encrypt ? "The text could not be enciphered."
                            : "The text could not be deciphered (wrong key or damaged data).");
    buffer.resize(written + finalWritten);
    *output = buffer;
    return true;
}
} // namespace

bool Aes::isValidKey(const QByteArray& key) {
    return cipherFor(key) != nullptr;
}

bool Aes::encryptEcb(const QByteArray& key, const QByteArray& plain, QByteArray* cipher,
                     QString* error) {
    return run(true, key, plain, cipher, error);
}

bool Aes::decryptEcb(const QByteArray& key, const QByteArray& cipher, QByteArray* plain,
                     QString* error) {
    return run(false, key, cipher, plain, error);
}
