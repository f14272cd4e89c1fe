/*
 * Holds one constant routing table for the remote service wrappers and looks rows up by class
 * name. A row ties a class name to the function that yields its operation table and to the
 * endpoints behind its service fields; each endpoint names a gateway, and the gateway alone
 * decides whether isSoap answers true. A caller goes from a class name through find to a row, and
 * from there to its endpoints and operations. The table is built on the first call of entries, is
 * never changed afterwards and is shared by all callers, so no set-up call is needed before a
 * lookup.
 */
#include "bussiness/ServiceCatalog.h"

#include "bussiness/activity/ApplicationLogService.h"
#include "bussiness/activity/BSAlertLogService.h"
#include "bussiness/activity/LogActivityService.h"
#include "bussiness/activity/TelumaReportService.h"
#include "bussiness/application/ApplicationToolService.h"
#include "bussiness/application/ConfigService.h"
#include "bussiness/application/MobileServices.h"
#include "bussiness/contact/AnimalBackendService.h"
#include "bussiness/contact/BSBookmarkService.h"
#include "bussiness/contact/BSVeDuzovArticleService.h"
#include "bussiness/contact/BSWatchlistService.h"
#include "bussiness/contact/BookmarkService.h"
#include "bussiness/contact/ClientService.h"
#include "bussiness/contact/DIDodeduzaClientService.h"
#include "bussiness/contact/DIDodeduzaPetService.h"
#include "bussiness/contact/OrvNoteService.h"
#include "bussiness/contact/PetService.h"
#include "bussiness/contact/SearchServices.h"
#include "bussiness/contact/VARezOzavOrudizi.h"
#include "bussiness/contact/VeDuzovArticleService.h"
#include "bussiness/contact/VeDuzovNotesWebService.h"
#include "bussiness/contact/VeDuzovServices.h"
#include "bussiness/contact/VetInfoService.h"
#include "bussiness/contact/WatchlistService.h"
#include "bussiness/halverns/BSHalvernsService.h"
#include "bussiness/halverns/DailyOverviewService.h"
#include "bussiness/halverns/HalvernClientService.h"
#include "bussiness/halverns/HalvernsScheduleService.h"
#include "bussiness/halverns/LinkTrackerServices.h"
#include "bussiness/halverns/MailingAddressServices.h"
#include "bussiness/halverns/NotificationService.h"
#include "bussiness/halverns/PostCardServices.h"
#include "bussiness/halverns/ReportService.h"
#include "bussiness/halverns/SurveyBackendMessageServices.h"
#include "bussiness/halverns/SurveyClientServices.h"
#include "bussiness/halverns/TwillioMessagesServices.h"
#include "bussiness/review/HalvernsHospitalReview.h"
#include "bussiness/review/HospitalReviewsService.h"
#include "bussiness/schedule/AppointmentEventService.h"
#include "bussiness/schedule/BSAppointmentEventService.h"
#include "bussiness/schedule/BSAppointmentService.h"
#include "bussiness/schedule/BSClientTaskService.h"
#include "bussiness/schedule/SchedulerService.h"
#include "bussiness/schedule/TaskService.h"
#include "bussiness/transaction/TransactionService.h"
#include "bussiness/treatment/BSFollowServices.h"
#include "bussiness/treatment/BSVevAdizService.h"
#include "bussiness/treatment/FollowService.h"
#include "bussiness/treatment/TreatmentService.h"
#include "bussiness/treatment/VevadizService.h"

