/*
 * Creates and owns one instance of every service field the application uses, and finds them again
 * by field name. The first getInstance call runs the constructor, where hold makes each wrapper,
 * names it and records it in the lists that field, service and cancelAll later read. The wrappers
 * are children of the locator, so clearInstance destroys them all with it, and the next
 * getInstance builds a fresh set.
 */
#include "bussiness/ServiceLocator.h"

#include "platform/soap/WebService.h"
#include "vo/ValueObjectAliases.h"

namespace {
// Null before the first getInstance and again after clearInstance.
ServiceLocator* s_instance = nullptr;
}

// The pointer is assigned only after the constructor has finished. A wrapper constructor must
// therefore not call getInstance: it would still see null and start building another locator. The
// test and the assignment are separate steps, so calls belong on one thread.
ServiceLocator* ServiceLocator::getInstance() {
    if (!s_instance)
        s_instance = new ServiceLocator();
    return s_instance;
}

// Every pointer obtained from the old locator, to itself or to a wrapper, is dead after this call,
// so callers must fetch them anew. With no instance the delete does nothing, and the descriptions
// are still forgotten.
void ServiceLocator::clearInstance() {
    delete s_instance;
    s_instance = nullptr;
    // The services made next start a new run: they fetch their descriptions again.
    WebService::forgetDescriptions();
}

// Runs inside the constructor's initializer list, so m_services and m_fields must be declared in
// the class before the first wrapper field; otherwise this would append to lists not yet
// constructed.
template <class Wrapper> Wrapper* ServiceLocator::hold(const char* field) {
    auto* wrapper = new Wrapper(this);
    wrapper->setObjectName(QString::fromLatin1(field));
    // The test is made at compile time because appending an unrelated type would not compile.
    // PermissionServices derives straight from QObject, so it enters m_fields alone and cancelAll
    // has to name it separately.
    if constexpr (std::is_base_of_v<ServiceWrapperBase, Wrapper>)
        m_services.append(wrapper);
    // Stored as a plain QObject so that wrappers with and without the common base can share one
    // list.
    m_fields.append({QString::fromLatin1(field), wrapper});
    return wrapper;
}

// The text passed to hold must match the member's name, since lookups use only the text.
// ApplicationLogService is created twice, as applicationLogServices and logservices, and these are
// separate objects. Members are initialized in the order of their declaration in the class, which
// also sets the order of the two lists.
ServiceLocator::ServiceLocator()
    : QObject(nullptr)
    , watchlistServices(hold<WatchlistService>("watchlistServices"))
    , telumaReportServices(hold<TelumaReportService>("telumaReportServices"))
    , applicationLogServices(hold<ApplicationLogService>("applicationLogServices"))
    , petInfoServices(hold<PetService>("petInfoServices"))
    , clientInfoServices(hold<ClientService>("clientInfoServices"))
    , treatmenServices(hold<TreatmentService>("treatmenServices"))
    , vevadiZervices(hold<VevadizService>("vevadiZervices"))
    , taskServices(hold<TaskService>("taskServices"))
    , vetInfoServices(hold<VetInfoService>("vetInfoServices"))
    , logservices(hold<ApplicationLogService>("logservices"))
    , transactionServices(hold<TransactionService>("transactionServices"))
    , followServices(hold<FollowService>("followServices"))
    , schedulerServices(hold<SchedulerService>("schedulerServices"))
    , bookmarkServices(hold<BookmarkService>("bookmarkServices"))
    , veduzovArticleServices(hold<VeDuzovArticleService>("veduzovArticleServices"))
    , orvNoteServices(hold<OrvNoteService>("orvNoteServices"))
    , applicationToolServices(hold<ApplicationToolService>("applicationToolServices"))
    , dailyOverviewServices(hold<DailyOverviewService>("dailyOverviewServices"))
    , appointmentEventService(hold<AppointmentEventService>("appointmentEventService"))
    , mailingHalvernsAddress(hold<MailingAddressServices>("mailingHalvernsAddress"))
    , hospReviews(hold<HospitalReviewsService>("hospReviews"))
    , bsAppointmentService(hold<BSAppointmentService>("bsAppointmentService"))
    , vaRezOzavOrudizi(hold<VARezOzavOrudizi>("vaRezOzavOrudizi"))
    , veDuzovNotesWebService(hold<VeDuzovNotesWebService>("veDuzovNotesWebService"))
    , memberService(hold<MemberServices>("memberService"))
    , veDuzovService(hold<VeDuzovServices>("veDuzovService"))
    , orvMobileService(hold<MobileServices>("orvMobileService"))
    , veDuzovSearchService(hold<SearchServices>("veDuzovSearchService"))
    , permissionServices(hold<PermissionServices>("permissionServices"))
    , notificationServices(hold<NotificationService>("notificationServices"))
    , clientService(hold<HalvernClientService>("clientService"))
    , healthLogService(hold<HalvernsScheduleService>("healthLogService"))
    , bsHalverns(hold<BSHalvernsService>("bsHalverns"))
    , linkTrackerService(hold<LinkTrackerServices>("linkTrackerService"))
    , bsWatchlistService(hold<BSWatchlistService>("bsWatchlistService"))
    , diDodeduzaPetInfo(hold<DIDodeduzaPetService>("diDodeduzaPetInfo"))
    , pmClientService(hold<DIDodeduzaClientService>("pmClientService"))
    , bsVevAdizService(hold<BSVevAdizService>("bsVevAdizService"))
    , bsClientService(hold<BSClientTaskService>("bsClientService"))
    , bsAlertLogService(hold<BSAlertLogService>("bsAlertLogService"))
    , logService(hold<LogActivityService>("logService"))
    , bsFollowServices(hold<BSFollowServices>("bsFollowServices"))
    , messageClient(hold<SurveyBackendMessageServices>("messageClient"))
    , bsVeDuzovArticleService(hold<BSVeDuzovArticleService>("bsVeDuzovArticleService"))
    , reportService(hold<ReportService>("reportService"))
    , bsSurveyClient(hold<SurveyClientServices>("bsSurveyClient"))
    , bsBookmarkService(hold<BSBookmarkService>("bsBookmarkService"))
    , bsAppointmentEventService(hold<BSAppointmentEventService>("bsAppointmentEventService"))
    , photoAnimalService(hold<AnimalBackendService>("photoAnimalService"))
    , twillioMessagesServices(hold<TwillioMessagesServices>("twillioMessagesServices"))
    , halvernsReviews(hold<HalvernsHospitalReview>("halvernsReviews"))
    , postCardServices(hold<PostCardServices>("postCardServices"))
    , configService(hold<ConfigService>("configService")) {
    // Runs for each new locator, so again after clearInstance; registering the same aliases
    // repeatedly has to be acceptable.
    ValueObjectAliases::registerAll();
}

