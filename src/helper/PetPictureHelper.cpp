/*
 * Turns species text into a picture by way of a slot name: one table maps lower-case keys to
 * slots, and the chosen name is then looked up in the large or the small picture set. Most of the
 * table is derived from the slot names themselves, with a list of other spellings added on top.
 */
#include "helper/PetPictureHelper.h"

#include "model/SmallSpeciesImagesProxy.h"
#include "model/SpeciesImagesProxy.h"

#include <QHash>

namespace {
const QHash<QString, QString>& lookup() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const QHash<QString, QString> table = [] {
        QHash<QString, QString> keys;
        // Every slot but five is chosen by its own name after "noImage", in lower case.
        const QStringList notByName{QStringLiteral("noImageOther"),
                                    QStringLiteral("noImageUnknown"), QStringLiteral("noImageGPig"),
                                    QStringLiteral("noImagePraired"),
                                    QStringLiteral("noImagePsitaci")};
        for (const QString& slot : SpeciesImagesProxy::names()) {
            // Dropping the seven characters of "noImage" turns noImageDog into the key "dog". The
            // excluded slots get no such key, so the text "unknown" is not found here and ends at
            // the default picture.
            if (!notByName.contains(slot))
                keys.insert(slot.mid(7).toLower(), slot);
        }
        const struct {
            const char* key;
            const char* slot;
        } others[] = {
            {"canine", "noImageDog"},       {"feline", "noImageCat"},
            {"amphibia", "noImageAmphib"},  {"camelid", "noImageCamel"},
            {"caprin", "noImageCaprine"},   {"chin", "noImageChinchil"},
            {"chinch", "noImageChinchil"},  {"guinea pig", "noImageGPig"},
            {"g. pig", "noImageGPig"},      {"g.pig", "noImageGPig"},
            {"lept.", "noImageLept"},       {"mustela", "noImageMustel"},
            {"mustelli", "noImageMustel"},  {"piscin", "noImageFish"},
            {"piscine", "noImageFish"},     {"pocket p", "noImagePocket"},
            {"pocketp", "noImagePocket"},   {"porcine", "noImagePorcin"},
            {"prarie d", "noImagePraired"}, {"praried", "noImagePraired"},
            {"psittaci", "noImagePsitaci"}, {"rodentia", "noImageRodent"},
            {"squirr", "noImageSquirl"},    {"equip", "noImageUnknown"},
            {"hold", "noImageUnknown"},     {"lapine", "noImageUnknown"},
            {"misc", "noImageUnknown"},     {"natmam", "noImageUnknown"},
            {"smam", "noImageUnknown"},
        };
        // Inserted after the derived keys, so an entry here would replace a derived one with the
        // same key.
        for (const auto& entry : others)
            keys.insert(QLatin1String(entry.key), QLatin1String(entry.slot));
        return keys;
    }();
    return table;
}
} // namespace

QString PetPictureHelper::pictureName(const QString& species) {
    // The match is exact apart from case: "Feline" gives noImageCat, but "Feline " with a trailing
    // space falls back to noImageDog.
    return lookup().value(species.toLower(), QStringLiteral("noImageDog"));
}

QString PetPictureHelper::getPicture(const QString& species, bool small) {
    const QString name = pictureName(species);
    return small ? SmallSpeciesImagesProxy::picture(name) : SpeciesImagesProxy::picture(name);
}
