#include "view/record/GalleryScreens.h"

#include "toolkit/ViewRegistry.h"
#include "view/record/PhotoGallery.h"
#include "view/record/UploadImageView.h"
#include "view/record/petinfo/clienteducation/AddArticlesLibrary.h"
#include "view/record/petinfo/clienteducation/ClientEducationView.h"

void GalleryScreens::registerScreens() {
    using toolkit::ViewRegistry;
    ViewRegistry::add<PhotoGallery>(QStringLiteral("PhotoGallery"));
    ViewRegistry::add<UploadImageView>(QStringLiteral("UploadImageView"));
    ViewRegistry::add<ClientEducationView>(QStringLiteral("ClientEducationView"));
    ViewRegistry::add<AddArticlesLibrary>(QStringLiteral("AddArticlesLibrary"));
}
