/*
 * Gives the application one place to reach its remote service wrappers. getInstance() returns the
 * current locator, whose constant pointer fields are filled in declaration order while two lists
 * record them: one of the table-driven wrappers, one pairing field names with objects. Callers use
 * a typed field directly or look an object up by its field name. clearInstance() ends the use of
 * the current set, so code that holds on to wrappers has to fetch them again afterwards.
 */
#pragma once

#include <QList>
#include <QObject>
#include <QString>

// Screens reach every wrapper through the locator, so it brings their declarations.
#include "bussiness/MemberServices.h"
#include "bussiness/PermissionServices.h"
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

// The single holder of one instance of every service wrapper, created in this order.
// Screens point their invokers at a method of the wrapper in one of these fields.
class ServiceLocator : public QObject {
    Q_OBJECT
    // Declared first: the wrapper fields below are built into these lists.
    QList<ServiceWrapperBase*> m_services;
    // Holds plain QObject pointers because an entry need not be one of the table-driven wrappers
    // listed in m_services.
    QList<QPair<QString, QObject*>> m_fields;

public:
    // Call this again after clearInstance(): a pointer kept from before is no longer the current
    // locator, nor are the wrappers reached through it the current ones.
    static ServiceLocator* getInstance();
    // Forgets the locator; the next getInstance() builds a new one with new wrappers.
    static void clearInstance();

    // Every table-driven wrapper, in field order (a class held twice appears twice); the
    // member and permission services are fields of their own.
    QList<ServiceWrapperBase*> allServices() const { return m_services; }
    // The object held in a field, by the field's name, or null.
    QObject* field(const QString& fieldName) const;
    // Returns the base type, so a caller that has just a field name can go on to invoke() or
    // cancelOperation() with a method name.
    ServiceWrapperBase* service(const QString& fieldName) const;
    // Static, so the names can be asked for without a locator at hand.
    static QStringList fieldNames();
    // Cancels the latest pending call of every operation of every service.
    void cancelAll();

    // C++ initialises members in declaration order, whatever order a constructor lists them in, so
    // moving a field changes both the creation order and the order of allServices(). The pointers
    // themselves are const: a field cannot be redirected to another wrapper after construction.
    WatchlistService* const watchlistServices;
    TelumaReportService* const telumaReportServices;
    ApplicationLogService* const applicationLogServices;
    PetService* const petInfoServices;
    ClientService* const clientInfoServices;
    // A lookup by name has to use the field's exact spelling, here without a second t in the first
    // word.
    TreatmentService* const treatmenServices;
    VevadizService* const vevadiZervices;
    TaskService* const taskServices;
    VetInfoService* const vetInfoServices;
    // Same class as applicationLogServices, under a second field. Do not confuse it with
    // logService below, a LogActivityService: GetLogActivity takes days and page here but no
    // arguments there.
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
    // Not part of allServices(), so a loop over that list does not reach it; the same goes for
    // permissionServices.
    MemberServices* const memberService;
    VeDuzovServices* const veDuzovService;
    MobileServices* const orvMobileService;
    SearchServices* const veDuzovSearchService;
    PermissionServices* const permissionServices;
    NotificationService* const notificationServices;
    // Similar names, different classes: this is a HalvernClientService, clientInfoServices is a
    // ClientService and pmClientService is a DIDodeduzaClientService.
    HalvernClientService* const clientService;
    // Holds a HalvernsScheduleService, not one of the log classes.
    HalvernsScheduleService* const healthLogService;
    BSHalvernsService* const bsHalverns;
    LinkTrackerServices* const linkTrackerService;
    BSWatchlistService* const bsWatchlistService;
    DIDodeduzaPetService* const diDodeduzaPetInfo;
    DIDodeduzaClientService* const pmClientService;
    BSVevAdizService* const bsVevAdizService;
    // Holds a BSClientTaskService; the field name leaves out the task part.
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
    // Constructor and destructor are private, so other code can neither build a second locator nor
    // delete one through a ServiceLocator pointer.
    ServiceLocator();
    ~ServiceLocator() override;
    // Returns the concrete type so that its result can initialise a typed const field directly. It
    // takes the field's name because that name cannot be derived from the class:
    // ApplicationLogService is held under two.
    template <class Wrapper> Wrapper* hold(const char* field);
};
