#include "view/record/GalleryScreens.h"

#include "toolkit/ViewRegistry.h"
#include "view/record/PhotoGallery.h"
#include "view/record/UploadImageView.h"

void GalleryScreens::registerScreens() {
    using toolkit::ViewRegistry;
    ViewRegistry::add<PhotoGallery>(QStringLiteral("PhotoGallery"));
    ViewRegistry::add<UploadImageView>(QStringLiteral("UploadImageView"));
}
