/*
 * Checks what the service wrappers hand to the remoting layer, without waiting for any answer. A
 * call returns a token that already carries its wire name and arguments, and whose parent is the
 * channel used, so the tests read everything from the token. The wrappers come from the shared
 * ServiceLocator and take hospital, user and addresses from the shared ModelLocator, which init()
 * fills and cleanup() resets. Most cases are rows of wireArguments(), each pairing a call with the
 * operation and the argument list expected from it.
 */
#include <QtTest>
#include <functional>

#include "WireCheck.h"
#include "bussiness/BindOperation.h"
#include "bussiness/ServiceCatalog.h"
#include "bussiness/ServiceLocator.h"
#include "bussiness/activity/ApplicationLogService.h"
#include "bussiness/application/ApplicationToolService.h"
#include "bussiness/application/ConfigService.h"
#include "bussiness/contact/AnimalBackendService.h"
#include "bussiness/contact/BSBookmarkService.h"
#include "bussiness/contact/BSVeDuzovArticleService.h"
#include "bussiness/contact/BSWatchlistService.h"
#include "bussiness/contact/BookmarkService.h"
#include "bussiness/contact/ClientService.h"
#include "bussiness/contact/DIDodeduzaClientService.h"
#include "bussiness/contact/DIDodeduzaPetService.h"
#include "bussiness/contact/OrvNoteService.h"
#include "bussiness/contact/VARezOzavOrudizi.h"
#include "bussiness/contact/VeDuzovArticleService.h"
#include "bussiness/contact/VeDuzovNotesWebService.h"
#include "bussiness/contact/VeDuzovServices.h"
#include "bussiness/contact/VetInfoService.h"
#include "bussiness/contact/WatchlistService.h"
#include "bussiness/halverns/DailyOverviewService.h"
#include "bussiness/halverns/HalvernClientService.h"
#include "bussiness/halverns/HalvernsScheduleService.h"
#include "bussiness/halverns/LinkTrackerServices.h"
#include "bussiness/halverns/NotificationService.h"
#include "bussiness/halverns/PostCardServices.h"
#include "bussiness/halverns/ReportService.h"
#include "bussiness/halverns/SurveyBackendMessageServices.h"
#include "bussiness/halverns/SurveyClientServices.h"
#include "bussiness/review/HalvernsHospitalReview.h"
#include "bussiness/review/HospitalReviewsService.h"
#include "bussiness/schedule/AppointmentEventService.h"
#include "bussiness/schedule/BSAppointmentService.h"
#include "bussiness/schedule/BSClientTaskService.h"
#include "bussiness/schedule/TaskService.h"
#include "bussiness/treatment/BSFollowServices.h"
#include "bussiness/treatment/BSVevAdizService.h"
#include "bussiness/treatment/TreatmentService.h"
#include "model/ModelLocator.h"
#include "model/UserDataVo.h"
#include "platform/amf/AmfArrayCollection.h"
#include "platform/remoting/RemoteObject.h"
#include "platform/soap/WebService.h"
#include "vo/PaginationParam.h"
#include "vo/halverns/PaginationVo.h"
#include "vo/notes/AddHalvernNoteVo.h"
#include "vo/notes/FilterNoteVo.h"
#include "vo/notes/VeDuzovNoteVo.h"
#include "vo/schedule/AddNewEventVO.h"
#include "vo/schedule/AddTaskNewVo.h"

using WireCall = std::function<AsyncToken*(ServiceLocator*)>;
// Lets a callable be a column of test data. The macro has to stand at global scope, outside the
// unnamed namespace below.
Q_DECLARE_METATYPE(WireCall)

namespace {
// init() signs this name in, and the rows expect it wherever a wrapper adds the user on its own.
const QString User = QStringLiteral("jdoe");
// The constructor with length 0 gives an empty text that is not null, whereas QString() would be
// null. Several wrappers treat the two differently, so rows use text(Empty) for one and none() for
// the other.
const QString Empty = QString(0, QChar());

QVariant v(int value) {
    return QVariant(value);
}
// v() makes an int variant and real() a double one, so a row states the number type it expects as
// well as the value. The same operation can get 54 as an int from one method and as a double from
// another.
QVariant real(double value) {
    return QVariant(value);
}
QVariant text(const QString& value) {
    return QVariant(value);
}
QVariant flag(bool value) {
    return QVariant(value);
}
// An invalid variant stands for null in an argument list.
QVariant none() {
    return QVariant();
}
// Wraps a list as one argument: QVariantList{list(ids)} has a single element that is itself a
// list, not the two ids side by side.
QVariant list(const QVariantList& items) {
    return QVariant(items);
}
// Builds a page of type PaginationParam. Other wrappers take a PaginationVo with the same two
// numbers, and the two types are not interchangeable in the expected lists.
QVariant practicePage(int index, int size) {
    return QVariant::fromValue(PaginationParam{index, size});
}
} // namespace

class ServiceWrappersTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void everyTableReadsCleanly();
    void everyMethodSendsOneOfItsWireNames();
    void locatorHoldsOneInstanceOfEachField();
    void clearInstanceBuildsNewWrappers();

    void wireArguments_data();
    void wireArguments();

    void remoteServicePerMethod_data();
    void remoteServicePerMethod();

    void unsetHospitalKey();
    void bindingKeepsMissingApartFromNull();
    void addNoteWritesTheKeyBackIntoTheRecord();
    void assignedUsersKeepOnlyNumbers();
    void bookmarkLinkForms_data();
    void bookmarkLinkForms();
    void cancelCoversOtherWireNames();
    void reviewServiceEndpointIsFixedAtConstruction();
    void gatewaysFollowTheSessionAddresses();

private:
    // Fetched anew on every use, so no test function holds a locator from before a clearInstance()
    // by accident.
    ServiceLocator* services() { return ServiceLocator::getInstance(); }
};

// Runs before each test function and each data row. Hospital 54, member id 8 and user number 31
// differ from one another, so an argument filled from the wrong field shows up in the comparison.
void ServiceWrappersTest::init() {
    ModelLocator* model = ModelLocator::getInstance();
    model->setHOSPITAL_KEY(54);
    UserDataVo* user = model->USER_DATA();
    user->setUsername(User);
    user->setMemberId(8);
    user->setUserNumber(31);
    user->setFirstName(QStringLiteral("Jane"));
    user->setLastName(QStringLiteral("Doe"));
}

// Drops both singletons, so an address or hospital key changed by one test does not reach the
// next.
void ServiceWrappersTest::cleanup() {
    ServiceLocator::clearInstance();
    ModelLocator::resetInstance();
}

