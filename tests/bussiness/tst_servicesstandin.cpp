#include <QtTest>
#include <memory>

#include "../platform/soap/AwaitToken.h"
#include "StandinPaths.h"
#include "StandinSessionTest.h"
#include "WireCheck.h"
#include "bussiness/ServiceLocator.h"
#include "gateway/AmfGateway.h"
#include "model/UserDataVo.h"
#include "platform/amf/Record.h"
#include "platform/remoting/RemoteObject.h"
#include "services/ServicesModule.h"
#include "vo/PaginationParam.h"
#include "vo/halverns/ClientAccessDto.h"
#include "vo/halverns/PaginationVo.h"
#include "vo/schedule/AddTaskNewVo.h"
#include "vo/treatment/RecentLabStatusParamDto.h"

// The wrappers against the stand-in gateway: what arrives after the AMF round trip, and
// what the sample hospital answers.
class ServicesStandinTest : public StandinSessionTest {
    Q_OBJECT

    StandinServer& server() { return session->server(); }
    // The gateway is looked up from the session's server on each use, so nothing is kept here that
    // could outlast the session.
    AmfGateway& gateway() { return AmfGateway::of(server()); }
    // Gives the newest call received under a wire name, which can differ from the wrapper's method
    // name. If none arrived it returns a default GatewayCall, so the caller's comparisons fail in
    // place of last() being called on an empty list.
    GatewayCall lastCall(const QString& operation) {
        const QList<GatewayCall> calls = gateway().callsOf(operation);
        return calls.isEmpty() ? GatewayCall() : calls.last();
    }

private Q_SLOTS:
    // Runs before each test function. The base init() comes first, since the lines after it
    // already use the session and its user.
    void init() {
        StandinSessionTest::init();
        session->user()->setMemberId(8);
        session->user()->setUserNumber(31);
    }

    void everyRemoteOperationAnswers() {
        // The outcome is shared between this list and the responder lambdas. An answer that
        // arrives after the test function has ended, for example after a timeout, then still
        // writes to a living object.
        struct Pending {
            QString name;
            std::shared_ptr<CallOutcome> outcome;
        };
        QList<Pending> pending;
        // Calls are started for all wrappers first and awaited together afterwards, so the total
        // time is not the sum of the single round trips.
        for (ServiceWrapperBase* wrapper : services()->allServices()) {
            for (const QString& method : wrapper->operationNames()) {
                // The method name comes from the same wrapper's operationNames(), so the lookup is
                // used without a null check.
                const OperationTable::Operation* operation = wrapper->operationTable().find(method);
                // The operation's channel is an index into the wrapper's channels. The cast gives
                // null for a channel of another type, and such an operation is skipped.
                if (!qobject_cast<RemoteObject*>(wrapper->channels().at(operation->channel)))
                    continue; // SOAP services have their own stand-in
                // Responders go on at once: a token ends, and is deleted, on its own time.
                auto outcome = std::make_shared<CallOutcome>();
                // The call is made with an empty argument list, so it also shows that a method can
                // be invoked when the caller supplies nothing.
                wrapper->invoke(method, {})
                    ->addResponder(
                        [outcome](const QVariant& value) {
                            outcome->done = true;
                            outcome->result = value;
                        },
                        [outcome](const Fault& fault) {
                            // A fault counts as done too. Otherwise one failing call would hold
                            // the wait until its limit and hide which call had failed.
                            outcome->done = outcome->faulted = true;
                            outcome->fault = fault;
                        });
                pending.append({wrapper->className() + QLatin1Char('.') + method, outcome});
            }
        }
        // all_of is true for an empty list, so without this lower bound the test would pass if no
        // operation had been started.
        QVERIFY(pending.size() > 400);
        // qWaitFor processes events while it waits, which lets the answers come in. The 60000 ms
        // are the limit for all calls together, not for one.
        QVERIFY(QTest::qWaitFor(
            [&] {
                return std::all_of(pending.begin(), pending.end(),
                                   [](const Pending& call) { return call.outcome->done; });
            },
            60000));
        // Faults are reported after the wait, with class, method and message, so the failing
        // operation can be found among the hundreds started.
        for (const Pending& call : pending)
            QVERIFY2(!call.outcome->faulted,
                     qPrintable(call.name + QLatin1String(": ") + call.outcome->fault.message()));
    }

