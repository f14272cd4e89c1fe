/*
 * Supplies the shared icons as pixmaps, either at a fixed size or at the size that suits the
 * screen. The fixed-size functions go through icon(), which turns a picture name into a skin path
 * and loads it at the wanted size. The functions without a number pass three of those results to
 * Density::pick. QPixmap needs a running QGuiApplication, so none of these may be called before it
 * exists.
 */
#include "model/ImageProxy.h"

#include "helper/SkinPictures.h"
#include "toolkit/Density.h"
#include "toolkit/Picture.h"

namespace {
QPixmap icon(const char* name, int size) {
    return toolkit::Picture::load(SkinPictures::path(name), size);
}
} // namespace

QPixmap ImageProxy::checkmark32() {
    return icon("check", 32);
}
QPixmap ImageProxy::checkmark48() {
    return icon("check", 48);
}
QPixmap ImageProxy::checkmark64() {
    return icon("check", 64);
}
QPixmap ImageProxy::phon24() {
    return icon("phone", 24);
}
QPixmap ImageProxy::phon32() {
    return icon("phone", 32);
}
QPixmap ImageProxy::phon42() {
    return icon("phone", 42);
}
QPixmap ImageProxy::kindpost24() {
    return icon("mail", 24);
}
QPixmap ImageProxy::kindpost32() {
    return icon("mail", 32);
}
QPixmap ImageProxy::kindpost42() {
    return icon("mail", 42);
}
QPixmap ImageProxy::arrowBlue24() {
    return icon("chevron", 24);
}
QPixmap ImageProxy::arrowBlue32() {
    return icon("chevron", 32);
}
QPixmap ImageProxy::arrowBlue42() {
    return icon("chevron", 42);
}
QPixmap ImageProxy::deleted24() {
    return icon("deleted", 24);
}
QPixmap ImageProxy::deleted32() {
    return icon("deleted", 32);
}
QPixmap ImageProxy::deleted42() {
    return icon("deleted", 42);
}
// Exists in one size only, so it is the same 80 at every density.
QPixmap ImageProxy::noUserImage() {
    return icon("no_user", 80);
}

// The order is small, middle, large. At density 320, for example, the 64 picture is returned. C++
// evaluates all three arguments before pick runs, so each call asks for all three sizes.
QPixmap ImageProxy::checkmark() {
    return toolkit::Density::pick(checkmark32(), checkmark48(), checkmark64());
}
QPixmap ImageProxy::phon() {
    return toolkit::Density::pick(phon24(), phon32(), phon42());
}
QPixmap ImageProxy::kindpost() {
    return toolkit::Density::pick(kindpost24(), kindpost32(), kindpost42());
}
// The app's one row chevron: a tap on the row opens what it shows.
QPixmap ImageProxy::arrowBlue() {
    return toolkit::Density::pick(arrowBlue24(), arrowBlue32(), arrowBlue42());
}
QPixmap ImageProxy::deleted() {
    return toolkit::Density::pick(deleted24(), deleted32(), deleted42());
}