void ServiceWrappersTest::everyTableReadsCleanly() {
    for (const ServiceCatalog::Entry& entry : ServiceCatalog::entries()) {
        // The table collects its problems while it is read instead of stopping, so a failure lists
        // them together with the class name.
        QVERIFY2(entry.operations().problems().isEmpty(),
                 qPrintable(entry.className + QLatin1String(": ") +
                            entry.operations().problems().join(QLatin1String("; "))));
        QVERIFY2(!entry.endpoints.isEmpty(), qPrintable(entry.className));
        // An operation's channel is used as an index into the wrapper's channels, so it has to be
        // smaller than the number of endpoints. With one endpoint, only channel 0 passes.
        for (const OperationTable::Operation& operation : entry.operations().operations())
            QVERIFY2(operation.channel < entry.endpoints.size(),
                     qPrintable(entry.className + QLatin1Char('.') + operation.method));
    }
}

void ServiceWrappersTest::everyMethodSendsOneOfItsWireNames() {
    // Walks through every table-driven wrapper and calls each operation with no arguments at all.
    // The answers are not awaited; the token alone is examined.
    for (ServiceWrapperBase* wrapper : services()->allServices()) {
        for (const QString& method : wrapper->operationNames()) {
            const OperationTable::Operation* operation = wrapper->operationTable().find(method);
            AsyncToken* token = wrapper->invoke(method, {});
            QVERIFY(token);
            // A method may choose among several wire names depending on its arguments, so
            // membership in the list is tested and not equality with one name.
            QVERIFY2(operation->wireNames.contains(token->operation()),
                     qPrintable(wrapper->className() + QLatin1Char('.') + method));
            // The token is a child of the channel that sent it. remoteServicePerMethod() relies on
            // this link to find out which channel was chosen.
            QCOMPARE(token->parent(), wrapper->channels().at(operation->channel));
        }
    }
}

void ServiceWrappersTest::locatorHoldsOneInstanceOfEachField() {
    ServiceLocator* locator = services();
    QCOMPARE(ServiceLocator::getInstance(), locator);
    // Adding or removing a service field means changing this count, and the one for allServices()
    // below if the field is table-driven: 53 fields less the two typed services make 51.
    QCOMPARE(ServiceLocator::fieldNames().size(), 53);
    for (const QString& name : ServiceLocator::fieldNames())
        QVERIFY2(locator->field(name), qPrintable(name));
    // Every field but the member and permission services is a table-driven wrapper.
    QCOMPARE(locator->allServices().size(), 51);
    // The lookup by name has to return the very object the member points to, not a second
    // instance.
    QCOMPARE(locator->field(QStringLiteral("memberService")), locator->memberService);
    QCOMPARE(locator->field(QStringLiteral("permissionServices")), locator->permissionServices);
    // These are two objects of one class, so screens can use either field. The names are compared
    // to show they share a class although the pointers differ.
    QVERIFY(locator->applicationLogServices != locator->logservices);
    QCOMPARE(locator->applicationLogServices->className(), locator->logservices->className());
    QCOMPARE(locator->service(QStringLiteral("petInfoServices")), locator->petInfoServices);
    // An unknown name gives a null pointer.
    QCOMPARE(locator->service(QStringLiteral("nothing")), nullptr);

    // Both log instances reach the same operation.
    AsyncToken* first = locator->applicationLogServices->AddAlertLog(QStringLiteral("a"));
    AsyncToken* second = locator->logservices->AddAlertLog(QStringLiteral("a"));
    QCOMPARE(first->operation(), second->operation());
    QVERIFY(WireCheck::difference(first->arguments(), second->arguments()).isEmpty());
}

void ServiceWrappersTest::clearInstanceBuildsNewWrappers() {
    // A QPointer turns null when its object is destroyed, so it can be asked safely after the
    // locator has gone.
    QPointer<ServiceLocator> before = services();
    QPointer<PetService> pets = before->petInfoServices;
    ServiceLocator::clearInstance();
    QVERIFY(before.isNull());
    // The wrapper disappears together with its locator and without the event loop running, so no
    // pointer to a wrapper may be kept across clearInstance().
    QVERIFY(pets.isNull());
    // A new object may be placed at the old address, so the pointers are not compared; it is
    // enough that a working locator exists again.
    ServiceLocator* after = services();
    QVERIFY(after);
    QVERIFY(after->petInfoServices);
}