// Gateway, destination and server-side source of every remote service.
const QList<ServiceCatalog::Entry>& ServiceCatalog::entries() {
    using Gateway = ServiceCatalog::Gateway;
    // Rows follow one pattern per gateway. Practice rows use the destination VeDuzovServices,
    // Website rows use Halverns and the ReviewService row uses HalvernsReviews, each with a dotted
    // source name. The two SOAP rows, VeDuzovNotesWebService and VeDuzovServices, leave
    // destination and source as null strings, so code that reads those two values should ask
    // isSoap first. Six classes have two endpoints; both share gateway and destination and differ
    // in field and source. For DIDodeduzaPetService, "service" leads to the source ending in
    // PetService and "newservice" to the one ending in PetSearchService. The second field's
    // spelling varies by class, so take it from the row.
    static const QList<Entry> table{
        {QStringLiteral("AnimalBackendService"),
         &AnimalBackendService::operations,
         {{QStringLiteral("service"), Gateway::Website, QStringLiteral("Halverns"),
           QStringLiteral("Halverns.Services.AnimalBackendService")},
          {QStringLiteral("serviceBackend"), Gateway::Website, QStringLiteral("Halverns"),
           QStringLiteral("Halverns.Services.AnimalBackendService.ServiceBackend")}}},
        {QStringLiteral("ApplicationLogService"),
         &ApplicationLogService::operations,
         {{QStringLiteral("service"), Gateway::Practice, QStringLiteral("VeDuzovServices"),
           QStringLiteral("Orv.VeDuzovServices.Controllers.Activity.ApplicationLogService")}}},
        {QStringLiteral("ApplicationToolService"),
         &ApplicationToolService::operations,
         {{QStringLiteral("service"), Gateway::Website, QStringLiteral("Halverns"),
           QStringLiteral("Halverns.Services.ApplicationToolService")},
          {QStringLiteral("serviceBack"), Gateway::Website, QStringLiteral("Halverns"),
           QStringLiteral("Halverns.Services.ApplicationToolService.ServiceBack")}}},
        {QStringLiteral("AppointmentEventService"),
         &AppointmentEventService::operations,
         {{QStringLiteral("service"), Gateway::Practice, QStringLiteral("VeDuzovServices"),
           QStringLiteral("Orv.VeDuzovServices.Controllers.Schedule.AppointmentEventService")}}},
        {QStringLiteral("BSAlertLogService"),
         &BSAlertLogService::operations,
         {{QStringLiteral("service"), Gateway::Practice, QStringLiteral("VeDuzovServices"),
           QStringLiteral("Orv.VeDuzovServices.Controllers.Activity.BSAlertLogService")}}},
        {QStringLiteral("BSAppointmentEventService"),
         &BSAppointmentEventService::operations,
         {{QStringLiteral("service"), Gateway::Practice, QStringLiteral("VeDuzovServices"),
           QStringLiteral("Orv.VeDuzovServices.Controllers.Schedule.BSAppointmentEventService")}}},
        {QStringLiteral("BSAppointmentService"),
         &BSAppointmentService::operations,
         {{QStringLiteral("service"), Gateway::Practice, QStringLiteral("VeDuzovServices"),
           QStringLiteral("Orv.VeDuzovServices.Controllers.Schedule.BSAppointmentService")}}},
        {QStringLiteral("BSBookmarkService"),
         &BSBookmarkService::operations,
         {{QStringLiteral("service"), Gateway::Practice, QStringLiteral("VeDuzovServices"),
           QStringLiteral("Orv.VeDuzovServices.Controllers.Contact.BSBookmarkService")}}},
        {QStringLiteral("BSClientTaskService"),
         &BSClientTaskService::operations,
         {{QStringLiteral("service"), Gateway::Practice, QStringLiteral("VeDuzovServices"),
           QStringLiteral("Orv.VeDuzovServices.Controllers.Schedule.BSClientTaskService")}}},
        {QStringLiteral("BSFollowServices"),
         &BSFollowServices::operations,
         {{QStringLiteral("service"), Gateway::Practice, QStringLiteral("VeDuzovServices"),
           QStringLiteral("Orv.VeDuzovServices.Controllers.Treatment.BSFollowServices")}}},
        {QStringLiteral("BSHalvernsService"),
         &BSHalvernsService::operations,
         {{QStringLiteral("service"), Gateway::Website, QStringLiteral("Halverns"),
           QStringLiteral("Halverns.Services.BSHalvernsService")}}},
        {QStringLiteral("BSVeDuzovArticleService"),
         &BSVeDuzovArticleService::operations,
         {{QStringLiteral("ROSearchService"), Gateway::Practice, QStringLiteral("VeDuzovServices"),
           QStringLiteral("Orv.VeDuzovServices.Controllers.Contact.BSVeDuzovArticleService")}}},
        {QStringLiteral("BSVevAdizService"),
         &BSVevAdizService::operations,
         {{QStringLiteral("service"), Gateway::Practice, QStringLiteral("VeDuzovServices"),
           QStringLiteral("Orv.VeDuzovServices.Controllers.Treatment.BSVevAdizService")}}},
        {QStringLiteral("BSWatchlistService"),
         &BSWatchlistService::operations,
         {{QStringLiteral("service"), Gateway::Practice, QStringLiteral("VeDuzovServices"),
           QStringLiteral("Orv.VeDuzovServices.Controllers.Contact.BSWatchlistService")}}},
        {QStringLiteral("BookmarkService"),
         &BookmarkService::operations,
         {{QStringLiteral("service"), Gateway::Practice, QStringLiteral("VeDuzovServices"),
           QStringLiteral("Orv.VeDuzovServices.Controllers.Contact.BookmarkService")}}},
        {QStringLiteral("ClientService"),
         &ClientService::operations,
         {{QStringLiteral("service"), Gateway::Practice, QStringLiteral("VeDuzovServices"),
           QStringLiteral("Orv.VeDuzovServices.Controllers.Contact.ClientService")}}},
        {QStringLiteral("ConfigService"),
         &ConfigService::operations,
         {{QStringLiteral("service"), Gateway::Practice, QStringLiteral("VeDuzovServices"),
           QStringLiteral("Orv.VeDuzovServices.Controllers.Application.ConfigService")}}},
        {QStringLiteral("DIDodeduzaClientService"),
         &DIDodeduzaClientService::operations,
         {{QStringLiteral("service"), Gateway::Practice, QStringLiteral("VeDuzovServices"),
           QStringLiteral("Orv.VeDuzovServices.DIDodeduza.ClientService")}}},
        {QStringLiteral("DIDodeduzaPetService"),
         &DIDodeduzaPetService::operations,
         {{QStringLiteral("service"), Gateway::Practice, QStringLiteral("VeDuzovServices"),
           QStringLiteral("Orv.VeDuzovServices.DIDodeduza.PetService")},
          {QStringLiteral("newservice"), Gateway::Practice, QStringLiteral("VeDuzovServices"),
           QStringLiteral("Orv.VeDuzovServices.DIDodeduza.PetSearchService")}}},
        {QStringLiteral("DailyOverviewService"),
         &DailyOverviewService::operations,
         {{QStringLiteral("service"), Gateway::Website, QStringLiteral("Halverns"),
           QStringLiteral("Halverns.Services.DailyOverviewService")}}},
        {QStringLiteral("FollowService"),
         &FollowService::operations,
         {{QStringLiteral("service"), Gateway::Practice, QStringLiteral("VeDuzovServices"),
           QStringLiteral("Orv.VeDuzovServices.Controllers.Treatment.FollowService")}}},
        {QStringLiteral("HalvernClientService"),
         &HalvernClientService::operations,
         {{QStringLiteral("service"), Gateway::Website, QStringLiteral("Halverns"),
           QStringLiteral("Halverns.Services.HalvernClientService")},
          {QStringLiteral("serviceFrontEnd"), Gateway::Website, QStringLiteral("Halverns"),
           QStringLiteral("Halverns.Services.HalvernClientService.ServiceFrontEnd")}}},
        {QStringLiteral("HalvernsHospitalReview"),
         &HalvernsHospitalReview::operations,
         {{QStringLiteral("service"), Gateway::Website, QStringLiteral("Halverns"),
           QStringLiteral("Halverns.Services.HalvernsHospitalReview")}}},
        {QStringLiteral("HalvernsScheduleService"),
         &HalvernsScheduleService::operations,
         {{QStringLiteral("service"), Gateway::Website, QStringLiteral("Halverns"),
           QStringLiteral("Halverns.Services.HalvernsScheduleService")},
          {QStringLiteral("serviceBackEnd"), Gateway::Website, QStringLiteral("Halverns"),
           QStringLiteral("Halverns.Services.HalvernsScheduleService.ServiceBackEnd")}}},
        {QStringLiteral("HospitalReviewsService"),
         &HospitalReviewsService::operations,
         {{QStringLiteral("service"), Gateway::ReviewService, QStringLiteral("HalvernsReviews"),
           QStringLiteral("Halverns.Reviews.HospitalReviewsService")}}},
        {QStringLiteral("LinkTrackerServices"),
         &LinkTrackerServices::operations,
         {{QStringLiteral("service"), Gateway::Website, QStringLiteral("Halverns"),
           QStringLiteral("Halverns.Services.LinkTrackerServices")}}},
        {QStringLiteral("LogActivityService"),
         &LogActivityService::operations,
         {{QStringLiteral("service"), Gateway::Practice, QStringLiteral("VeDuzovServices"),
           QStringLiteral("Orv.VeDuzovServices.Controllers.Activity.LogActivityService")}}},
        {QStringLiteral("MailingAddressServices"),
         &MailingAddressServices::operations,
         {{QStringLiteral("service"), Gateway::Website, QStringLiteral("Halverns"),
           QStringLiteral("Halverns.Services.MailingAddressServices")}}},
        {QStringLiteral("MobileServices"),
         &MobileServices::operations,
         {{QStringLiteral("service"), Gateway::Practice, QStringLiteral("VeDuzovServices"),
           QStringLiteral("Orv.VeDuzovServices.Controllers.Application.MobileServices")}}},
        {QStringLiteral("NotificationService"),
         &NotificationService::operations,
         {{QStringLiteral("service"), Gateway::Website, QStringLiteral("Halverns"),
           QStringLiteral("Halverns.Services.NotificationService")}}},
        {QStringLiteral("OrvNoteService"),
         &OrvNoteService::operations,
         {{QStringLiteral("service"), Gateway::Practice, QStringLiteral("VeDuzovServices"),
           QStringLiteral("Orv.VeDuzovServices.Controllers.Contact.OrvNoteService")}}},
        {QStringLiteral("PetService"),
         &PetService::operations,
         {{QStringLiteral("service"), Gateway::Practice, QStringLiteral("VeDuzovServices"),
           QStringLiteral("Orv.VeDuzovServices.Controllers.Contact.PetService")}}},
        {QStringLiteral("PostCardServices"),
         &PostCardServices::operations,
         {{QStringLiteral("service"), Gateway::Website, QStringLiteral("Halverns"),
           QStringLiteral("Halverns.Services.PostCardServices")}}},
        {QStringLiteral("ReportService"),
         &ReportService::operations,
         {{QStringLiteral("service"), Gateway::Website, QStringLiteral("Halverns"),
           QStringLiteral("Halverns.Services.ReportService")}}},
        {QStringLiteral("SchedulerService"),
         &SchedulerService::operations,
         {{QStringLiteral("service"), Gateway::Practice, QStringLiteral("VeDuzovServices"),
           QStringLiteral("Orv.VeDuzovServices.Controllers.Schedule.SchedulerService")}}},
        {QStringLiteral("SearchServices"),
         &SearchServices::operations,
         {{QStringLiteral("service"), Gateway::Practice, QStringLiteral("VeDuzovServices"),
           QStringLiteral("Orv.VeDuzovServices.Controllers.Contact.SearchServices")}}},
        {QStringLiteral("SurveyBackendMessageServices"),
         &SurveyBackendMessageServices::operations,
         {{QStringLiteral("service"), Gateway::Website, QStringLiteral("Halverns"),
           QStringLiteral("Halverns.Services.SurveyBackendMessageServices")},
          {QStringLiteral("serviceBackEnd"), Gateway::Website, QStringLiteral("Halverns"),
           QStringLiteral("Halverns.Services.SurveyBackendMessageServices.ServiceBackEnd")}}},
        {QStringLiteral("SurveyClientServices"),
         &SurveyClientServices::operations,
         {{QStringLiteral("service"), Gateway::Website, QStringLiteral("Halverns"),
           QStringLiteral("Halverns.Services.SurveyClientServices")}}},
        {QStringLiteral("TaskService"),
         &TaskService::operations,
         {{QStringLiteral("service"), Gateway::Practice, QStringLiteral("VeDuzovServices"),
           QStringLiteral("Orv.VeDuzovServices.Controllers.Schedule.TaskService")}}},
        {QStringLiteral("TelumaReportService"),
         &TelumaReportService::operations,
         {{QStringLiteral("service"), Gateway::Practice, QStringLiteral("VeDuzovServices"),
           QStringLiteral("Orv.VeDuzovServices.Controllers.Activity.TelumaReportService")}}},
        {QStringLiteral("TransactionService"),
         &TransactionService::operations,
         {{QStringLiteral("service"), Gateway::Practice, QStringLiteral("VeDuzovServices"),
           QStringLiteral("Orv.VeDuzovServices.Controllers.Transaction.TransactionService")}}},
        {QStringLiteral("TreatmentService"),
         &TreatmentService::operations,
         {{QStringLiteral("service"), Gateway::Practice, QStringLiteral("VeDuzovServices"),
           QStringLiteral("Orv.VeDuzovServices.Controllers.Treatment.TreatmentService")}}},
        {QStringLiteral("TwillioMessagesServices"),
         &TwillioMessagesServices::operations,
         {{QStringLiteral("service"), Gateway::Website, QStringLiteral("Halverns"),
           QStringLiteral("Halverns.Services.TwillioMessagesServices")}}},
        {QStringLiteral("VARezOzavOrudizi"),
         &VARezOzavOrudizi::operations,
         {{QStringLiteral("service"), Gateway::Practice, QStringLiteral("VeDuzovServices"),
           QStringLiteral("Orv.VeDuzovServices.Controllers.Contact.VARezOzavOrudizi")}}},
        {QStringLiteral("VeDuzovArticleService"),
         &VeDuzovArticleService::operations,
         {{QStringLiteral("ROSearchService"), Gateway::Practice, QStringLiteral("VeDuzovServices"),
           QStringLiteral("Orv.VeDuzovServices.Controllers.Contact.VeDuzovArticleService")}}},
        {QStringLiteral("VeDuzovNotesWebService"),
         &VeDuzovNotesWebService::operations,
         {{QStringLiteral("wsVeDuzov"), Gateway::NotesWebService, QString(), QString()}}},
        {QStringLiteral("VeDuzovServices"),
         &VeDuzovServices::operations,
         {{QStringLiteral("wsVeDuzov"), Gateway::VeDuzovWebService, QString(), QString()}}},
        {QStringLiteral("VetInfoService"),
         &VetInfoService::operations,
         {{QStringLiteral("service"), Gateway::Practice, QStringLiteral("VeDuzovServices"),
           QStringLiteral("Orv.VeDuzovServices.Controllers.Contact.VetInfoService")}}},
        {QStringLiteral("VevadizService"),
         &VevadizService::operations,
         {{QStringLiteral("service"), Gateway::Practice, QStringLiteral("VeDuzovServices"),
           QStringLiteral("Orv.VeDuzovServices.Controllers.Treatment.VevAdizService")}}},
        {QStringLiteral("WatchlistService"),
         &WatchlistService::operations,
         {{QStringLiteral("service"), Gateway::Practice, QStringLiteral("VeDuzovServices"),
           QStringLiteral("Orv.VeDuzovServices.Controllers.Contact.WatchlistService")}}},
    };
    // Callers get a reference to the one static list, so rows, and pointers to them, stay valid
    // until static objects are destroyed at program exit. The language runs the initializer once,
    // even if several threads make the first call together. Each row stores only the address of
    // its operations function; nothing here calls it, so building this table builds no operation
    // table. A new wrapper needs its include above, for that address, and its own row. Write the
    // source out in full: it does not always follow from the class name, as
    // DIDodeduzaClientService, whose source ends in DIDodeduza.ClientService, shows.
    return table;
}

