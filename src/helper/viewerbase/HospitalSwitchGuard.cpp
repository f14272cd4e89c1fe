#include "helper/viewerbase/HospitalSwitchGuard.h"

#include "model/ModelLocator.h"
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
        if (!rowsAreCurrent())
            hospitalChanged();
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
    if (m_reload)
        m_reload();
    if (m_onSwitch != OnSwitch::Close || !m_screen)
        return;
    toolkit::View* view = m_screen;
    if (view->isActive())
        popLater(view);
    else
        connect(
            view, &toolkit::View::viewActivated, this, [view] { popLater(view); },
            Qt::SingleShotConnection);
}
