/*
 * Checks how an image control builds the address of a Gravatar picture and when it uses it. The
 * email becomes an MD5 hash, which is joined with the size, the rating and a fallback image into
 * one address; the layout pass then takes that address as the source. The base addresses come from
 * a shared settings object, so init sets them before each test and cleanup clears them again.
 */
#include "StandinFixture.h"
#include "helper/GravatarImage.h"
#include "platform/config/DeploymentSettings.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QTest>

class TestGravatarImage : public QObject {
    Q_OBJECT

    static QString md5(const QString& text) {
        return QString::fromLatin1(
            QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
    }

private slots:
    void init() {
        DeploymentSettings::instance().setText(DeploymentSettings::AvatarAddress,
                                               "http://127.0.0.1:9/avatars");
        DeploymentSettings::instance().setText(DeploymentSettings::WebsiteServiceAddress,
                                               "http://site.test/halverns");
    }
    void cleanup() { DeploymentSettings::instance().clear(); }

    void sizesOutsideTheRangeReturnTo80_data() {
        QTest::addColumn<double>("given");
        QTest::addColumn<int>("kept");
        // Sizes from 1 to 511 are kept; 512 is already outside the range.
        QTest::newRow("511") << 511.0 << 511;
        QTest::newRow("1") << 1.0 << 1;
        QTest::newRow("512") << 512.0 << 80;
        QTest::newRow("0") << 0.0 << 80;
        QTest::newRow("-5") << -5.0 << 80;
    }
    void sizesOutsideTheRangeReturnTo80() {
        QFETCH(double, given);
        QFETCH(int, kept);
        GravatarImage image;
        image.setSize(given);
        QCOMPARE(image.imageSize(), kept);
    }

    void ratingsAreKeptAsWrittenWhenKnown() {
        GravatarImage image;
        image.setRating("pg");
        QCOMPARE(image.rating(), QString("pg"));
        image.setRating("PG");
        QCOMPARE(image.rating(), QString("PG"));
        // An unknown rating is ignored and the earlier one stays. Known ones match in either case
        // but keep their spelling.
        image.setRating("nc17");
        QCOMPARE(image.rating(), QString("PG"));
    }

    void theHashIsOfTheTrimmedLowerCaseAddress() {
        GravatarImage image;
        QVERIFY(image.hashEmail().isNull());
        image.setEmail("  Ann.Lee@Example.ORG \t");
        // Case and outer blanks don't change the hash, while email gives back the text exactly as
        // it was set.
        QCOMPARE(image.hashEmail(), md5("ann.lee@example.org"));
        QCOMPARE(image.email(), QString("  Ann.Lee@Example.ORG \t"));
        image.setEmail(QString()); // an empty address keeps the earlier hash
        QCOMPARE(image.hashEmail(), md5("ann.lee@example.org"));
    }

    void theAvatarAddressCarriesSizeRatingAndDefault() {
        GravatarImage image;
        image.setEmail("ann@example.org");
        // The fallback address travels as a query value inside another address, so its colon and
        // slashes are percent-encoded.
        QCOMPARE(GravatarImage::defaultImageAddress(),
                 QString("http%3A%2F%2Fsite.test%2Fhalverns%2Fcontent%2Fimages%2Fno-user.png"));
        QCOMPARE(image.avatarAddress(),
                 "http://127.0.0.1:9/avatars/avatar/" + md5("ann@example.org") +
                     "?size=80&rating=G&d=" + GravatarImage::defaultImageAddress());
        image.setSize(120);
        image.setRating("x");
        QVERIFY(image.avatarAddress().contains("?size=120&rating=x&d="));
    }

    void avatarModeChoosesItsOwnSourceOnLayout() {
        GravatarImage image;
        // The checks come after validateNow because the source and the square size are settled in
        // the layout pass.
        image.validateNow();
        QCOMPARE(image.source(), GravatarImage::noUserSource()); // no hash yet
        image.setEmail("ann@example.org");
        image.validateNow(); // the layout pass: a square of the size and the avatar address
        QCOMPARE(image.size(), QSize(80, 80));
        QCOMPARE(image.source(), image.avatarAddress());
        image.setSize(120);
        image.validateNow();
        QCOMPARE(image.size(), QSize(120, 120));
        QVERIFY(image.source().contains("size=120"));
        // With avatar mode off, the layout pass leaves a source set by hand alone; with it on, the
        // pass chose the source itself.
        image.setGravatarImg(false);
        image.setSource("qrc:/skins/phone.svg");
        image.validateNow();
        QCOMPARE(image.source(), QString("qrc:/skins/phone.svg"));
    }
};

QTEST_MAIN(TestGravatarImage)
#include "tst_GravatarImage.moc"