// Returns the row whose class name equals the argument exactly, case included: "VevadizService"
// finds a row, while "VevAdizService", the spelling at the end of that row's source, finds none.
// Pass the wrapper's class name, not a locator field name, a destination or a source.
// "VeDuzovServices" needs care, since it is both the class name of a SOAP row and the destination
// text of the Practice rows; here it matches only the SOAP row. The catalog keeps ownership of the
// result, so the caller must not delete it.
const ServiceCatalog::Entry* ServiceCatalog::find(const QString& className) {
    // The scan goes from the top and stops at the first match, so a second row with the same class
    // name would never be reached; class names must stay unique. The rows happen to be in
    // character-code order, capitals before small letters, which puts BSWatchlistService ahead of
    // BookmarkService, but the search does not depend on that. The loop variable has to be a
    // reference: the address returned must be that of the row inside the static list, and a copy
    // would be gone as soon as the function returned.
    for (const Entry& entry : entries())
        if (entry.className == className)
            return &entry;
    // Null means that the class has no row, and callers must test for it before they read
    // endpoints or call operations. An empty name ends here too, since every row has a non-empty
    // class name. This is a normal answer for some service classes: PermissionServices and
    // MemberServices, which the service locator also creates, are not routed by this table and
    // have no row.
    return nullptr;
}
