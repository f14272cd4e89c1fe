#include "view/record/RecordCatalog.h"

#include "toolkit/ViewRegistry.h"
#include "view/record/ClientRecord.h"
#include "view/record/PetInfo.h"
#include "view/record/PhotoGallery.h"
#include "view/record/UploadImageView.h"
#include "view/record/clientrecord/familymember/FamilyMemberView.h"
#include "view/record/clientrecord/upcomingapp/UpcomingDetailView.h"
#include "view/record/petinfo/clienteducation/AddArticlesLibrary.h"
#include "view/record/petinfo/clienteducation/AssociatedArticle.h"
#include "view/record/petinfo/clienteducation/ClientEducationView.h"
#include "view/record/petinfo/clienteducation/SentEmailArticles.h"
#include "view/record/petinfo/status/EditStatusView.h"
#include "view/record/petinfo/upcomingappointment/UpcomingAppointmentView.h"
#include "view/record/petinfo/upcomingappointment/UpcomingFilterView.h"

void RecordCatalog::registerScreens() {
    using toolkit::ViewRegistry;
    ViewRegistry::add<ClientRecord>(QStringLiteral("ClientRecord"));
    ViewRegistry::add<PetInfo>(QStringLiteral("PetInfo"));
    ViewRegistry::add<FamilyMemberView>(QStringLiteral("FamilyMemberView"));
    ViewRegistry::add<EditStatusView>(QStringLiteral("EditStatusView"));
    ViewRegistry::add<PhotoGallery>(QStringLiteral("PhotoGallery"));
    ViewRegistry::add<UploadImageView>(QStringLiteral("UploadImageView"));
    ViewRegistry::add<ClientEducationView>(QStringLiteral("ClientEducationView"));
    ViewRegistry::add<AddArticlesLibrary>(QStringLiteral("AddArticlesLibrary"));
    ViewRegistry::add<AssociatedArticle>(QStringLiteral("AssociatedArticle"));
    ViewRegistry::add<SentEmailArticles>(QStringLiteral("SentEmailArticles"));
    ViewRegistry::add<UpcomingAppointmentView>(QStringLiteral("UpcomingAppointmentView"));
    ViewRegistry::add<UpcomingFilterView>(QStringLiteral("UpcomingFilterView"));
    ViewRegistry::add<UpcomingDetailView>(QStringLiteral("UpcomingDetailView"));
}
