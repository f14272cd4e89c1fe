/*
 * Fills toolkit::ViewRegistry with the screens of the client and patient records, tying each class
 * to a text name. The work sits in one static function that keeps no state: it runs straight
 * through, one add call per screen, and reports nothing back. Each registered class also has its
 * header included here, so a new screen takes two edits, an include and an add line.
 */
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
#include "view/record/petinfo/healthlog/HealthLog.h"
#include "view/record/petinfo/invoice/InvoiceHistoryView.h"
#include "view/record/petinfo/labwork/Labwork.h"
#include "view/record/petinfo/labwork/LabworkMenuView.h"
#include "view/record/petinfo/medicalhistory/MedicalHistoryDetailView.h"
#include "view/record/petinfo/medicalhistory/MedicalHistoryView.h"
#include "view/record/petinfo/petnotes/PetNotesView.h"
#include "view/record/petinfo/pettask/PetTaskView.h"
#include "view/record/petinfo/radiology/PetRadiologyDetailView.h"
#include "view/record/petinfo/radiology/PetRadiologyView.h"
#include "view/record/petinfo/reminder/ReminderView.h"
#include "view/record/petinfo/soap/SoapDetailView.h"
#include "view/record/petinfo/soap/SoapView.h"
#include "view/record/petinfo/status/EditStatusView.h"
#include "view/record/petinfo/upcomingappointment/UpcomingAppointmentView.h"
#include "view/record/petinfo/upcomingappointment/UpcomingFilterView.h"
#include "view/record/petinfo/veduzov/AssociatedBookmarkList.h"

// Until this has run, the registry has none of these entries from here, so it belongs before the
// first lookup by name. No line uses the result of an earlier one, so their order expresses
// grouping and not a dependency.
void RecordCatalog::registerScreens() {
    using toolkit::ViewRegistry;
    // Each key repeats its class name letter for letter. The compiler checks the class but not the
    // text, so a renamed class keeps its old key and a misspelt key still compiles.
    ViewRegistry::add<ClientRecord>(QStringLiteral("ClientRecord"));
    ViewRegistry::add<PetInfo>(QStringLiteral("PetInfo"));
    ViewRegistry::add<FamilyMemberView>(QStringLiteral("FamilyMemberView"));
    ViewRegistry::add<EditStatusView>(QStringLiteral("EditStatusView"));
    // The gallery and the upload screen share a data shape: UploadImageView::returnObject()
    // answers with photoType and subjectInfo, the same two keys the gallery is opened with. A
    // change to either key has to be made on both sides.
    ViewRegistry::add<PhotoGallery>(QStringLiteral("PhotoGallery"));
    ViewRegistry::add<UploadImageView>(QStringLiteral("UploadImageView"));
    ViewRegistry::add<ClientEducationView>(QStringLiteral("ClientEducationView"));
    ViewRegistry::add<AddArticlesLibrary>(QStringLiteral("AddArticlesLibrary"));
    ViewRegistry::add<AssociatedArticle>(QStringLiteral("AssociatedArticle"));
    ViewRegistry::add<SentEmailArticles>(QStringLiteral("SentEmailArticles"));
    ViewRegistry::add<UpcomingAppointmentView>(QStringLiteral("UpcomingAppointmentView"));
    ViewRegistry::add<UpcomingFilterView>(QStringLiteral("UpcomingFilterView"));
    ViewRegistry::add<UpcomingDetailView>(QStringLiteral("UpcomingDetailView"));
    ViewRegistry::add<MedicalHistoryView>(QStringLiteral("MedicalHistoryView"));
    ViewRegistry::add<MedicalHistoryDetailView>(QStringLiteral("MedicalHistoryDetailView"));
    ViewRegistry::add<SoapView>(QStringLiteral("SoapView"));
    ViewRegistry::add<SoapDetailView>(QStringLiteral("SoapDetailView"));
    ViewRegistry::add<PetRadiologyView>(QStringLiteral("PetRadiologyView"));
    ViewRegistry::add<PetRadiologyDetailView>(QStringLiteral("PetRadiologyDetailView"));
    ViewRegistry::add<ReminderView>(QStringLiteral("ReminderView"));
    ViewRegistry::add<LabworkMenuView>(QStringLiteral("LabworkMenuView"));
    ViewRegistry::add<Labwork>(QStringLiteral("Labwork"));
    // The one class here that is qualified by a namespace; the key leaves petinfo out, so the
    // registered name is plain "HealthLog".
    ViewRegistry::add<petinfo::HealthLog>(QStringLiteral("HealthLog"));
    ViewRegistry::add<PetNotesView>(QStringLiteral("PetNotesView"));
    ViewRegistry::add<PetTaskView>(QStringLiteral("PetTaskView"));
    ViewRegistry::add<InvoiceHistoryView>(QStringLiteral("InvoiceHistoryView"));
    ViewRegistry::add<AssociatedBookmarkList>(QStringLiteral("AssociatedBookmarkList"));
}
