/*
 * Exercises password encryption with a fixed AES key: round trips, one known ciphertext, and
 * inputs that must give empty text. The key text sits in the shared DeploymentSettings singleton,
 * which is filled before a test function runs and cleared afterwards. Calls that leave out the key
 * argument depend on that setting, while the failure rows pass their own key text and algorithm.
 */
#include <QTest>

#include "helper/EncryptionUtil.h"
#include "platform/config/DeploymentSettings.h"

namespace {
// Base64 of the 16 bytes "0123456789abcdef".
const QString kKeyText = QStringLiteral("MDEyMzQ1Njc4OWFiY2RlZg==");
} // namespace

class TestEncryptionUtil : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() {
        DeploymentSettings::instance().setText(DeploymentSettings::CipherKeyText, kKeyText);
    }
    void cleanup() { DeploymentSettings::instance().clear(); }

    void roundTripsUnderTheConfiguredKey_data() {
        QTest::addColumn<QString>("password");
        QTest::newRow("plain") << "demo1234";
        // Characters outside ASCII show that the text survives its conversion to bytes and back.
        QTest::newRow("unicode") << "Pässwörd ☺";
        // A hundred one-byte characters span several cipher blocks: 100 bytes are padded to 112,
        // which is seven blocks of 16.
        QTest::newRow("long") << QString(100, QLatin1Char('x'));
    }
    void roundTripsUnderTheConfiguredKey() {
        QFETCH(QString, password);
        const QString stored = EncryptionUtil::encrypt(password);
        QVERIFY(!stored.isEmpty());
        QVERIFY(!stored.contains(password));
        QCOMPARE(EncryptionUtil::decrypt(stored), password);
    }

    void emptyTextIsOneFullBlock() {
        const QString stored = EncryptionUtil::encrypt(QString());
        // The padding adds at least one byte, so empty text still fills a 16-byte block, and
        // Base64 writes 16 bytes as 24 characters.
        QCOMPARE(stored.size(), 24);
        QCOMPARE(EncryptionUtil::decrypt(stored), QString());
    }

    void keyComesFromTheKeyText() {
        QCOMPARE(EncryptionUtil::generateKeyByteArray(kKeyText), QByteArray("0123456789abcdef"));
        // The same bytes as an independent AES-128-ECB/PKCS#5 encoder gives for this key.
        QCOMPARE(EncryptionUtil::encrypt(QStringLiteral("demo1234")),
                 QStringLiteral("SUu2lWYp4fcOuKOLSbdZmQ=="));
    }

    void failuresGiveEmptyText_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("keyText");
        QTest::addColumn<QString>("algorithm");
        QTest::newRow("not base64 of whole blocks") << "abc" << kKeyText << "aes";
        QTest::newRow("random block") << "AAAAAAAAAAAAAAAAAAAAAA==" << kKeyText << "aes";
        QTest::newRow("no key configured") << "AAAAAAAAAAAAAAAAAAAAAA=="
                                           << ""
                                           << "aes";
        QTest::newRow("key of 12 bytes") << "AAAAAAAAAAAAAAAAAAAAAA=="
                                         << "MDEyMzQ1Njc4OWFi"
                                         << "aes";
        QTest::newRow("other algorithm") << "AAAAAAAAAAAAAAAAAAAAAA==" << kKeyText << "blowfish";
    }
    void failuresGiveEmptyText() {
        QFETCH(QString, stored);
        QFETCH(QString, keyText);
        QFETCH(QString, algorithm);
        QCOMPARE(EncryptionUtil::decrypt(stored, algorithm, keyText), QString());
        // Encryption is checked just where the key or the algorithm is at fault. In the first two
        // rows both are good and the stored text alone is bad, so encrypting there would give a
        // real result.
        if (keyText != kKeyText || algorithm != EncryptionUtil::AES)
            QCOMPARE(EncryptionUtil::encrypt(QStringLiteral("secret"), algorithm, keyText),
                     QString());
    }

    void usableKeyNeedsAnAesKeyLength() {
        QVERIFY(EncryptionUtil::hasUsableKey());
        QVERIFY(!EncryptionUtil::hasUsableKey(QString()));
        // Eight Base64 characters with one padding sign hold 5 bytes, while AES takes keys of 16,
        // 24 or 32 bytes.
        QVERIFY(!EncryptionUtil::hasUsableKey(QStringLiteral("c2hvcnQ=")));
    }
};

// No window is needed, so a core application is enough. The moc output is included below because
// the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(TestEncryptionUtil)
#include "tst_encryptionutil.moc"
