/*
 * Turns a slot name into the address of an embedded SVG drawing. The large and small sets share
 * one path: pictureIn registers the resources on first use, checks the name against names() and
 * puts the set into the address. The name list is built once and then shared by reference.
 */
#include "model/SpeciesImagesProxy.h"

// Q_INIT_RESOURCE must be used outside any namespace, hence this free function.
static void loadSpeciesResources() {
    Q_INIT_RESOURCE(species);
}

const QStringList& SpeciesImagesProxy::names() {
    // Built on the first call; C++ makes the initialisation of a local static happen once even
    // with several threads.
    static const QStringList slotNames = [] {
        QStringList list;
        for (const char* kind :
             {"Dog",      "Cat",      "Turtle",   "Other",    "Unknown",  "Alpaca",   "Amazon",
              "Amphib",   "Anserifo", "Arachnid", "Avian",    "Bird",     "Bovine",   "Camel",
              "Caprine",  "Cavie",    "Cavy",     "Cervidae", "Chinchil", "Columbif", "Duck",
              "Equine",   "Erinaceo", "Exotic",   "Ferret",   "Fish",     "GPig",     "Gallifor",
              "Gerbil",   "Goat",     "Hamster",  "Hedgehog", "Herps",    "Horse",    "Iguana",
              "Lagomorp", "Lept",     "Lion",     "Lizard",   "Llama",    "Mammal",   "Mouse",
              "Murine",   "Mustel",   "Mustelid", "Ovine",    "Passerin", "Pig",      "Pocket",
              "Porcin",   "Praired",  "Psitaci",  "Rabbit",   "Raccoon",  "Reptile",  "Rodent",
              "Sheep",    "Simian",   "Snake",    "Squirl",   "Swine",    "Tiger"})
            list << QStringLiteral("noImage") + QLatin1String(kind);
        return list;
    }();
    return slotNames;
}

QString SpeciesImagesProxy::picture(const QString& name) {
    return pictureIn(QStringLiteral("large"), name);
}

QString SpeciesImagesProxy::pictureIn(const QString& set, const QString& name) {
    // The static initialiser makes the registration run once, before the first address is
    // returned.
    static const bool loaded = [] {
        loadSpeciesResources(); // the resources live in a static library: register them by hand
        return true;
    }();
    Q_UNUSED(loaded);
    // The match is exact and case-sensitive: "noImageDog" passes, while "Dog" and "noimagedog"
    // give an empty text.
    if (!names().contains(name))
        return QString();
    // For "large" and "noImageDog" this gives ":/species/large/noImageDog.svg".
    return QStringLiteral(":/species/%1/%2.svg").arg(set, name);
}
