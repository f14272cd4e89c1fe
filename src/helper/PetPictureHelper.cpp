#include "helper/PetPictureHelper.h"

#include "model/SmallSpeciesImagesProxy.h"
#include "model/SpeciesImagesProxy.h"

#include <QHash>

namespace {
const QHash<QString, QString>& lookup() {
    static const QHash<QString, QString> table = [] {
        QHash<QString, QString> keys;
        // Keys that choose the slot of their own name.
        for (const char* key :
             {"dog",      "cat",      "turtle",   "alpaca",   "amazon",   "amphib",  "anserifo",
              "arachnid", "avian",    "bird",     "bovine",   "camel",    "caprine", "cavie",
              "cavy",     "cervidae", "chinchil", "columbif", "duck",     "equine",  "erinaceo",
              "exotic",   "ferret",   "fish",     "gallifor", "gerbil",   "goat",    "hamster",
              "hedgehog", "herps",    "horse",    "iguana",   "lagomorp", "lept",    "lion",
              "lizard",   "llama",    "mammal",   "mouse",    "murine",   "mustel",  "mustelid",
              "ovine",    "passerin", "pig",      "pocket",   "porcin",   "rabbit",  "raccoon",
              "reptile",  "rodent",   "sheep",    "simian",   "snake",    "squirl",  "swine",
              "tiger"}) {
            const QString text = QLatin1String(key);
            keys.insert(text, QStringLiteral("noImage") + text.left(1).toUpper() + text.mid(1));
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
        for (const auto& entry : others)
            keys.insert(QLatin1String(entry.key), QLatin1String(entry.slot));
        return keys;
    }();
    return table;
}
} // namespace

QString PetPictureHelper::pictureName(const QString& species) {
    return lookup().value(species.toLower(), QStringLiteral("noImageDog"));
}

QString PetPictureHelper::getPicture(const QString& species, bool small) {
    const QString name = pictureName(species);
    return small ? SmallSpeciesImagesProxy::picture(name) : SpeciesImagesProxy::picture(name);
}
