/*
 * Binds seven screen classes to string keys in the view registry, which lets a record open a
 * screen without including its header.
 */
#include "view/record/GalleryScreens.h"

#include "toolkit/ViewRegistry.h"
#include "view/record/PhotoGallery.h"
#include "view/record/UploadImageView.h"
#include "view/record/clientrecord/upcomingapp/UpcomingDetailView.h"
#include "view/record/petinfo/clienteducation/AddArticlesLibrary.h"
#include "view/record/petinfo/clienteducation/ClientEducationView.h"
#include "view/record/petinfo/upcomingappointment/UpcomingAppointmentView.h"
#include "view/record/petinfo/upcomingappointment/UpcomingFilterView.h"

// Callers pass these keys as plain strings: PetInfo hands "PhotoGallery" and "ClientEducationView"
// to openScreen. A key changed only here still compiles but no longer matches its callers, so
// change both sides together.
void GalleryScreens::registerScreens() {
    using toolkit::ViewRegistry;
    ViewRegistry::add<PhotoGallery>(QStringLiteral("PhotoGallery"));
    ViewRegistry::add<UploadImageView>(QStringLiteral("UploadImageView"));
    ViewRegistry::add<ClientEducationView>(QStringLiteral("ClientEducationView"));
    ViewRegistry::add<AddArticlesLibrary>(QStringLiteral("AddArticlesLibrary"));
    ViewRegistry::add<UpcomingAppointmentView>(QStringLiteral("UpcomingAppointmentView"));
    ViewRegistry::add<UpcomingFilterView>(QStringLiteral("UpcomingFilterView"));
    ViewRegistry::add<UpcomingDetailView>(QStringLiteral("UpcomingDetailView"));
}
