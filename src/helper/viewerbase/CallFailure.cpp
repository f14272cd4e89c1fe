#include "helper/viewerbase/CallFailure.h"

#include "helper/ServerAnswer.h"
#include "helper/alert/Alert.h"
#include "helper/alert/LoaderMessage.h"
#include "platform/remoting/Fault.h"
#include "strandkit/task/InvokerBase.h"
#include "toolkit/View.h"

#include <QCoreApplication>
#include <QPointer>

namespace {
const QString Loading = QStringLiteral("loading");
const QString Default = QStringLiteral("default");

toolkit::View* screenOwning(QObject* object) {
    for (; object; object = object->parent())
        if (auto* view = qobject_cast<toolkit::View*>(object))
            return view;
    return nullptr;
}

QString failedWhat(const toolkit::View* screen) {
    return screen->title().isEmpty() ? QCoreApplication::translate("CallFailure", "This screen")
                                     : screen->title();
}
} // namespace

void CallFailure::report(QWidget* screen, const QString& what, const QString& reason) {
    endBusy(screen);
    Alert::show(reason.isEmpty() ? what : what + QStringLiteral("\n") + reason,
                QStringLiteral("Error"));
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
        deliver();
        const bool failed = fault || !ServerAnswer::succeeded(raw);
        if (!failed || !screen || Alert::openedCount() != alertsBefore)
            return;
        const QString call = QCoreApplication::translate("CallFailure", "The server call");
        report(
            screen, failedWhat(screen),
            (fault ? ServerAnswer::faultText(call, *fault) : ServerAnswer::failureText(call, raw)) +
                QLatin1Char(' ') + QCoreApplication::translate("CallFailure", "Please try again."));
    });
}