// The data function runs once, before init() has prepared the model for a row. Rows therefore
// store lambdas and not tokens, and the call is made later in wireArguments() with 54 and the user
// in place.
void ServiceWrappersTest::wireArguments_data() {
    QTest::addColumn<WireCall>("call");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QVariantList>("arguments");

    // These values are captured by copy in the row lambdas, since this function has returned by
    // the time they run.
    const QVariantList ids{1, 2};
    const QVariant webPage = QVariant::fromValue(PaginationVo{1, 10});
    const QVariant page = practicePage(2, 10);

    // Hospital default: -1 (or nothing) is the selected hospital, any other value stays.
    QTest::newRow("hospital default omitted, last parameter goes first")
        << WireCall([](ServiceLocator* s) { return s->diDodeduzaPetInfo->GetPetById(7); })
        << "GetPetById" << QVariantList{v(54), text(User), v(7)};
    // The second parameter is the hospital. 0 counts as a given value, so it is not replaced by
    // 54; the id 7 still moves to the last place.
    QTest::newRow("hospital 0 is sent as 0")
        << WireCall([](ServiceLocator* s) { return s->diDodeduzaPetInfo->GetPetById(7, 0); })
        << "GetPetById" << QVariantList{v(0), text(User), v(7)};
    QTest::newRow("hospital -1 given explicitly")
        << WireCall([](ServiceLocator* s) { return s->watchlistServices->RemoveWatchlist(3, -1); })
        << "RemoveWatchlist" << QVariantList{v(54), v(3)};
    // The hospital goes out as a double here, and the wrapper adds "option3" as a fourth value
    // that the caller left out.
    QTest::newRow("real hospital key unconverted")
        << WireCall([](ServiceLocator* s) { return s->pmClientService->DoSearch("rex"); })
        << "DoSearch" << QVariantList{real(54), text(User), text("rex"), text("option3")};
    // With no arguments both values are filled in: the hospital with 54 and the second parameter
    // with 0.
    QTest::newRow("defaults of a practice-system list") << WireCall([](ServiceLocator* s) {
        return s->pmClientService->GetClientListByDocumentType();
    }) << "GetClientListByDocumentType" << QVariantList{v(54), v(0)};
    // The value put after the hospital is the user number 31, not the member id 8.
    QTest::newRow("user number after the hospital")
        << WireCall([](ServiceLocator* s) { return s->pmClientService->GetClientDetail(9); })
        << "GetClientDetail" << QVariantList{v(54), v(31), v(9)};
    // Replacing -1 is a rule of the single method, not of the remoting layer: this one passes -1
    // on, while the similar method in the next row sends 54.
    QTest::newRow("a wrapper without the rule sends -1")
        << WireCall([](ServiceLocator* s) { return s->vetInfoServices->GetUserByHospital(-1); })
        << "GetUserByHospital" << QVariantList{v(-1)};
    QTest::newRow("its twin fills the hospital")
        << WireCall([](ServiceLocator* s) { return s->vaRezOzavOrudizi->GetUsersByHospital(); })
        << "GetUsersByHospital" << QVariantList{v(54)};
    // The page is the second parameter but travels last, and the two omitted texts are sent as
    // empty texts in front of the id list.
    QTest::newRow("daily list by doctors") << WireCall([=](ServiceLocator* s) {
        return s->dailyOverviewServices->GetDailyAppointmentWithoutEmail(ids, webPage, true, false);
    }) << "GetDailyAppointmentWithoutEmail" << QVariantList{v(54),     text(Empty), text(Empty),
                                                            list(ids), flag(true),  flag(false),
                                                            webPage};
    // A QList<int> holding 3 and 4 has to arrive as a list of variants. The texts "a" and "b",
    // given last, move to the places right after the hospital.
    QTest::newRow("typed id lists travel as lists") << WireCall([=](ServiceLocator* s) {
        return s->dailyOverviewServices->GetDailyAppointmentForSMS(QList<int>{3, 4}, webPage, false,
                                                                   false, "a", "b");
    }) << "GetDailyAppointmentForSMS" << QVariantList{v(54),        text("a"),   text("b"),
                                                      list({3, 4}), flag(false), flag(false),
                                                      webPage};
    // The constant stands for the text "SMSTab", which is what is sent.
    QTest::newRow("review mark with a tab name") << WireCall([=](ServiceLocator* s) {
        return s->dailyOverviewServices->UpdateReviewStatus(ids, DailyOverviewService::SMS_TAB,
                                                            true);
    }) << "UpdateReviewStatus" << QVariantList{v(54), list(ids), text("SMSTab"), flag(true)};
    // Here the hospital is a required first parameter, and -1 is sent as given.
    QTest::newRow("hospital first parameter is never replaced") << WireCall([=](ServiceLocator* s) {
        return s->dailyOverviewServices->GetClientWithInvalidEmailFormat(-1, true, true, webPage);
    }) << "GetClientWithInvalidEmailFormat" << QVariantList{v(-1), flag(true), flag(true), webPage};
    // The given 3, 4, "m", 8 become 8, 4, 3, "m" behind the hospital, and the three numbers turn
    // into doubles. Passing them in wire order would mix up the ids without any type error.
    QTest::newRow("email confirmation reorders five values")
        << WireCall([](ServiceLocator* s) {
               return s->notificationServices->SendAppointmentEmailConfirmation(3, 4, "m", 8);
           })
        << "SendAppointmentEmailConfirmation"
        << QVariantList{v(54), real(8), real(4), real(3), text("m")};

    // Hospital always.
    QTest::newRow("current hospital always first") << WireCall([](ServiceLocator* s) {
        // This method has no hospital parameter. The current key is put in front, and as a double.
        return s->bsVevAdizService->UpdateTempAssociated(5, 9);
    }) << "UpdateTempAssociated" << QVariantList{real(54), real(5), real(9)};
    // The caller passes 99, yet 54 is sent, so this method cannot be used to ask for another
    // hospital.
    QTest::newRow("the caller's hospital is ignored") << WireCall([](ServiceLocator* s) {
        return s->healthLogService->GetAppointmentDoctorList(99, "t");
    }) << "GetAppointmentDoctorList" << QVariantList{v(54), text("t")};
    // The page sits between the id and the flags in the call but is moved behind them on the wire.
    QTest::newRow("survey takers: key first, page last") << WireCall([=](ServiceLocator* s) {
        return s->bsSurveyClient->GetResponseTakerBySurvey(3, webPage, false, true);
    }) << "GetResponseTakerBySurvey" << QVariantList{v(54), v(3), flag(false), flag(true), webPage};
    QTest::newRow("boarding range of the current hospital") << WireCall([](ServiceLocator* s) {
        return s->bsAppointmentService->GetAllBoardingAppointmentByRange("a", "b");
    }) << "GetAllBoardingAppointmentByRange" << QVariantList{v(54), text("a"), text("b")};

    // Signed-in user.
    QTest::newRow("user name added to a call without arguments")
        << WireCall([](ServiceLocator* s) { return s->configService->GetUserConfiguration(); })
        << "GetUserConfiguration" << QVariantList{text(User)};
    QTest::newRow("sister method shares the wire operation") << WireCall([](ServiceLocator* s) {
        return s->configService->GetUserConfigurationByUsername("other");
    }) << "GetUserConfiguration" << QVariantList{text("other")};
    // The user name goes between 1 and 2, so everything from the caller's second value on moves
    // one place back: six values given, seven sent.
    QTest::newRow("user name second among the caller's values") << WireCall([](ServiceLocator* s) {
        return s->configService->UpdateStatusNotification(1, 2, "a", "b", "c", "d");
    }) << "UpdateStatusNotification" << QVariantList{v(1),      text(User), v(2),     text("a"),
                                                     text("b"), text("c"),  text("d")};
    // The hospital is the third parameter here. From 5, 7, 54, "handler" the 54 moves to the
    // front, followed by the user name, and the rest keeps its order.
    QTest::newRow("log activity moves the hospital to the front")
        << WireCall([](ServiceLocator* s) {
               return s->applicationLogServices->AddLogActivity(5, 7, 54, "handler");
           })
        << "AddLogActivity" << QVariantList{v(54), text(User), v(5), v(7), text("handler")};
    QTest::newRow("missing user name replaced")
        << WireCall([](ServiceLocator* s) { return s->watchlistServices->AddWatchlist("h", 5); })
        << "AddWatchlist" << QVariantList{v(54), text(User), text("h"), v(5)};
    // An omitted and a null user name are both replaced by the signed-in user, while the empty
    // text in the row after this one is kept. Code that clears the name to an empty text therefore
    // does not get the default.
    QTest::newRow("null user name replaced") << WireCall([](ServiceLocator* s) {
        return s->watchlistServices->AddWatchlist("h", 5, -1, nullptr);
    }) << "AddWatchlist" << QVariantList{v(54), text(User), text("h"), v(5)};
    QTest::newRow("empty user name kept") << WireCall([](ServiceLocator* s) {
        return s->watchlistServices->AddWatchlist("h", 5, -1, Empty);
    }) << "AddWatchlist" << QVariantList{v(54), text(Empty), text("h"), v(5)};
    // User name, first name and last name, as set in init(), are inserted between 3 and 4, so
    // three values given become seven with the hospital.
    QTest::newRow("star rating inserts three user fields") << WireCall([](ServiceLocator* s) {
        return s->watchlistServices->UpdateStarRating(3, 4, "t");
    }) << "UpdateStarRating" << QVariantList{v(54),       v(3), text(User), text("Jane"),
                                             text("Doe"), v(4), text("t")};
    // LoadWatchlist is one wire name with different argument lists: a user name alone here, user
    // and page in the next row, hospital, user and id after that.
    QTest::newRow("unpaged watch list of the signed-in user")
        << WireCall([](ServiceLocator* s) { return s->bsWatchlistService->LoadWatchlist(); })
        << "LoadWatchlist" << QVariantList{text(User)};
    QTest::newRow("paged watch list as given") << WireCall([=](ServiceLocator* s) {
        return s->watchlistServices->LoadWatchlist("u", page);
    }) << "LoadWatchlist" << QVariantList{text("u"), page};
    QTest::newRow("user name between two integers")
        << WireCall([](ServiceLocator* s) { return s->diDodeduzaPetInfo->LoadWatchlist(1, 2); })
        << "LoadWatchlist" << QVariantList{v(1), text(User), v(2)};
    // The two optional numbers come last in the call but first on the wire, both as doubles; the
    // missing member is filled with the member id 8.
    QTest::newRow("global task with hospital and member defaults")
        << WireCall([](ServiceLocator* s) { return s->taskServices->GetGlobalTask("a", "b"); })
        << "GetGlobalTask" << QVariantList{real(54), real(8), text("a"), text("b")};
    QTest::newRow("global task with given hospital and member") << WireCall([](ServiceLocator* s) {
        return s->taskServices->GetGlobalTask("a", "b", 3, 9);
    }) << "GetGlobalTask" << QVariantList{real(3), real(9), text("a"), text("b")};
    // The hospital is not sent at all, and the user name follows the caller's values.
    QTest::newRow("reply with the user name last")
        << WireCall([](ServiceLocator* s) { return s->bsClientService->AddTaskComment(42, "hi"); })
        << "AddTaskComment" << QVariantList{real(42), text("hi"), text(User)};
    // Two wrappers send ChangeTaskStatus with the same four values, one with the user name second,
    // the other with it last. The order belongs to the wrapper, so calls cannot simply be moved
    // from one to the other.
    QTest::newRow("status change of the twin")
        << WireCall([](ServiceLocator* s) { return s->taskServices->ChangeTaskStatus(5, "Done"); })
        << "ChangeTaskStatus" << QVariantList{v(54), text(User), v(5), text("Done")};
    QTest::newRow("status change with the user name last") << WireCall([](ServiceLocator* s) {
        return s->bsClientService->ChangeTaskStatus(5, "Done");
    }) << "ChangeTaskStatus" << QVariantList{v(54), v(5), text("Done"), text(User)};
    QTest::newRow("follow-up unmark inserts the user name third")
        << WireCall([](ServiceLocator* s) {
               return s->bsFollowServices->UpdateFollow(12, 40, "Pending");
           })
        << "UpdateFollow" << QVariantList{v(12), v(40), text(User), text("Pending")};
    // The wire order is user, bookmark, type, ids, although ids comes before the type in the call.
    // In the next row the other class sends bookmark, user, ids, type under the same name.
    QTest::newRow("bookmark association, user first") << WireCall([=](ServiceLocator* s) {
        return s->bookmarkServices->AssociateBookmark(5, ids, BookmarkService::CLIENT_TYPE);
    }) << "AssociateBookmark" << QVariantList{text(User), real(5), text("Client"), list(ids)};
    QTest::newRow("bookmark association of the twin, user second")
        << WireCall([=](ServiceLocator* s) {
               return s->bsBookmarkService->AssociateBookmark(5, ids,
                                                              BSBookmarkService::CLIENT_TYPE);
           })
        << "AssociateBookmark" << QVariantList{real(5), text(User), list(ids), text("Client")};

    // Wire names that differ from the method's name.
    QTest::newRow("client list under the patient operation")
        << WireCall([](ServiceLocator* s) { return s->clientInfoServices->GetClientList(1, "t"); })
        << "GetPetById" << QVariantList{v(1), text("t")};
    // The method name differs from the wire name, so code that looks up or cancels by wire name
    // has to use LoadWatchlist.
    QTest::newRow("watch list by id") << WireCall([](ServiceLocator* s) {
        return s->diDodeduzaPetInfo->LoadWatchlistByWatchId(3);
    }) << "LoadWatchlist" << QVariantList{v(54), text(User), v(3)};
    // Sends the same operation as GetPetById of this wrapper, but with the hospital as a double
    // where that one sends an int.
    QTest::newRow("patient of the current hospital")
        << WireCall([](ServiceLocator* s) { return s->diDodeduzaPetInfo->GetPetDetail(7); })
        << "GetPetById" << QVariantList{real(54), text(User), v(7)};
    // The whole list is one argument; its two elements are not spread.
    QTest::newRow("recent medical status as a list") << WireCall([=](ServiceLocator* s) {
        return s->diDodeduzaPetInfo->UpdateRecentMedicalStatus(ids);
    }) << "UpdateMultiple" << QVariantList{list(ids)};
    QTest::newRow("its namesake sends six values") << WireCall([](ServiceLocator* s) {
        return s->treatmenServices->UpdateRecentMedicalStatus(1, 2, 3, 4, "u", "Reviewed");
    }) << "UpdateRecentMedicalStatus" << QVariantList{v(1), v(2),      v(3),
                                                      v(4), text("u"), text("Reviewed")};
    // The blank at the end is part of the operation name. The names are compared exactly, so
    // trimming the text would break the match.
    QTest::newRow("operation name with a trailing blank") << WireCall([](ServiceLocator* s) {
        return s->bsVevAdizService->UpdateAllVevAdiZtatus(1, "a", 2, "b");
    }) << "UpdateAllVevAdiZtatus " << QVariantList{v(1), text("a"), v(2), text("b")};
    // The caller gives the task alone; the wrapper builds the page, index 1 with 100 entries, and
    // sends the task id as a double.
    QTest::newRow("task replies with a built page")
        << WireCall([](ServiceLocator* s) { return s->taskServices->GetTaskComment(42); })
        << "GetTaskCommentByTask" << QVariantList{real(42), practicePage(1, 100)};
    // The -1 given last is the hospital. It is replaced by 54 and moved in front of the task id,
    // and no page is added.
    QTest::newRow("task replies of the twin")
        << WireCall([](ServiceLocator* s) { return s->bsClientService->GetTaskComment(42, -1); })
        << "GetTaskComment" << QVariantList{v(54), real(42)};
    QTest::newRow("rooms of the twin")
        << WireCall([](ServiceLocator* s) { return s->bsAppointmentService->GetAllRooms(); })
        << "GetAllRooms" << QVariantList{v(54)};
    // The omitted flag is sent as false and not left out, so three arguments always go out for
    // this call.
    QTest::newRow("appointment with flag default")
        << WireCall([](ServiceLocator* s) { return s->bsAppointmentService->GetAppointment(5); })
        << "GetAppointment" << QVariantList{v(54), v(5), flag(false)};
    // The caller gives nothing; the wrapper supplies the category text itself.
    QTest::newRow("notes of a category") << WireCall([](ServiceLocator* s) {
        return s->veDuzovNotesWebService->GetNoteForCategory();
    }) << "GetNotesForCateroy" << QVariantList{text("VeDuzov")};
    // With no date texts given, two empty ones are sent before the ids, so the positions of list
    // and flag do not change.
    QTest::newRow("bounce marking of all rows")
        << WireCall([=](ServiceLocator* s) {
               return s->dailyOverviewServices->UpdateAllBOuncesReviewStatus(ids, true);
           })
        << "UpdateAllBounceReviewStatus"
        << QVariantList{v(54), text(Empty), text(Empty), list(ids), flag(true)};
    // Called without a page, the method switches to the operation that takes none.
    QTest::newRow("unpaged article list") << WireCall([](ServiceLocator* s) {
        return s->bsVeDuzovArticleService->GetAssociatedArticle(1, 2);
    }) << "GetAllAssociatedArticle" << QVariantList{v(1), v(2)};

    // Critical text of the follow-ups by date.
    QTest::newRow("follow-ups by date without critical text") << WireCall([](ServiceLocator* s) {
        return s->bsFollowServices->GetFollowByDate(12, "a", "b", true, false);
    }) << "GetFollowByDate" << QVariantList{v(12), text("a"), text("b"), v(1), v(0)};
    // An empty critical text counts as none, so it leads to the same five-argument operation as an
    // omitted one.
    QTest::newRow("follow-ups by date with empty critical text") << WireCall([](ServiceLocator* s) {
        return s->bsFollowServices->GetFollowByDate(12, "a", "b", 1, 0, Empty);
    }) << "GetFollowByDate" << QVariantList{v(12), text("a"), text("b"), v(1), v(0)};
    QTest::newRow("follow-ups by date with critical text") << WireCall([](ServiceLocator* s) {
        return s->bsFollowServices->GetFollowByDate(12, "a", "b", 1, 0, "x");
    }) << "GetFollowByDateAndCritical" << QVariantList{v(12), text("a"), text("b"),
                                                       v(1),  v(0),      text("x")};
    // An explicit null is not the same as an omitted text: it selects the longer operation and is
    // sent as its sixth argument, just as the text "x" is.
    QTest::newRow("follow-ups by date with null critical text") << WireCall([](ServiceLocator* s) {
        return s->bsFollowServices->GetFollowByDate(12, "a", "b", 1, 0, nullptr);
    }) << "GetFollowByDateAndCritical" << QVariantList{v(12), text("a"), text("b"),
                                                       v(1),  v(0),      none()};
    // Arg() marks a value as not given and becomes an empty text, while the null list becomes an
    // empty list. Neither reaches the wire as null.
    QTest::newRow("follow-ups by filter fill text and list") << WireCall([](ServiceLocator* s) {
        return s->bsFollowServices->GetFollowByDateAndFilter(12, "a", "b", 0, 0, Arg(), nullptr);
    }) << "GetFollowByDateAndFilter" << QVariantList{v(12), text("a"),   text("b"), v(0),
                                                     v(0),  text(Empty), list({})};

    // Records spread into single arguments.
    QTest::newRow("new personal event") << WireCall([](ServiceLocator* s) {
        return s->appointmentEventService->UpdatePersonalEvent(AddNewEventVO());
    }) << "UpdatePersonalEvent" << QVariantList{v(54),  real(0), text(User), v(0),   v(0),
                                                none(), none(),  none(),     none(), none()};
    // The filter is spread into 13 values, and the page follows as the fourteenth. The unset
    // number at the third place stays NaN and is not turned into 0.
    QTest::newRow("fresh notes filter") << WireCall([=](ServiceLocator* s) {
        return s->orvNoteServices->FilterNote(FilterNoteVo(), page);
    }) << "FilterNote" << QVariantList{real(54),    text(Empty), real(qQNaN()), real(0),
                                       real(0),     real(0),     text(Empty),   text(Empty),
                                       text(Empty), flag(false), flag(false),   flag(false),
                                       flag(false), page};
    // A patient or client of -1 is sent as 0, so this filter gives the same arguments as a fresh
    // one. fullName is set to show that it appears in none of them.
    QTest::newRow("notes filter without patient and client") << WireCall([=](ServiceLocator* s) {
        FilterNoteVo filter;
        filter.petId = -1;
        filter.clientId = -1;
        filter.fullName = QStringLiteral("never sent");
        return s->orvNoteServices->FilterNote(filter, page);
    }) << "FilterNote" << QVariantList{real(54),    text(Empty), real(qQNaN()), real(0),
                                       real(0),     real(0),     text(Empty),   text(Empty),
                                       text(Empty), flag(false), flag(false),   flag(false),
                                       flag(false), page};
    // The member id of a fresh note goes out as -1 and is not replaced by the signed-in member.
    // The category text is inserted third; the next row sends the same record without it and so
    // has six arguments.
    QTest::newRow("member note to a category") << WireCall([](ServiceLocator* s) {
        return s->veDuzovNotesWebService->SaveNoteToCategory(VeDuzovNoteVo());
    }) << "SaveNoteToCategory" << QVariantList{v(-1),       none(),      text("VeDuzov"), none(),
                                               text(Empty), text(Empty), text(Empty)};
    QTest::newRow("member note") << WireCall([](ServiceLocator* s) {
        return s->veDuzovNotesWebService->SaveNote(VeDuzovNoteVo());
    }) << "SaveNote" << QVariantList{v(-1), none(), none(), text(Empty), text(Empty), text(Empty)};

    // Other reorderings and constants.
    QTest::newRow("treatment records move the text forward") << WireCall([](ServiceLocator* s) {
        return s->diDodeduzaPetInfo->GetTreatmentRecords(1, 2, 3, "t");
    }) << "GetTreatmentRecords" << QVariantList{v(54), v(1), text("t"), v(2), v(3)};
    // The second parameter, 12, comes first on the wire, and 7 follows as a double.
    QTest::newRow("watch-list animal of the twin") << WireCall([](ServiceLocator* s) {
        return s->bsVevAdizService->GetTestByWatchlistAnimal(7, 12);
    }) << "GetTestByWatchlistAnimal" << QVariantList{v(12), real(7)};
    // The patient is sent as a double here, whereas GetTreatmentRecord in the next row sends it as
    // an int.
    QTest::newRow("patient id as a real") << WireCall([=](ServiceLocator* s) {
        return s->treatmenServices->FilterTreatmentRecord(54, 7, "x", "", "", "Chronological",
                                                          page);
    }) << "FilterTreatmentRecord" << QVariantList{v(54),       real(7),     text("x"),
                                                  text(Empty), text(Empty), text("Chronological"),
                                                  page};
    // The fraction is cut off and not rounded: 7.9 is sent as 7, not 8.
    QTest::newRow("patient id as an integer") << WireCall([=](ServiceLocator* s) {
        return s->treatmenServices->GetTreatmentRecord(54, 7.9, "Chronological", page);
    }) << "GetTreatmentRecord" << QVariantList{v(54), v(7), text("Chronological"), page};
    // The inserted true goes before the last value, so five values given become six.
    QTest::newRow("bookmark edit inserts true") << WireCall([](ServiceLocator* s) {
        return s->veDuzovService->EditBookMark(8, "5", "t", "http://x", 0);
    }) << "EditBookMark" << QVariantList{v(8),       text("5"), text("t"), text("http://x"),
                                         flag(true), v(0)};
    // The caller leaves out the sort name and both flags, and the wrapper still sends all three
    // with their defaults.
    QTest::newRow("bookmark search defaults")
        << WireCall([](ServiceLocator* s) { return s->veDuzovService->SearchBookmarks(8, "cat"); })
        << "SearchBookmarks"
        << QVariantList{v(8), text("cat"), text("URLName"), flag(false), flag(false)};
    // For 1, 2, "t" this wrapper sends the text before the 2, while the other one in the next row
    // keeps the caller's order.
    QTest::newRow("association removal moves the text") << WireCall([](ServiceLocator* s) {
        return s->bookmarkServices->DeleteAssociatedBookmark(1, 2, "t");
    }) << "DeleteAssociatedBookmark" << QVariantList{v(1), text("t"), v(2)};
    QTest::newRow("association removal of the twin") << WireCall([](ServiceLocator* s) {
        return s->bsBookmarkService->DeleteAssociatedBookmark(1, 2, "t");
    }) << "DeleteAssociatedBookmark" << QVariantList{v(1), v(2), text("t")};
    // Both article wrappers get the same call with two null texts. This one sends empty texts in
    // their place; the other one, in the next row, passes the nulls on.
    QTest::newRow("article link turns null texts empty") << WireCall([=](ServiceLocator* s) {
        return s->veduzovArticleServices->AssociateArticle(1, 2, ids, "t", "l", "Client", nullptr,
                                                           nullptr);
    }) << "AssociateArticle" << QVariantList{v(1),      real(2),        list(ids),   text("t"),
                                             text("l"), text("Client"), text(Empty), text(Empty)};
    QTest::newRow("article link of the twin keeps nulls") << WireCall([=](ServiceLocator* s) {
        return s->bsVeDuzovArticleService->AssociateArticle(1, 2, ids, "t", "l", "Client", nullptr,
                                                            nullptr);
    }) << "AssociateArticle" << QVariantList{v(1),      real(2),        list(ids), text("t"),
                                             text("l"), text("Client"), none(),    none()};
    // The page is the fourth parameter but goes last, so "New" and true each move up one place.
    QTest::newRow("messages of a folder, page last") << WireCall([=](ServiceLocator* s) {
        return s->messageClient->GetMessagesByFolder(54, 0, 3, webPage, "New", true);
    }) << "GetMessagesByFolder" << QVariantList{v(54),       v(0),       v(3),
                                                text("New"), flag(true), webPage};
    // The defaults of the two omitted flags differ: the first is false, the second true. They are
    // placed before the page.
    QTest::newRow("takers of a question with flag defaults")
        << WireCall([=](ServiceLocator* s) {
               return s->bsSurveyClient->GetResponseTakerByQuestion(1, 2, webPage);
           })
        << "GetResponseTakerByQuestion"
        << QVariantList{v(1), v(2), flag(false), flag(true), webPage};
    // The search text is the last, optional parameter but travels second. When it is missing an
    // empty text keeps that place, so "Failed" stays third.
    QTest::newRow("login list without a search text") << WireCall([=](ServiceLocator* s) {
        return s->reportService->GetUserAccessedReportingDetail(54, "Failed", "a", "b", false, true,
                                                                webPage);
    }) << "GetUserAccessedReportingDetail" << QVariantList{v(54),      text(Empty), text("Failed"),
                                                           text("a"),  text("b"),   flag(false),
                                                           flag(true), webPage};
    QTest::newRow("login list with a search text") << WireCall([=](ServiceLocator* s) {
        return s->reportService->GetUserAccessedReportingDetail(54, "Success", "a", "b", false,
                                                                true, webPage, "s");
    }) << "GetUserAccessedReportingDetail" << QVariantList{v(54),      text("s"), text("Success"),
                                                           text("a"),  text("b"), flag(false),
                                                           flag(true), webPage};
    // The method takes the source first and the hospital second, while the wire has the hospital
    // first: 0, 54 becomes 54, 0.
    QTest::newRow("review summaries swap source and hospital")
        << WireCall([](ServiceLocator* s) { return s->halvernsReviews->GetObjectReviews(0, 54); })
        << "GetObjectReviews" << QVariantList{v(54), v(0)};
    // The source 3 is the fourth parameter and goes to the second place; the four flags keep their
    // order behind it.
    QTest::newRow("rating reviews move the source forward") << WireCall([](ServiceLocator* s) {
        return s->halvernsReviews->GetRatingReviews(54, false, false, 3, true, true);
    }) << "GetRatingReviews" << QVariantList{v(54),       v(3),       flag(false),
                                             flag(false), flag(true), flag(true)};
    QTest::newRow("comment marking moves the hospital first") << WireCall([=](ServiceLocator* s) {
        return s->halvernsReviews->SetCommentReviewStatus(ids, true, 54);
    }) << "SetCommentReviewStatus" << QVariantList{v(54), list(ids), flag(true)};
    // The -1 is a fixed third argument that the caller cannot set, so five values given become
    // six.
    QTest::newRow("review comments insert -1")
        << WireCall([](ServiceLocator* s) { return s->hospReviews->GetComment(1, 2, 3, 4, 5); })
        << "GetComment" << QVariantList{v(1), v(2), v(-1), v(3), v(4), v(5)};
    // The ids are wrapped in an AmfArrayCollection, which is a different type from the plain list
    // that other operations get.
    QTest::newRow("engines travel as a list collection")
        << WireCall([=](ServiceLocator* s) { return s->hospReviews->AddSourceEngine(ids, 3); })
        << "AddSourceEngine" << QVariantList{QVariant::fromValue(AmfArrayCollection{ids}), v(3)};
    QTest::newRow("postcard groups without arguments") << WireCall([](ServiceLocator* s) {
        return s->postCardServices->GetPostcardGroupHospital();
    }) << "GetPostcardGroupHospital" << QVariantList{};
    // The batch is given as the number 77 and sent as the text "77"; the hospital is sent as a
    // double.
    QTest::newRow("batch id as text whatever was given") << WireCall([=](ServiceLocator* s) {
        return s->postCardServices->GetPostcardRecipientListByBatch(54, 77, true, true, webPage);
    }) << "GetPostcardRecipientListByBatch"
                                                         << QVariantList{real(54), text("77"),
                                                                         flag(true), flag(true),
                                                                         webPage};
    // The two empty literals are not null, and they have to arrive as empty texts.
    QTest::newRow("empty dates stay empty texts") << WireCall([=](ServiceLocator* s) {
        return s->linkTrackerService->GetTrackerList(54, "", "", webPage);
    }) << "GetTrackerList" << QVariantList{v(54), text(Empty), text(Empty), webPage};
}