    void argumentsKeepTheirTypesOnTheWire() {
        // The caller gives just the id 203. The wrapper puts hospital 54 and the user name in
        // front, so three arguments arrive.
        awaitToken(services()->diDodeduzaPetInfo->GetPetById(203));
        GatewayCall call = lastCall(QStringLiteral("GetPetById"));
        QCOMPARE(call.source, ServicesModule::sourceOf(QStringLiteral("DIDodeduzaPetService")));
        QString difference = WireCheck::difference(
            call.arguments, {QVariant(54), QVariant(QStringLiteral("jdoe")), QVariant(203)});
        QVERIFY2(difference.isEmpty(), qPrintable(difference));

        awaitToken(services()->treatmenServices->FilterTreatmentRecord(
            54, 201, QStringLiteral("x"), QString(), QString(), QStringLiteral("Chronological"),
            PaginationParam{1, 10}));
        call = lastCall(QStringLiteral("FilterTreatmentRecord"));
        // 201 was written as an int in the call but arrives as a double.
        QCOMPARE(call.arguments.value(1).typeId(), QMetaType::Double);
        QVERIFY(!call.arguments.value(3).isValid()); // a null text travels as null
        const QVariant page = call.arguments.value(6);
        // The type is compared before the content, to prove that the page was decoded to
        // PaginationParam itself and not to some type that merely converts to it.
        QCOMPARE(page.metaType(), QMetaType::fromType<PaginationParam>());
        QCOMPARE(page.value<PaginationParam>(), (PaginationParam{1, 10}));
    }

    void recordsTravelTypedInLists() {
        // The record is placed inside a list, so this covers the encoding of nested elements and
        // not just of top-level arguments.
        RecentLabStatusParamDto item;
        item.HospitalId = 54;
        item.PetId = 201;
        item.TestId = 501;
        item.Username = QStringLiteral("jdoe");
        item.Status = QStringLiteral("Reviewed");
        const CallOutcome outcome =
            awaitToken(services()->vevadiZervices->UpdateMultipleRecentLabStatus(
                QVariantList{QVariant::fromValue(item)}));
        QVERIFY(!outcome.faulted);
        const QVariantList items =
            lastCall(QStringLiteral("UpdateMultipleRecentLabStatus")).arguments.value(0).toList();
        // QCOMPARE leaves the function on failure, so items[0] is not reached when the list is
        // empty.
        QCOMPARE(items.size(), 1);
        QCOMPARE(items[0].metaType(), QMetaType::fromType<RecentLabStatusParamDto>());
        QCOMPARE(items[0].value<RecentLabStatusParamDto>().Status, QStringLiteral("Reviewed"));
    }

    void unsetTextsOfRecordsTravelAsNull() {
        // Id and AccessName are set and the other fields keep their defaults; ClientName and Group
        // are the texts checked for null further down.
        ClientAccessDto access;
        access.Id = 2301;
        access.AccessName = QStringLiteral("aberg");
        QVERIFY(!awaitToken(services()->clientService->SendHalvernsAccess(
                                54, QVariantList{QVariant::fromValue(access)}))
                     .faulted);
        // The list is argument 1, because the hospital 54 is argument 0.
        const QVariantList sent =
            lastCall(QStringLiteral("SendHalvernsAccess")).arguments.value(1).toList();
        QCOMPARE(sent.size(), 1);
        const QVariant item = sent[0];
        QCOMPARE(item.metaType(), QMetaType::fromType<ClientAccessDto>());
        QCOMPARE(item.value<ClientAccessDto>().AccessName, QStringLiteral("aberg"));
        // Decoded back into the record, a null text is a null QString, an empty one is not.
        QVERIFY(item.value<ClientAccessDto>().ClientName.isNull());
        QVERIFY(item.value<ClientAccessDto>().Group.isNull());
        QVERIFY(!item.value<ClientAccessDto>().IsLocked);
    }

    void spreadTaskArrivesInWireOrder() {
        AddTaskNewVo task;
        task.hospitalId = 54;
        task.uniqueId = 8;
        task.taskSubject = QStringLiteral("Call back");
        // The text "All" is dropped by the record and the number 9 stays, which is why argument 13
        // below is a list of one.
        task.setAssignedUser(QVariantList{9, QStringLiteral("All")});
        const CallOutcome outcome = awaitToken(services()->taskServices->AddTask(task));
        QVERIFY(!outcome.faulted);
        QCOMPARE(Record::from(outcome.result).value(QStringLiteral("Result")).toInt(), 1509);
        const QVariantList arguments = lastCall(QStringLiteral("AddTask")).arguments;
        // One record becomes 15 separate arguments. The user name at position 1 is not set on the
        // task here; the wrapper adds it.
        QCOMPARE(arguments.size(), 15);
        QCOMPARE(arguments[1].toString(), QStringLiteral("jdoe"));
        QCOMPARE(arguments[6].toString(), QStringLiteral("Call back"));
        QCOMPARE(arguments[13].toList(), QVariantList{9});
    }

