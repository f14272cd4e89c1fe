#include "helper/viewerbase/CallFailure.h"

#include "helper/ServerAnswer.h"
#include "helper/alert/Alert.h"
#include "helper/alert/LoaderMessage.h"
#include "platform/net/HttpRequest.h"
#include "platform/remoting/Fault.h"
#include "strandkit/task/InvokerBase.h"
#include "toolkit/PopUpManager.h"
#include "toolkit/View.h"

#include <QCoreApplication>
#include <QPointer>

namespace {
const QString Loading = QStringLiteral("loading");
const QString Default = QStringLiteral("default");

// The screen's own calls are its children; helpers a screen holds (the sign-in's wrapper)
// report through their own signals.
toolkit::View* screenOwning(QObject* invoker) {
    return qobject_cast<toolkit::View*>(invoker->parent());
}

QString sentence(const QString& text) {
    static const QString ends = QStringLiteral(".!?");
    return text.isEmpty() || ends.contains(text.back()) ? text : text + QLatin1Char('.');
}

// The last alert the watcher opened, so that calls failing together say it once.
QPointer<Alert> g_watchReport;
QPointer<QWidget> g_watchReportScreen;

QString failedWhat(const toolkit::View* screen) {
    return screen->title().isEmpty() ? QCoreApplication::translate("CallFailure", "This screen")
                                     : screen->title();
}
} // namespace

Alert* CallFailure::report(QWidget* screen, const QString& what, const QString& reason) {
    endBusy(screen);
    // A lost result is not a failure: the change may have been made, and the reason says so.
    const bool unknown = reason.contains(HttpRequest::resultUnknownMessage());
    const QString text = unknown            ? reason
                         : reason.isEmpty() ? what
                                            : what + QStringLiteral("\n") + reason;
    // One failure, one alert: a second report of the same failure (two calls of one load
    // failing together, a load failing twice while its alert is open) adds no second one.
    for (toolkit::PopUp* open : toolkit::PopUpManager::openPopUps()) {
        auto* shown = qobject_cast<Alert*>(open);
        if (shown && shown->isOpen() && shown->title() == QLatin1String("Error") &&
            shown->text() == text)
            return shown;
    }
    return Alert::show(text, QStringLiteral("Error"));
}

void CallFailure::endBusy(QWidget* screen) {
    LoaderMessage::hide();
    auto* view = qobject_cast<toolkit::View*>(screen);
    if (!view || view->currentState().compare(Loading, Qt::CaseInsensitive) != 0)
        return;
    toolkit::ViewStates* states = view->states();
    const QString before = states->previousState();
    if (!before.isEmpty() && before.compare(Loading, Qt::CaseInsensitive) != 0) {
        view->setCurrentState(before);
        return;
    }
    if (states->hasState(Default)) {
        view->setCurrentState(Default);
        return;
    }
    for (const QString& state : states->states()) {
        if (state.compare(Loading, Qt::CaseInsensitive) != 0) {
            view->setCurrentState(state);
            return;
        }
    }
}

void CallFailure::watchScreenCalls() {
    strandkit::InvokerBase::setOutcomeWatcher([](strandkit::InvokerBase* invoker,
                                                 const QVariant& raw, const Fault* fault,
                                                 const std::function<void()>& deliver) {
        QPointer<toolkit::View> screen = screenOwning(invoker);
        const quint64 alertsBefore = Alert::openedCount();
        // Read before the delivery: its handlers may free the answer and the invoker.
        const QString call = QCoreApplication::translate("CallFailure", "The server call");
        const bool failed = fault || !ServerAnswer::succeeded(raw);
        const QString reason = !failed ? QString()
                               : fault ? ServerAnswer::faultText(call, *fault)
                                       : ServerAnswer::failureText(call, raw);
        deliver();
        if (!failed || !screen)
            return;
        // Whatever the handlers did, a failed call leaves no busy state behind.
        endBusy(screen);
        if (Alert::openedCount() != alertsBefore ||
            (g_watchReport && g_watchReport->isOpen() && g_watchReportScreen == screen))
            return;
        g_watchReportScreen = screen;
        g_watchReport = report(screen, failedWhat(screen),
                               sentence(reason) + QLatin1Char(' ') +
                                   QCoreApplication::translate("CallFailure", "Please try again."));
    });
}
