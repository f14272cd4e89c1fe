#pragma once

#include "helper/viewerbase/HandledCalls.h"
#include "strandkit/task/DelegateInvoker.h"

#include <QObject>
#include <QPointer>
#include <QVariant>

#include <functional>

class RetryButton;
namespace toolkit {
class View;
}

// One kind of call of a screen where only the newest request counts: a survey picked, then
// another before the first answer came, shows the second survey's answer alone.
//
// Each send() runs a fresh invoker; an answer (or failure) of an earlier send is dropped. An
// answer is read as the one reader of answers does (ServerAnswer): a fault, or IsSuccess
// false, is a failure. A failure ends the screen's busy state, says what failed and why, and
// shows the screen's "Try again", which sends the same request again (retryFailed()).
//
//   m_questions = new LatestCall(this, bindOperation(service, &SurveyClientServices::
//                                GetQuestionListBySurvey), tr("Loading the questions"), m_retry);
//   m_questions->send({surveyId}, [this](const QVariant& result) { ... });
//   m_retry = new RetryButton(this, [this] { m_questions->retryFailed(); ... });
class LatestCall : public QObject {
    Q_OBJECT

public:
    using Answer = std::function<void(const QVariant& result)>;

    LatestCall(toolkit::View* screen, strandkit::DelegateInvoker::Operation operation, QString what,
               RetryButton* retry);

    void setRetryButton(RetryButton* retry) { m_retry = retry; }

    // Sends the request; `answered` gets the whole answer once it arrives, unless a newer
    // send() or drop() came first.
    void send(const QVariantList& arguments, Answer answered);
    // Forgets the request still out, if any.
    void drop();
    // Sends the failed request again; nothing when the last one did not fail.
    void retryFailed();

    bool isBusy() const { return m_busy; }
    bool hasFailed() const { return m_failed; }
    QVariantList lastArguments() const { return m_arguments; }

    // The `Result` of an answer as a list (no list: no rows).
    static QVariantList rowsOf(const QVariant& answer);

signals:
    void failed(const QString& message);

private:
    void fail(int generation, strandkit::Task* task, const QString& reason);
    bool isCurrent(int generation, strandkit::Task* task);

    QPointer<toolkit::View> m_screen;
    strandkit::DelegateInvoker::Operation m_operation;
    QString m_what;
    QPointer<RetryButton> m_retry;
    HandledCalls m_calls;
    QVariantList m_arguments;
    Answer m_answered;
    int m_generation = 0;
    bool m_busy = false;
    bool m_failed = false;
};