// The wrappers are deleted by the QObject base destructor, after this class's own lists are gone,
// so a wrapper's destructor must not call back into the locator.
ServiceLocator::~ServiceLocator() = default;

// Compares exactly, case included: "logservices" gives an ApplicationLogService and "logService" a
// LogActivityService. An unknown name gives null.
QObject* ServiceLocator::field(const QString& fieldName) const {
    for (const auto& [name, object] : m_fields)
        if (name == fieldName)
            return object;
    return nullptr;
}

// Null has two meanings here: the name is unknown, or the object lacks the common base.
// "permissionServices" is such a case: field returns the object, this returns null.
ServiceWrapperBase* ServiceLocator::service(const QString& fieldName) const {
    return qobject_cast<ServiceWrapperBase*>(field(fieldName));
}

// Static, so the names can be read without creating a locator. The list is written by hand and
// does not come from m_fields; a service added to the constructor must be added here as well.
QStringList ServiceLocator::fieldNames() {
    static const QStringList names{QStringLiteral("watchlistServices"),
                                   QStringLiteral("telumaReportServices"),
                                   QStringLiteral("applicationLogServices"),
                                   QStringLiteral("petInfoServices"),
                                   QStringLiteral("clientInfoServices"),
                                   QStringLiteral("treatmenServices"),
                                   QStringLiteral("vevadiZervices"),
                                   QStringLiteral("taskServices"),
                                   QStringLiteral("vetInfoServices"),
                                   QStringLiteral("logservices"),
                                   QStringLiteral("transactionServices"),
                                   QStringLiteral("followServices"),
                                   QStringLiteral("schedulerServices"),
                                   QStringLiteral("bookmarkServices"),
                                   QStringLiteral("veduzovArticleServices"),
                                   QStringLiteral("orvNoteServices"),
                                   QStringLiteral("applicationToolServices"),
                                   QStringLiteral("dailyOverviewServices"),
                                   QStringLiteral("appointmentEventService"),
                                   QStringLiteral("mailingHalvernsAddress"),
                                   QStringLiteral("hospReviews"),
                                   QStringLiteral("bsAppointmentService"),
                                   QStringLiteral("vaRezOzavOrudizi"),
                                   QStringLiteral("veDuzovNotesWebService"),
                                   QStringLiteral("memberService"),
                                   QStringLiteral("veDuzovService"),
                                   QStringLiteral("orvMobileService"),
                                   QStringLiteral("veDuzovSearchService"),
                                   QStringLiteral("permissionServices"),
                                   QStringLiteral("notificationServices"),
                                   QStringLiteral("clientService"),
                                   QStringLiteral("healthLogService"),
                                   QStringLiteral("bsHalverns"),
                                   QStringLiteral("linkTrackerService"),
                                   QStringLiteral("bsWatchlistService"),
                                   QStringLiteral("diDodeduzaPetInfo"),
                                   QStringLiteral("pmClientService"),
                                   QStringLiteral("bsVevAdizService"),
                                   QStringLiteral("bsClientService"),
                                   QStringLiteral("bsAlertLogService"),
                                   QStringLiteral("logService"),
                                   QStringLiteral("bsFollowServices"),
                                   QStringLiteral("messageClient"),
                                   QStringLiteral("bsVeDuzovArticleService"),
                                   QStringLiteral("reportService"),
                                   QStringLiteral("bsSurveyClient"),
                                   QStringLiteral("bsBookmarkService"),
                                   QStringLiteral("bsAppointmentEventService"),
                                   QStringLiteral("photoAnimalService"),
                                   QStringLiteral("twillioMessagesServices"),
                                   QStringLiteral("halvernsReviews"),
                                   QStringLiteral("postCardServices"),
                                   QStringLiteral("configService")};
    return names;
}

// Works in two parts: wrappers with the common base cancel all their own calls, then the remaining
// services are cancelled operation by operation.
void ServiceLocator::cancelAll() {
    // The const view keeps the loop from detaching, and so copying, the implicitly shared list.
    for (ServiceWrapperBase* wrapper : std::as_const(m_services))
        wrapper->cancelAll();
    // Only these three operations are cancelled on wsMember by name; another one that should stop
    // here has to be added to the list.
    for (const char* operation : {"WhoAmIExt", "HasAccessByName", "AssetListForMemberAtHospital"})
        memberService->wsMember->cancel(QString::fromLatin1(operation));
    // The name must equal the one PermissionServices::CheckPermission sends.
    permissionServices->ws->cancel(QStringLiteral("CheckPermission"));
}
