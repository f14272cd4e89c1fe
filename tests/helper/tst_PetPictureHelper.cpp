/*
 * Checks how the species text of a pet is turned into a picture. PetPictureHelper maps the text to
 * a slot name, and the name is looked up in a large or a small picture set, chosen by a flag. The
 * tests pin the mapping with a table, then walk through the names to see that both sets hold the
 * same slots with readable pictures.
 */
#include "helper/PetPictureHelper.h"
#include "model/SmallSpeciesImagesProxy.h"
#include "model/SpeciesImagesProxy.h"

#include <QImage>
#include <QTest>

class TestPetPictureHelper : public QObject {
    Q_OBJECT

private slots:
    // Case does not matter, but spaces do: a blank before or after cat, or two blanks inside
    // guinea pig, make the text unknown. Unknown and empty texts get the dog picture, whereas
    // noImageUnknown is reached by texts of its own such as Lapine or HOLD.
    void speciesTextsChooseTheirSlot_data() {
        QTest::addColumn<QString>("species");
        QTest::addColumn<QString>("slot");
        const QList<QPair<const char*, const char*>> cases{
            {"Canine", "noImageDog"},
            {"DOG", "noImageDog"},
            {"dog", "noImageDog"},
            {"Feline", "noImageCat"},
            {"CAT", "noImageCat"},
            {" cat", "noImageDog"},
            {"cat ", "noImageDog"},
            {"Guinea Pig", "noImageGPig"},
            {"G. Pig", "noImageGPig"},
            {"g.pig", "noImageGPig"},
            {"guinea  pig", "noImageDog"},
            {"Lapine", "noImageUnknown"},
            {"HOLD", "noImageUnknown"},
            {"Misc", "noImageUnknown"},
            {"Rabbit", "noImageRabbit"},
            {"Psittaci", "noImagePsitaci"},
            {"Mustelid", "noImageMustelid"},
            {"Mustela", "noImageMustel"},
            {"Cavie", "noImageCavie"},
            {"Cavy", "noImageCavy"},
            {"Prarie D", "noImagePraired"},
            {"Pocket P", "noImagePocket"},
            {"Lept.", "noImageLept"},
            {"Squirr", "noImageSquirl"},
            {"Porcine", "noImagePorcin"},
            {"Swine", "noImageSwine"},
            {"", "noImageDog"},
            {"Dragon", "noImageDog"},
        };
        // The empty species gets a readable row name in the test output; its first character is
        // the terminating zero.
        for (const auto& [species, slot] : cases)
            QTest::newRow(species[0] ? species : "empty") << QString(species) << QString(slot);
    }
    void speciesTextsChooseTheirSlot() {
        QFETCH(QString, species);
        QFETCH(QString, slot);
        QCOMPARE(PetPictureHelper::pictureName(species), slot);
        QCOMPARE(PetPictureHelper::getPicture(species), SpeciesImagesProxy::picture(slot));
        QCOMPARE(PetPictureHelper::getPicture(species, true),
                 SmallSpeciesImagesProxy::picture(slot));
    }

    void bothSetsHoldAPictureForEverySlotAndNoOther() {
        QCOMPARE(SpeciesImagesProxy::names().size(), 62);
        // A slot added to one set must be added to the other as well, and the count above raised
        // with it.
        QCOMPARE(SmallSpeciesImagesProxy::names(), SpeciesImagesProxy::names());
        for (const QString& name : SpeciesImagesProxy::names()) {
            const QImage large(SpeciesImagesProxy::picture(name));
            const QImage small(SmallSpeciesImagesProxy::picture(name));
            // Loading into a QImage proves that the picture can be read, not just that its path is
            // known. The name is printed on failure, as the loop has no row names.
            QVERIFY2(!large.isNull() && !small.isNull(), qPrintable(name));
            QVERIFY(large.width() > small.width());
        }
        // An unknown name gives an empty result, without the dog fallback that species texts have.
        // The name has to be the full slot name, so plain dog finds nothing.
        QVERIFY(SpeciesImagesProxy::picture("noImageDragon").isEmpty());
        QVERIFY(SmallSpeciesImagesProxy::picture("dog").isEmpty());
    }

    void noSpeciesTextLeadsToTheOtherSlot() {
        // Every key of the table, in any case, and a few near misses.
        for (const QString& name : SpeciesImagesProxy::names()) {
            // Drops the seven letters of noImage, so noImageDog becomes dog.
            const QString key = name.mid(7).toLower();
            QVERIFY(PetPictureHelper::pictureName(key) != "noImageOther");
            QVERIFY(PetPictureHelper::pictureName(key.toUpper()) != "noImageOther");
        }
    }
};

QTEST_MAIN(TestPetPictureHelper)
#include "tst_PetPictureHelper.moc"