// Runs once per row. The locator is created on demand here, after init() has set the model, and
// then passed to the row's lambda.
void ServiceWrappersTest::wireArguments() {
    QFETCH(WireCall, call);
    QFETCH(QString, operation);
    QFETCH(QVariantList, arguments);
    AsyncToken* token = call(services());
    QVERIFY(token);
    QCOMPARE(token->operation(), operation);
    // difference() gives an empty text when the lists match. Otherwise its text describes the
    // mismatch and becomes the failure message.
    const QString difference = WireCheck::difference(token->arguments(), arguments);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

// A wrapper may own several remote objects. Each row names the one a method has to use, by the
// object name its channel carries.
void ServiceWrappersTest::remoteServicePerMethod_data() {
    QTest::addColumn<WireCall>("call");
    QTest::addColumn<QString>("field");
    QTest::newRow("photo upload through the back end") << WireCall([](ServiceLocator* s) {
        return s->photoAnimalService->UploadPhotos(12, 5, QVariantList());
    }) << "serviceBackend";
    QTest::newRow("primary photo through the service")
        << WireCall([](ServiceLocator* s) { return s->photoAnimalService->SetPrimaryPhoto(5, 1); })
        << "service";
    QTest::newRow("patient search through the new service")
        << WireCall([](ServiceLocator* s) { return s->diDodeduzaPetInfo->DoSearch("rex"); })
        << "newservice";
    QTest::newRow("client info through the front end")
        << WireCall([](ServiceLocator* s) { return s->clientService->GetClientInfoByID(5); })
        << "serviceFrontEnd";
    QTest::newRow("client phones through the service")
        << WireCall([](ServiceLocator* s) { return s->clientService->GetClientPhonesByID(5); })
        << "service";
    // This row and the next both request folders, but through different remote objects of one
    // wrapper, so the choice depends on the method.
    QTest::newRow("folders through the back end") << WireCall([](ServiceLocator* s) {
        return s->messageClient->GetMessageFolderBackEnd(54, 0);
    }) << "serviceBackEnd";
    QTest::newRow("folders through the service")
        << WireCall([](ServiceLocator* s) { return s->messageClient->GetMessageFolder(54, 0); })
        << "service";
    QTest::newRow("counters through the second service") << WireCall([](ServiceLocator* s) {
        return s->applicationToolServices->GetDashboardInfoStats(54);
    }) << "serviceBack";
    QTest::newRow("articles through their own service") << WireCall([](ServiceLocator* s) {
        return s->veduzovArticleServices->DisassociateArticle(54, 3);
    }) << "ROSearchService";
}

void ServiceWrappersTest::remoteServicePerMethod() {
    QFETCH(WireCall, call);
    QFETCH(QString, field);
    AsyncToken* token = call(services());
    QVERIFY(token);
    QVERIFY(token->parent());
    // The token's parent is the channel it was sent on, so the parent's object name tells the
    // field. The null check before it keeps a token without a parent from being dereferenced.
    QCOMPARE(token->parent()->objectName(), field);
}

void ServiceWrappersTest::unsetHospitalKey() {
    // NaN is the value of a hospital key that has not been set.
    ModelLocator::getInstance()->setHOSPITAL_KEY(qQNaN());
    // An int parameter cannot hold NaN, so the unset key is sent as 0 here and not left as it is.
    const QString difference = WireCheck::difference(
        services()->diDodeduzaPetInfo->GetPetById(7)->arguments(), {v(0), text(User), v(7)});
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    // GetDiagnoseHeader sends the key unconverted, so the NaN survives. The list hides the helper
    // real() for the rest of this function.
    const QVariantList real = services()->diDodeduzaPetInfo->GetDiagnoseHeader()->arguments();
    QCOMPARE(real.size(), 1);
    QVERIFY(std::isnan(real[0].toDouble()));
    QCOMPARE(real[0].typeId(), QMetaType::Double);
}

void ServiceWrappersTest::bindingKeepsMissingApartFromNull() {
    // bindOperation() turns a wrapper method into a callable that takes a list of values. The
    // length of the list tells which parameters were given: {7} leaves the hospital out, so its
    // default 54 applies.
    auto operation =
        bindOperation(services()->diDodeduzaPetInfo, &DIDodeduzaPetService::GetPetById);
    QString difference =
        WireCheck::difference(operation({7})->arguments(), {v(54), text(User), v(7)});
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    // An explicit null hospital is not "the selected hospital": it converts as a null does.
    difference =
        WireCheck::difference(operation({7, QVariant()})->arguments(), {v(0), text(User), v(7)});
    QVERIFY2(difference.isEmpty(), qPrintable(difference));

    auto watch = bindOperation(services()->watchlistServices, &WatchlistService::AddWatchlist);
    // The empty user name keeps its meaning through the binding: it is sent as empty and not
    // replaced by the signed-in user, while -1 still becomes 54.
    difference = WireCheck::difference(watch({"h", 5, -1, QString(0, QChar())})->arguments(),
                                       {v(54), text(Empty), text("h"), v(5)});
    QVERIFY2(difference.isEmpty(), qPrintable(difference));

    // Inherited twin methods and the typed member and permission services bind the same way.
    auto twin = bindOperation(services()->bsWatchlistService, &BSWatchlistService::AddWatchlist);
    QCOMPARE(twin({"h", 5})->operation(), QStringLiteral("AddWatchlist"));
    auto permission =
        bindOperation(services()->permissionServices, &PermissionServices::CheckPermission);
    QVERIFY(permission({8, 3, QStringLiteral("Documents")}));

    // The bound callable outlives its wrapper. Once the locator is destroyed it returns a null
    // token instead of calling into the deleted object, so code that keeps such a callable has to
    // check the result.
    ServiceLocator::clearInstance();
    QCOMPARE(operation({7}), nullptr);
}

void ServiceWrappersTest::addNoteWritesTheKeyBackIntoTheRecord() {
    AddHalvernNoteVo note;
    note.subject = QStringLiteral("Title");
    note.note = QStringLiteral("Text");
    note.noteType = AddHalvernNoteVo::NOTE_TYPE_UNCATEGORIES;
    // The overload that takes a pointer changes the caller's record: the unset hospitalKey becomes
    // 54 and can be read back after the call.
    AsyncToken* token = services()->orvNoteServices->AddNote(&note);
    QCOMPARE(note.hospitalKey, 54);
    // The member id is sent as an unsigned number after the hospital and the user name. The two
    // texts "empty" are the record's own defaults for the untouched parameter fields, not null
    // marks.
    const QString difference = WireCheck::difference(
        token->arguments(),
        {v(54), text(User), QVariant(quint32(8)), real(0), real(0), real(0), text("Uncategories"),
         text("Title"), text("Text"), text("empty"), text("empty"), flag(false)});
    QVERIFY2(difference.isEmpty(), qPrintable(difference));

    // Here the record carries its own hospital, 31, which is sent as given and not overwritten
    // with 54. Client and animal follow as doubles at positions 3 and 4.
    AddHalvernNoteVo patientNote;
    patientNote.hospitalKey = 31;
    patientNote.clientId = 4;
    patientNote.animalId = 5;
    const QVariantList sent = services()->orvNoteServices->AddNote(patientNote)->arguments();
    QCOMPARE(sent.value(0), v(31));
    QCOMPARE(sent.value(3), real(4));
    QCOMPARE(sent.value(4), real(5));
}

void ServiceWrappersTest::assignedUsersKeepOnlyNumbers() {
    AddTaskNewVo task;
    // A task that was never assigned holds null and not an empty list, and sends null at position
    // 13. The argument count stays 15, so later positions do not move.
    QVERIFY(!task.assignedUser().isValid());
    QVariantList sent = services()->taskServices->AddTask(task)->arguments();
    QCOMPARE(sent.size(), 15);
    QCOMPARE(sent.value(1), text(User));
    QVERIFY(!sent.value(13).isValid());

    // Of the four entries just "All" is removed. The number 12, the numeric text "7" and the empty
    // text pass the filter, and "7" stays a text.
    task.setAssignedUser(
        QVariantList{12, QStringLiteral("7"), QStringLiteral("All"), QString(0, QChar())});
    QCOMPARE(task.assignedUser().toList(),
             (QVariantList{12, QStringLiteral("7"), QString(0, QChar())}));
    sent = services()->taskServices->AddTask(task)->arguments();
    QCOMPARE(sent.value(13).toList().size(), 3);

    // Setting null gives an empty list, which differs from the null of a fresh task. Clearing the
    // field therefore does not bring back its first state.
    task.setAssignedUser(QVariant());
    QCOMPARE(task.assignedUser(), QVariant(QVariantList()));

    task.taskId = 77;
    task.taskStatus = QStringLiteral("Open");
    // UpdateTask sends 14 arguments, one fewer than AddTask, in an order of its own: the task id
    // is at position 1 and the status at 8.
    sent = services()->bsClientService->UpdateTask(task)->arguments();
    QCOMPARE(sent.size(), 14);
    QCOMPARE(sent.value(1), v(77));
    QCOMPARE(sent.value(8), text("Open"));
}

// AddBookmarkToFolder() accepts a plain address or one with extra parts joined by "%$". Each row
// gives such a link and the address expected on the wire.
void ServiceWrappersTest::bookmarkLinkForms_data() {
    QTest::addColumn<QString>("link");
    QTest::addColumn<QVariant>("sentUrl");
    QTest::newRow("plain link") << "http://a/b" << text("http://a/b");
    // The part before the first "%$" is the address, and the three parts after it are dropped.
    QTest::newRow("record link") << "http://a%$Client%$1%$2%$3" << text("http://a");
    // A link that starts with "ClientID=" has its address in the fourth part, behind the digits.
    // Those digits are not sent.
    QTest::newRow("patient link") << "ClientID=4%$Pet=5%$Type=Canine%$12345http://p"
                                  << text("http://p");
    // With three parts there is no fourth to take the address from, so null is sent.
    QTest::newRow("patient link of three fields") << "ClientID=4%$Pet=5%$Type=Canine" << none();
    // The prefix is matched with its exact letter case. In lower case the link is handled like a
    // record link, and the part before the first "%$" is sent.
    QTest::newRow("other letter case is a record link")
        << "clientid=4%$Pet=5%$Type=Canine" << text("clientid=4");
}

void ServiceWrappersTest::bookmarkLinkForms() {
    QFETCH(QString, link);
    QFETCH(QVariant, sentUrl);
    const QVariantList sent =
        services()->veDuzovService->AddBookmarkToFolder("3", "t", link, -1)->arguments();
    // The size is checked first, because sent[2] must not be read from a shorter list. Position 2
    // is the address.
    QCOMPARE(sent.size(), 4);
    QVERIFY2(WireCheck::same(sent[2], sentUrl), qPrintable(WireCheck::describe(sent[2])));
}

// Compares the wire names the table lists for a method. A method's tokens may carry any of them,
// so a cancel by method name has to cover the whole list and not just the name it was given.
void ServiceWrappersTest::cancelCoversOtherWireNames() {
    const OperationTable::Operation* comment =
        services()->taskServices->operationTable().find(QStringLiteral("GetTaskComment"));
    QVERIFY(comment);
    QCOMPARE(comment->wireNames, QStringList{QStringLiteral("GetTaskCommentByTask")});
    const OperationTable::Operation* follow =
        services()->bsFollowServices->operationTable().find(QStringLiteral("GetFollowByDate"));
    // Both names are listed because the critical text decides at call time which one is used.
    QCOMPARE(follow->wireNames, (QStringList{QStringLiteral("GetFollowByDate"),
                                             QStringLiteral("GetFollowByDateAndCritical")}));
    // Unknown names and every method are accepted.
    services()->taskServices->cancelOperation(QStringLiteral("NoSuchMethod"));
    // Called with no requests running, this has to pass without effect.
    services()->cancelAll();
}

void ServiceWrappersTest::reviewServiceEndpointIsFixedAtConstruction() {
    // The wrappers are created by this first access, so the review service takes its address
    // before the model is changed below.
    auto* review = qobject_cast<RemoteObject*>(services()->hospReviews->service);
    QVERIFY(review);
    const QString endpoint = review->endpoint();
    ModelLocator::getInstance()->setREMOTE_HALVERN_URL(QStringLiteral("http://127.0.0.1:1/other"));
    ModelLocator::getInstance()->setREMOTE_OBJECT_URL(QStringLiteral("http://127.0.0.1:1/another"));
    // Later changes to either address do not reach this wrapper. A new session address takes
    // effect for it only when the wrapper is built again.
    QCOMPARE(review->endpoint(), endpoint);
}

void ServiceWrappersTest::gatewaysFollowTheSessionAddresses() {
    // The addresses are set before the locator is first used in this test, since init() touches
    // only the model.
    ModelLocator::getInstance()->setREMOTE_OBJECT_URL(
        QStringLiteral("http://127.0.0.1:1/p/gateway.aspx"));
    ModelLocator::getInstance()->setREMOTE_HALVERN_URL(
        QStringLiteral("http://127.0.0.1:1/w/gateway.aspx"));
    // petInfoServices follows REMOTE_OBJECT_URL, while reportService below follows
    // REMOTE_HALVERN_URL.
    QCOMPARE(qobject_cast<RemoteObject*>(services()->petInfoServices->service)->endpoint(),
             QStringLiteral("http://127.0.0.1:1/p/gateway.aspx"));
    QCOMPARE(qobject_cast<RemoteObject*>(services()->reportService->service)->endpoint(),
             QStringLiteral("http://127.0.0.1:1/w/gateway.aspx"));
    // The wrapper exists by now, so this change shows that its endpoint follows the model while it
    // lives, unlike that of the review service.
    ModelLocator::getInstance()->setREMOTE_OBJECT_URL(
        QStringLiteral("http://127.0.0.1:2/p/gateway.aspx"));
    QCOMPARE(qobject_cast<RemoteObject*>(services()->petInfoServices->service)->endpoint(),
             QStringLiteral("http://127.0.0.1:2/p/gateway.aspx"));
}

QTEST_MAIN(ServiceWrappersTest)
#include "tst_servicewrappers.moc"
