#pragma once

#include <QString>

// Picks the drawing of a patient's kind of animal from the species text of its record.
class PetPictureHelper {
public:
    // The picture (a resource address) of the species' slot, from the small set when `small`.
    static QString getPicture(const QString& species, bool small = false);
    // The slot name the species text chooses: the lower-cased text looked up as it is;
    // any text the table does not know gives noImageDog.
    static QString pictureName(const QString& species);
};