    void sampleHospitalAnswersByArguments() {
        // This GetPetById takes all three values from the caller, unlike the one of
        // diDodeduzaPetInfo, which fills in hospital and user name itself.
        CallOutcome outcome =
            awaitToken(services()->petInfoServices->GetPetById(54, QStringLiteral("jdoe"), 203));
        QVERIFY(!outcome.faulted);
        Record answer = Record::from(outcome.result);
        QVERIFY(answer.value(QStringLiteral("IsSuccess")).toBool());
        // The answer is a record within a record: the outer one holds IsSuccess and Result, and
        // the fields of the patient sit inside Result.
        QCOMPARE(Record::from(answer.value(QStringLiteral("Result")))
                     .value(QStringLiteral("Name"))
                     .toString(),
                 QStringLiteral("Bella"));

        outcome = awaitToken(
            services()->clientInfoServices->GetClientDetail(54, QStringLiteral("jdoe"), 103));
        answer = Record::from(Record::from(outcome.result).value(QStringLiteral("Result")));
        QCOMPARE(answer.value(QStringLiteral("ClientLast")).toString(), QStringLiteral("Moreau"));
        QCOMPARE(answer.value(QStringLiteral("Pets")).toList().size(), 4);
    }

    void testsCanReplaceAnAnswer() {
        // A handler registered for a source and operation takes over its answer. Returning a Fault
        // wrapped in a variant reaches the caller through the fault path, not as a result value.
        gateway().addOperation(ServicesModule::sourceOf(QStringLiteral("SchedulerService")),
                               QStringLiteral("GetAllDoctor"), [](const GatewayCall&) {
                                   return QVariant::fromValue(Fault::make(
                                       QStringLiteral("Server.Busy"), QStringLiteral("Try later")));
                               });
        CallOutcome outcome = awaitToken(services()->schedulerServices->GetAllDoctor(54));
        QVERIFY(outcome.faulted);
        QCOMPARE(outcome.fault.faultString, QStringLiteral("Try later"));

        // Or through the sample data of the class.
        QVERIFY(session->setServiceData(QStringLiteral("SchedulerService"),
                                        R"({"operations": {"GetAllRoom": {"result":
                             {"IsSuccess": false, "Message": "No rooms"}}}})"));
        outcome = awaitToken(services()->schedulerServices->GetAllRoom(54));
        // This refusal is an ordinary result with IsSuccess false, so its text is read from the
        // record and not from a fault.
        QCOMPARE(Record::from(outcome.result).value(QStringLiteral("Message")).toString(),
                 QStringLiteral("No rooms"));
    }

    void secondRemoteObjectsHaveTheirOwnSource() {
        // Each call is awaited before the next starts, which fixes the order in the gateway's
        // list: entry 0 is the back-end call, entry 1 the plain one.
        awaitToken(services()->messageClient->GetMessageFolderBackEnd(54, 0));
        awaitToken(services()->messageClient->GetMessageFolder(54, 0));
        // Both methods go out under the wire name GetMessageFolder, so the source is what tells
        // them apart.
        const QList<GatewayCall> calls = gateway().callsOf(QStringLiteral("GetMessageFolder"));
        QCOMPARE(calls.size(), 2);
        QCOMPARE(calls[0].source,
                 ServicesModule::sourceOf(QStringLiteral("SurveyBackendMessageServices"),
                                          QStringLiteral("serviceBackEnd")));
        QCOMPARE(calls[1].source,
                 ServicesModule::sourceOf(QStringLiteral("SurveyBackendMessageServices")));
        // Guards the two comparisons above: they would also hold if sourceOf() gave the same text
        // with and without the field name.
        QVERIFY(calls[0].source != calls[1].source);
    }

    void cancelByMethodNameCoversItsWireName() {
        // "GetTaskComment" goes out as "GetTaskCommentByTask"; a screen cancels it by method.
        AsyncToken* replies = services()->taskServices->GetTaskComment(42);
        // The spy is connected before the cancel. The count is read with no event loop in between,
        // so the signal has to be emitted during cancelOperation() itself, before any answer could
        // be handled.
        QSignalSpy cancelled(replies, &AsyncToken::cancelled);
        services()->taskServices->cancelOperation(QStringLiteral("GetTaskComment"));
        QCOMPARE(cancelled.count(), 1);

        // A second remote object's method is cancelled on that object.
        AsyncToken* folders = services()->messageClient->GetMessageFolderBackEnd(54, 0);
        QSignalSpy foldersCancelled(folders, &AsyncToken::cancelled);
        // cancelAll() has to reach every remote object of a wrapper, as this token belongs to the
        // second one of messageClient.
        services()->cancelAll();
        QCOMPARE(foldersCancelled.count(), 1);
    }

    void gatewayPerClass() {
        // The two wrappers are served by different gateways, so the path recorded with each call
        // shows which address it used.
        awaitToken(services()->petInfoServices->GetPetById(54, QStringLiteral("jdoe"), 201));
        awaitToken(services()->dailyOverviewServices->GetDailyAppointmentForSMS(
            QVariantList(), PaginationVo{1, 10}, false, false));
        QVERIFY(
            lastCall(QStringLiteral("GetPetById")).gatewayPath.startsWith(StandinPaths::Practice));
        QVERIFY(lastCall(QStringLiteral("GetDailyAppointmentForSMS"))
                    .gatewayPath.startsWith(StandinPaths::Website));
    }
};

QTEST_MAIN(ServicesStandinTest)
#include "tst_servicesstandin.moc"
