#include "helper/viewerbase/HospitalSwitchGuard.h"

#include "bussiness/ServiceWrapperBase.h"
#include "model/ModelLocator.h"
#include "platform/amf/Record.h"
#include "strandkit/task/DelegateInvoker.h"
#include "toolkit/ApplicationFrame.h"
#include "toolkit/CallLater.h"
#include "toolkit/View.h"
#include "toolkit/ViewNavigator.h"

namespace {
double currentHospital() {
    return ModelLocator::getInstance()->HOSPITAL_KEY();
}

void popLater(toolkit::View* view) {
    toolkit::CallLater::call(view, [view] {
        if (view->isActive() && view->navigator())
            view->navigator()->popView();
    });
}

// The screen a call belongs to: the one owning the invoker that sends it, else the screen in
// front (a call sent straight through a wrapper, or by a helper the screen holds unparented).
toolkit::View* screenSending() {
    for (QObject* object = strandkit::InvokerBase::sending(); object; object = object->parent())
        if (auto* view = qobject_cast<toolkit::View*>(object))
            return view;
    toolkit::ApplicationFrame* frame = toolkit::ApplicationFrame::current();
    toolkit::ViewNavigator* navigator = frame ? frame->activeNavigator() : nullptr;
    return navigator ? navigator->activeView() : nullptr;
}

// A record that names a hospital, itself or in a record it holds (a patient section's pet).
// Screens are opened with records and with plain maps of fields alike.
bool namesHospital(const QVariant& data, int depth = 0) {
    const bool fields =
        Record::isRecord(data) || data.metaType() == QMetaType::fromType<QVariantMap>();
    if (depth > 1 || !fields)
        return false;
    const Record record = Record::from(data);
    for (const QString& key : record.keys())
        if (key.contains(QLatin1String("hospital"), Qt::CaseInsensitive) ||
            namesHospital(record.value(key), depth + 1))
            return true;
    return false;
}

const char* const ClosesOnSwitch = "closesOnHospitalSwitch";

// The screen shows a record of the hospital it was opened at.
bool showsHospitalRecord(const toolkit::View* screen) {
    return screen && (screen->property(ClosesOnSwitch).toBool() || namesHospital(screen->data()));
}

bool sameHospital(double a, double b) {
    // The key is unset (NaN) before the sign-in: two unset keys are the same hospital.
    return a == b || (a != a && b != b);
}
} // namespace

HospitalSwitchGuard::HospitalSwitchGuard(toolkit::View* screen, std::function<void()> reload,
                                         OnSwitch onSwitch)
    : QObject(screen)
    , m_screen(screen)
    , m_reload(std::move(reload))
    , m_onSwitch(onSwitch)
    , m_hospital(currentHospital()) {
    connect(ModelLocator::getInstance(), &ModelLocator::HOSPITAL_KEYChanged, this, [this] {
        // Before the first choice of a hospital a screen shows nothing of one.
        if (m_default && m_hospital != m_hospital)
            stamp();
        if (!rowsAreCurrent())
            hospitalChanged();
    });
    // The screen's own guard takes over from the base's.
    if (screen)
        for (auto* guard :
             screen->findChildren<HospitalSwitchGuard*>(QString(), Qt::FindDirectChildrenOnly))
            if (guard != this && guard->m_default) {
                m_calls += guard->m_calls; // the calls it saw are still out
                guard->disconnect();
                ModelLocator::getInstance()->disconnect(guard);
                guard->deleteLater();
                guard->setParent(nullptr);
            }
}

HospitalSwitchGuard::HospitalSwitchGuard(toolkit::View* screen, DefaultTag)
    : HospitalSwitchGuard(screen, {},
                          screen->data().isValid() || showsHospitalRecord(screen)
                              ? OnSwitch::Close
                              : OnSwitch::Reload) {
    m_default = true;
    if (m_onSwitch == OnSwitch::Reload) {
        // Made anew, the screen asks for everything under the new hospital.
        QPointer<toolkit::View> view(screen);
        m_reload = [view] {
            toolkit::CallLater::call(view, [view] {
                if (view && view->navigator())
                    view->navigator()->rebuildView(view);
            });
        };
    }
}

HospitalSwitchGuard* HospitalSwitchGuard::of(const toolkit::View* screen) {
    if (!screen)
        return nullptr;
    HospitalSwitchGuard* found = nullptr;
    for (auto* guard :
         screen->findChildren<HospitalSwitchGuard*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!guard->m_default)
            return guard;
        found = guard;
    }
    return found;
}

HospitalSwitchGuard* HospitalSwitchGuard::followByDefault(toolkit::View* screen) {
    if (!screen)
        return nullptr;
    if (HospitalSwitchGuard* guard = of(screen))
        return guard;
    return new HospitalSwitchGuard(screen, DefaultTag{});
}

void HospitalSwitchGuard::closeOnSwitch(toolkit::View* screen) {
    if (screen)
        screen->setProperty(ClosesOnSwitch, true);
}

void HospitalSwitchGuard::watchScreenCalls() {
    ServiceWrapperBase::setHospitalCallWatcher([] {
        toolkit::View* screen = screenSending();
        HospitalSwitchGuard* guard = followByDefault(screen);
        auto* invoker =
            qobject_cast<strandkit::DelegateInvoker*>(strandkit::InvokerBase::sending());
        // Only the screen's own invokers: a helper's call is not the screen's to drop.
        for (QObject* owner = invoker; guard && owner; owner = owner->parent())
            if (owner == screen) {
                guard->noteCall(invoker);
                break;
            }
    });
}

void HospitalSwitchGuard::noteCall(strandkit::DelegateInvoker* invoker) {
    const double hospital = currentHospital();
    m_calls.removeIf([&](const SentCall& call) {
        return !call.invoker || (call.invoker == invoker && sameHospital(call.hospital, hospital));
    });
    m_calls.append({invoker, invoker->lastCallNumber(), hospital});
}

void HospitalSwitchGuard::dropOldCalls() {
    const double hospital = currentHospital();
    m_calls.removeIf([&](const SentCall& call) {
        if (sameHospital(call.hospital, hospital))
            return false;
        if (call.invoker)
            call.invoker->dropCallsUpTo(call.number);
        return true;
    });
}

void HospitalSwitchGuard::stamp() {
    m_hospital = currentHospital();
}

bool HospitalSwitchGuard::rowsAreCurrent() const {
    return sameHospital(m_hospital, currentHospital());
}

void HospitalSwitchGuard::hospitalChanged() {
    stamp();
    // A screen already off its stack (the app's switch emptied the tabs) loads nothing more.
    if (m_onSwitch == OnSwitch::Stay || !m_screen || m_screen->isDiscarded())
        return;
    dropOldCalls();
    // A screen showing a record of the hospital left would only ask for that record again:
    // it closes instead of reloading.
    const bool close = m_onSwitch == OnSwitch::Close || showsHospitalRecord(m_screen);
    if (m_reload && (!close || m_onSwitch == OnSwitch::Close))
        m_reload();
    if (!close || !m_screen)
        return;
    toolkit::View* view = m_screen;
    if (view->isActive())
        popLater(view);
    else
        connect(
            view, &toolkit::View::viewActivated, this, [view] { popLater(view); },
            Qt::SingleShotConnection);
}
