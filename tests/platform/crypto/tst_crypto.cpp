/*
 * Checks the AES, Base64 and MD5 helpers against fixed answers and by round trips. A slot whose
 * name ends in _data fills a table, and Qt Test then runs the slot of the same name once per row.
 * The Base64 and AES checks pair encoding with decoding, so an error in either direction shows,
 * while fixed texts and a known cipher block catch errors that a round trip would cancel out.
 */
#include <QTest>

#include "platform/crypto/Aes.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Md5.h"

class TestCrypto : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void base64LineBreaks_data() {
        QTest::addColumn<int>("inputBytes");
        QTest::addColumn<bool>("lineBreaks");
        QTest::addColumn<QList<int>>("lineLengths");
        // 57 bytes give exactly 76 characters.
        QTest::newRow("short") << 3 << true << QList<int>{4};
        QTest::newRow("exactly one line") << 57 << true << QList<int>{76};
        // The 58th byte starts a new group of four characters, padding included, hence a second
        // line of 4.
        QTest::newRow("one line and a bit") << 58 << true << QList<int>{76, 4};
        // 114 bytes make 152 characters in two full lines. A line feed after the last one would
        // show up here as a third line of length 0.
        QTest::newRow("two full lines") << 114 << true << QList<int>{76, 76};
        QTest::newRow("no breaks asked") << 114 << false << QList<int>{152};
    }
    void base64LineBreaks() {
        QFETCH(int, inputBytes);
        QFETCH(bool, lineBreaks);
        QFETCH(QList<int>, lineLengths);
        QByteArray data(inputBytes, Qt::Uninitialized);
        // The buffer starts uninitialized, so every byte is set. Steps of 7 do not repeat within
        // 256 bytes, so a lost or swapped group changes the decoded data.
        for (int i = 0; i < inputBytes; ++i)
            data[i] = char(i * 7 + 1);
        const QString encoded = Base64::encode(data, lineBreaks);
        const QStringList lines = encoded.split(QLatin1Char('\n'));
        QList<int> lengths;
        for (const QString& line : lines)
            lengths.append(int(line.size()));
        QCOMPARE(lengths, lineLengths);
        QCOMPARE(Base64::decode(encoded), data);
    }

    void base64DecodeSkipsForeignCharacters_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("line feeds") << "aGVs\nbG8=\n" << QByteArray("hello");
        QTest::newRow("spaces and CR") << " aGVs bG8=\r\n" << QByteArray("hello");
        // Without the five foreign characters this is "aGVsbG8", so the row covers missing padding
        // as well.
        QTest::newRow("junk") << "a*G#V%s!b~G8" << QByteArray("hello");
        QTest::newRow("missing padding") << "aGVsbG8" << QByteArray("hello");
        QTest::newRow("empty") << "" << QByteArray();
    }
    void base64DecodeSkipsForeignCharacters() {
        QFETCH(QString, text);
        QFETCH(QByteArray, expected);
        QCOMPARE(Base64::decode(text), expected);
    }

    void aesMatchesKnownVector() {
        // AES-128 single block (FIPS-197 style vector); PKCS#5 adds one block of padding.
        const QByteArray key = QByteArray::fromHex("2b7e151628aed2a6abf7158809cf4f3c");
        const QByteArray plain = QByteArray::fromHex("6bc1bee22e409f96e93d7e117393172a");
        QByteArray cipher;
        QVERIFY(Aes::encryptEcb(key, plain, &cipher));
        QCOMPARE(cipher.size(), 32);
        QCOMPARE(cipher.left(16).toHex(), QByteArray("3ad77bb40d7a3660a89ecaf32466ef97"));
        QByteArray back;
        QVERIFY(Aes::decryptEcb(key, cipher, &back));
        QCOMPARE(back, plain);
    }

    void aesRoundTripsEveryKeySize_data() {
        QTest::addColumn<int>("keySize");
        QTest::newRow("128") << 16;
        QTest::newRow("192") << 24;
        QTest::newRow("256") << 32;
    }
    void aesRoundTripsEveryKeySize() {
        QFETCH(int, keySize);
        const QByteArray key(keySize, 'k');
        // The two umlauts take two bytes each in UTF-8: 12 characters become 14 bytes, which
        // padding fills up to one block of 16.
        const QByteArray plain = QStringLiteral("pässwörd 123").toUtf8();
        QByteArray cipher, back;
        QVERIFY(Aes::encryptEcb(key, plain, &cipher));
        QCOMPARE(cipher.size() % 16, 0);
        QVERIFY(Aes::decryptEcb(key, cipher, &back));
        QCOMPARE(back, plain);
    }

    void aesReportsBadInput_data() {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("cipher");
        // Each row breaks one thing only: the bad keys come with a 16-byte cipher, the bad ciphers
        // with a 16-byte key.
        QTest::newRow("empty key") << QByteArray() << QByteArray(16, 'x');
        QTest::newRow("15-byte key") << QByteArray(15, 'k') << QByteArray(16, 'x');
        QTest::newRow("33-byte key") << QByteArray(33, 'k') << QByteArray(16, 'x');
        QTest::newRow("ragged cipher") << QByteArray(16, 'k') << QByteArray(15, 'x');
        QTest::newRow("empty cipher") << QByteArray(16, 'k') << QByteArray();
        QTest::newRow("bad padding") << QByteArray(16, 'k') << QByteArray(16, 'x');
    }
    void aesReportsBadInput() {
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, cipher);
        // A marker value shows that a failed call leaves the output as it was.
        QByteArray out("untouched");
        QString error;
        QVERIFY(!Aes::decryptEcb(key, cipher, &out, &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(out, QByteArray("untouched"));
        // Only the rows with a bad key go on to encrypt, which has to refuse the same keys.
        if (!Aes::isValidKey(key)) {
            QVERIFY(!Aes::encryptEcb(key, "text", &out, &error));
            QCOMPARE(out, QByteArray("untouched"));
        }
    }

    void md5IsLowerCaseHex() {
        QCOMPARE(Md5::hex(""), QStringLiteral("d41d8cd98f00b204e9800998ecf8427e"));
        QCOMPARE(Md5::hex("MyEmailAddress@example.com"),
                 QStringLiteral("a957567ba0ce0106c0d1cfa646acdb71"));
    }
};

// The class is declared in a .cpp file, so the moc output for Q_OBJECT has to be included below
// it.
QTEST_GUILESS_MAIN(TestCrypto)
#include "tst_crypto.moc"
