/*
 * Sends one service call for a screen and sorts its outcome into `done` or `failed`. `send` sets
 * the call up, subscribes to its three endings (completed, faulted, canceled) and starts it; what
 * goes wrong in any of them runs through the one `fail` function. `restore` chains two such calls,
 * starting the second from the `done` of the first. It depends on the main folder that
 * `TreeFactory::buildTreeFromResult` last wrote to the session's state.
 */
#include "helper/veduzov/VeDuzovCall.h"

#include "bussiness/ServiceLocator.h"
#include "helper/ServerAnswer.h"
#include "helper/alert/Alert.h"
#include "helper/viewerbase/CallFailure.h"
#include "model/ModelLocator.h"
#include "model/UserDataVo.h"
#include "model/VeDuzovModel.h"
#include "platform/remoting/Fault.h"
#include "toolkit/View.h"

#include <QCoreApplication>
#include <QPointer>
#include <memory>

strandkit::DelegateInvoker* VeDuzovCall::send(toolkit::View* screen,
                                              strandkit::DelegateInvoker::Operation operation,
                                              const QVariantList& arguments, const QString& what,
                                              Handlers handlers,
                                              strandkit::InvokerBase::ResultConverter converter) {
    // Descriptions lost at sign-in are fetched again, so that this call can still go out.
    ServiceLocator::getInstance()->veDuzovService->ensureWSDL();
    ServiceLocator::getInstance()->veDuzovNotesWebService->ensureWSDL();
    auto* call = new strandkit::DelegateInvoker(std::move(operation), screen);
    if (converter)
        call->setResultConverter(std::move(converter));
    call->setArguments(arguments);
    // The handlers are shared by the subscriptions below and have to outlive this function, so
    // they move to the heap; the last lambda to go frees them.
    auto shared = std::make_shared<Handlers>(std::move(handlers));
    // Becomes null when the screen is destroyed, which lets `fail` skip the screen.
    const QPointer<toolkit::View> owner(screen);
    // `text` says what failed and why; empty for a call cut short.
    const auto fail = [owner, shared](const QString& text) {
        if (owner && !text.isEmpty())
            CallFailure::report(owner, text, QString());
        else if (owner)
            CallFailure::endBusy(owner);
        // Runs after the screen has left its busy state, so the handler can enable controls again.
        if (shared->failed)
            shared->failed();
    };
    call->subscribe(
        &strandkit::Task::completed, screen, "answer",
        [call, shared, fail, what](strandkit::Task*) {
            const QVariant answer = call->resultObject();
            // Deletion waits for the event loop, so `call` outlives this handler. The answer is
            // taken out first all the same.
            call->deleteLater();
            // A change needs the stricter test, because a bare false means that it was not made;
            // for a query the same false is a valid answer.
            const bool refused = shared->isQuery ? !ServerAnswer::succeeded(answer)
                                                 : !ServerAnswer::confirmsChange(answer);
            if (refused) {
                fail(ServerAnswer::failureText(what, answer));
                return;
            }
            // Asked only once the server's answer has passed the test above, so `refusal` need not
            // look for server errors itself.
            const QString why = shared->refusal ? shared->refusal(answer) : QString();
            if (!why.isEmpty()) {
                fail(QCoreApplication::translate("VeDuzovCall", "%1 failed: %2").arg(what, why));
                return;
            }
            if (shared->done)
                shared->done(answer);
        });
    call->subscribe(&strandkit::Task::faulted, screen, "fault",
                    [call, fail, what](strandkit::Task*, const Fault& fault) {
                        call->deleteLater();
                        fail(ServerAnswer::faultText(what, fault));
                    });
    call->subscribe(&strandkit::Task::canceled, screen, "cancel", [call, fail](strandkit::Task*) {
        call->deleteLater();
        // The empty text makes `fail` end the busy state without a message.
        fail(QString());
    });
    // Started last, after the arguments, converter and subscriptions are in place, so that no
    // ending can be missed.
    call->execute();
    // The call deletes itself after it ends, so a caller that keeps this pointer must not use it
    // beyond that.
    return call;
}

bool VeDuzovCall::restore(toolkit::View* screen, strandkit::DelegateInvoker::Operation recover,
                          strandkit::DelegateInvoker::Operation move, const QVariant& itemId,
                          const QString& what, std::function<void()> done,
                          std::function<void()> failed) {
    ModelLocator* model = ModelLocator::getInstance();
    VeDuzovModel* state = model->VEDUZOV();
    // Checked before MAINFOLDERID is read, since that may still hold the id from an earlier tree.
    if (!state->mainFolderFound()) {
        Alert::show(QCoreApplication::translate("VeDuzovCall",
                                                "Your bookmarks have no main folder to restore "
                                                "into. Open the VeDuzov tab again and try once "
                                                "more."),
                    QStringLiteral("Information"));
        // `failed` is not run here; the return value is the caller's only sign that nothing was
        // sent.
        return false;
    }
    const QVariant member = model->USER_DATA()->MemberId();
    // Read now and captured by value, so the move goes to this folder even if the tree is loaded
    // again while the recovery is under way.
    const QVariant mainFolder = state->MAINFOLDERID();
    send(screen, std::move(recover), {member, itemId}, what,
         {.done =
              [screen, move, member, itemId, mainFolder, done, failed](const QVariant&) {
                  send(
                      screen, move, {member, itemId, mainFolder},
                      QCoreApplication::translate("VeDuzovCall", "Moving it into your main folder"),
                      {.done = [done](const QVariant&) { done(); }, .failed = failed});
              },
          .failed = failed});
    return true;
}
