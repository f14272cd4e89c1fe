/*
 * Gives the address of a slot's small drawing through the inherited pictureIn, so unknown names
 * yield an empty text here too.
 */
#include "model/SmallSpeciesImagesProxy.h"

QString SmallSpeciesImagesProxy::picture(const QString& name) {
    return pictureIn(QStringLiteral("small"), name);
}
