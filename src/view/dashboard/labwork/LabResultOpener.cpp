/*
 * Fetches the parameter rows of a lab test and reports failures over the asking screen. open()
 * builds on load() and pushes the detail screen once the rows are in, while other screens can call
 * load() directly with their own callbacks. Each request gets its own invoker, which is parented
 * to the screen and deletes itself after its answer.
 */
#include "view/dashboard/labwork/LabResultOpener.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/ServerAnswer.h"
#include "helper/converter/LabworkConverter.h"
#include "helper/viewerbase/CallFailure.h"
#include "platform/amf/Record.h"
#include "platform/remoting/Fault.h"
#include "strandkit/task/DelegateInvoker.h"
#include "toolkit/View.h"
#include "toolkit/ViewNavigator.h"

LabResultOpener::LabResultOpener(toolkit::View* screen)
    : QObject(screen)
    , m_screen(screen) {}

// The order is that of the GetParamResultByTestAndPet arguments: hospital, test, patient.
QVariantList LabResultOpener::argumentsOf(const QVariant& test) {
    const Record record = Record::from(test);
    return {record.value(QStringLiteral("HospitalId")), record.value(QStringLiteral("Id")),
            record.value(QStringLiteral("PetId"))};
}

void LabResultOpener::open(const QVariant& selectedItem, const QVariantList& provider) {
    // The callback holds its own guarded pointer and copies of the test and provider instead of
    // `this`, so it depends neither on the opener's lifetime nor on a later tap.
    QPointer<toolkit::View> screen = m_screen;
    load(m_screen, selectedItem, [screen, selectedItem, provider](const QVariantList& rows) {
        // The screen may have been closed or taken off its navigator while the request ran; the
        // answer is then dropped.
        if (!screen || !screen->navigator())
            return;
        const Record testResult = Record::fromMap({{QStringLiteral("selectedItem"), selectedItem},
                                                   {QStringLiteral("arr"), rows},
                                                   {QStringLiteral("provider"), provider}});
        screen->navigator()->pushView(SCREEN, QVariant::fromValue(testResult));
    });
}

void LabResultOpener::load(toolkit::View* screen, const QVariant& test,
                           std::function<void(const QVariantList&)> loaded,
                           std::function<void()> failed) {
    load(screen, argumentsOf(test), std::move(loaded), std::move(failed));
}

void LabResultOpener::load(toolkit::View* screen, const QVariantList& arguments,
                           std::function<void(const QVariantList&)> loaded,
                           std::function<void()> failed) {
    // Without a screen no request is made and neither callback runs.
    if (!screen)
        return;
    // One request per test asked for: its answer goes with that test only.
    auto* invoker =
        new strandkit::DelegateInvoker(bindOperation(ServiceLocator::getInstance()->vevadiZervices,
                                                     &VevadizService::GetParamResultByTestAndPet),
                                       screen);
    invoker->setArguments(arguments);
    QPointer<toolkit::View> view(screen);
    // Both ways of failing end here. `failed` is optional and runs before the message is reported,
    // so the caller has restored its state by then; if the screen is gone, neither happens.
    auto fail = [view, failed](const QString& reason) {
        if (!view)
            return;
        if (failed)
            failed();
        CallFailure::report(view, tr("Loading the lab results"), reason);
    };
    invoker->subscribe(&strandkit::Task::completed, invoker, "results",
                       [invoker, loaded, fail](strandkit::Task* task) {
                           // The handler is running inside a signal of the invoker, so the invoker
                           // may only be deleted later, from the event loop.
                           invoker->deleteLater();
                           const QVariant reply = task->resultObject();
                           // A completed call can still carry a refusal from the server, so the
                           // reply is checked before conversion and its Message serves as the
                           // reason.
                           if (!ServerAnswer::succeeded(reply)) {
                               fail(
                                   Record::from(reply).value(QStringLiteral("Message")).toString());
                               return;
                           }
                           // Whatever `loaded` captures is the caller's to guard, as open() does
                           // with its QPointer.
                           loaded(LabworkConverter::GetParamResultByTestAndPet(reply));
                       });
    invoker->subscribe(&strandkit::Task::faulted, invoker, "results",
                       [invoker, fail](strandkit::Task*, const Fault& fault) {
                           invoker->deleteLater();
                           fail(fault.message());
                       });
    // Arguments and both subscriptions are in place before the call starts, so no outcome can come
    // in unheard.
    invoker->execute();
}
