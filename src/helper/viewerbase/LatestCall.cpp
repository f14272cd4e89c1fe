/*
 * Sends one remote operation and lets only the newest send reach the screen. send() numbers each
 * request, its handlers compare that number through isCurrent(), and a current request ends either
 * in the caller's callback or in fail(). The arguments and the callback stay stored so that
 * retryFailed() can repeat the request.
 */
#include "helper/viewerbase/LatestCall.h"

#include "helper/ServerAnswer.h"
#include "helper/viewerbase/RetryButton.h"
#include "platform/amf/Record.h"
#include "platform/remoting/Fault.h"
#include "toolkit/View.h"

LatestCall::LatestCall(toolkit::View* screen, strandkit::DelegateInvoker::Operation operation,
                       QString what, RetryButton* retry)
    : QObject(screen)
    , m_screen(screen)
    , m_operation(std::move(operation))
    , m_what(std::move(what))
    , m_retry(retry) {}

void LatestCall::send(const QVariantList& arguments, Answer answered) {
    // Captured by value in the handlers: with two sends out, the first carries 1 while
    // m_generation is 2, so its answer is released unread.
    const int generation = ++m_generation;
    m_arguments = arguments;
    m_answered = std::move(answered);
    m_busy = true;
    m_failed = false;
    if (m_retry)
        m_retry->hide();
    auto* invoker = new strandkit::DelegateInvoker(m_operation);
    m_calls.adopt(invoker);
    invoker->setArguments(arguments);
    invoker->subscribe(
        &strandkit::Task::completed, this, "answer", [this, generation](strandkit::Task* task) {
            if (!isCurrent(generation, task))
                return;
            const QVariant answer = task->resultObject();
            if (!ServerAnswer::succeeded(answer)) {
                fail(generation, task,
                     Record::from(answer).value(QStringLiteral("Message")).toString());
                return;
            }
            // Cleared before the callback runs, so isBusy() is already false inside it.
            m_busy = false;
            m_calls.release(task);
            if (m_answered)
                m_answered(answer);
        });
    invoker->subscribe(&strandkit::Task::faulted, this, "fault",
                       [this, generation](strandkit::Task* task, const Fault& fault) {
                           if (isCurrent(generation, task))
                               fail(generation, task, fault.message());
                       });
    invoker->subscribe(&strandkit::Task::canceled, this, "cancel",
                       [this, generation](strandkit::Task* task) {
                           if (isCurrent(generation, task))
                               fail(generation, task, tr("The request was cancelled."));
                       });
    invoker->execute();
}

bool LatestCall::isCurrent(int generation, strandkit::Task* task) {
    if (generation == m_generation)
        return true;
    // A late request is released without touching m_busy or m_failed, which by now describe the
    // newer send.
    m_calls.release(task);
    return false;
}

void LatestCall::fail(int, strandkit::Task* task, const QString& reason) {
    m_busy = false;
    m_failed = true;
    m_calls.release(task);
    if (m_retry)
        m_retry->failed(m_what, reason);
    emit failed(reason);
}

void LatestCall::drop() {
    // The new number makes whatever is still out fail isCurrent(); the invoker itself is not
    // stopped here.
    ++m_generation;
    m_busy = false;
    m_failed = false;
}

void LatestCall::retryFailed() {
    if (m_failed)
        send(m_arguments, m_answered);
}

QVariantList LatestCall::rowsOf(const QVariant& answer) {
    // An answer that is no record is read as the row list itself, so both shapes of answer give
    // rows.
    if (Record::isRecord(answer))
        return Record::from(answer).value(QStringLiteral("Result")).toList();
    return answer.toList();
}
