#pragma once

#include <QList>
#include <QObject>
#include <QString>

class ServiceWrapperBase;
class AnimalBackendService;
class ApplicationLogService;
class ApplicationToolService;
class AppointmentEventService;
class BSAlertLogService;
class BSAppointmentEventService;
class BSAppointmentService;
class BSBookmarkService;
class BSClientTaskService;
class BSFollowServices;
class BSHalvernsService;
class BSVeDuzovArticleService;
class BSVevAdizService;
class BSWatchlistService;
class BookmarkService;
class ClientService;
class ConfigService;
class DIDodeduzaClientService;
class DIDodeduzaPetService;
class DailyOverviewService;
class FollowService;
class HalvernClientService;
class HalvernsHospitalReview;
class HalvernsScheduleService;
class HospitalReviewsService;
class LinkTrackerServices;
class LogActivityService;
class MailingAddressServices;
class MobileServices;
class NotificationService;
class OrvNoteService;
class PetService;
class PostCardServices;
class ReportService;
class SchedulerService;
class SearchServices;
class SurveyBackendMessageServices;
class SurveyClientServices;
class TaskService;
class TelumaReportService;
class TransactionService;
class TreatmentService;
class TwillioMessagesServices;
class VARezOzavOrudizi;
class VeDuzovArticleService;
class VeDuzovNotesWebService;
class VeDuzovServices;
class VetInfoService;
class VevadizService;
class WatchlistService;

// The single holder of one instance of every service wrapper, created in this order.
// Screens point their invokers at a method of the wrapper in one of these fields.
class ServiceLocator : public QObject {
    Q_OBJECT
    // Declared first: the wrapper fields below are built into these lists.
    QList<ServiceWrapperBase*> m_services;
    QStringList m_fields;

public:
    static ServiceLocator* getInstance();
    // Forgets the locator; the next getInstance() builds a new one with new wrappers.
    static void clearInstance();

    // Every wrapper, in field order (a class held twice appears twice).
    QList<ServiceWrapperBase*> allServices() const { return m_services; }
    // The wrapper held in a field, by the field's name, or null.
    ServiceWrapperBase* service(const QString& fieldName) const;
    static QStringList fieldNames();
    // Cancels every pending call of every wrapper.
    void cancelAll();

    WatchlistService* const watchlistServices;
    TelumaReportService* const telumaReportServices;
    ApplicationLogService* const applicationLogServices;
    PetService* const petInfoServices;
    ClientService* const clientInfoServices;
    TreatmentService* const treatmenServices;
    VevadizService* const vevadiZervices;
    TaskService* const taskServices;
    VetInfoService* const vetInfoServices;
    ApplicationLogService* const logservices;
    TransactionService* const transactionServices;
    FollowService* const followServices;
    SchedulerService* const schedulerServices;
    BookmarkService* const bookmarkServices;
    VeDuzovArticleService* const veduzovArticleServices;
    OrvNoteService* const orvNoteServices;
    ApplicationToolService* const applicationToolServices;
    DailyOverviewService* const dailyOverviewServices;
    AppointmentEventService* const appointmentEventService;
    MailingAddressServices* const mailingHalvernsAddress;
    HospitalReviewsService* const hospReviews;
    BSAppointmentService* const bsAppointmentService;
    VARezOzavOrudizi* const vaRezOzavOrudizi;
    VeDuzovNotesWebService* const veDuzovNotesWebService;
    VeDuzovServices* const veDuzovService;
    MobileServices* const orvMobileService;
    SearchServices* const veDuzovSearchService;
    NotificationService* const notificationServices;
    HalvernClientService* const clientService;
    HalvernsScheduleService* const healthLogService;
    BSHalvernsService* const bsHalverns;
    LinkTrackerServices* const linkTrackerService;
    BSWatchlistService* const bsWatchlistService;
    DIDodeduzaPetService* const diDodeduzaPetInfo;
    DIDodeduzaClientService* const pmClientService;
    BSVevAdizService* const bsVevAdizService;
    BSClientTaskService* const bsClientService;
    BSAlertLogService* const bsAlertLogService;
    LogActivityService* const logService;
    BSFollowServices* const bsFollowServices;
    SurveyBackendMessageServices* const messageClient;
    BSVeDuzovArticleService* const bsVeDuzovArticleService;
    ReportService* const reportService;
    SurveyClientServices* const bsSurveyClient;
    BSBookmarkService* const bsBookmarkService;
    BSAppointmentEventService* const bsAppointmentEventService;
    AnimalBackendService* const photoAnimalService;
    TwillioMessagesServices* const twillioMessagesServices;
    HalvernsHospitalReview* const halvernsReviews;
    PostCardServices* const postCardServices;
    ConfigService* const configService;

private:
    ServiceLocator();
    ~ServiceLocator() override;
    template <class Wrapper> Wrapper* hold(const char* field);
};
