#pragma once

#include <QString>
#include <QStringList>

// The large drawings of the kinds of animal, shown for a patient without a photo: one picture
// (an embedded resource address) per slot name, from noImageDog to noImageTiger.
class SpeciesImagesProxy {
public:
    // The 62 slot names, in order; the small set has the same ones.
    static const QStringList& names();
    // The resource address of a slot's picture, or an empty text for an unknown name.
    static QString picture(const QString& name);

protected:
    static QString pictureIn(const QString& set, const QString& name);
};
