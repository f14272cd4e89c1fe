#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

namespace toolkit {
class View;
}

// The hospital switch rule for a screen that stays alive while others lie above it: its rows
// belong to the hospital they were loaded under, and once the member switches hospital they
// are dropped before anything can be marked. The screen either reloads (under the new
// hospital's key) or closes.
//
// stamp() records the hospital when a load starts; a change of ModelLocator's HOSPITAL_KEY
// runs the screen's reload at once (or pops the screen); rowsAreCurrent() lets a mark refuse
// rows that were loaded under another key.
//
//   m_hospital = new HospitalSwitchGuard(this, [this] { m_paging->reload(); });
//   ... when a query starts: m_hospital->stamp();
//   m_marks->setGuard(m_hospital);
class HospitalSwitchGuard : public QObject {
    Q_OBJECT

public:
    enum class OnSwitch { Reload, Close };

    // `reload` empties and reloads the screen's rows (with OnSwitch::Close it only empties
    // them); with OnSwitch::Close the screen then pops itself, at once when it is on top,
    // else as soon as it is shown again.
    HospitalSwitchGuard(toolkit::View* screen, std::function<void()> reload,
                        OnSwitch onSwitch = OnSwitch::Reload);

    // The rows now being loaded belong to the current hospital.
    void stamp();
    double stampedHospital() const { return m_hospital; }
    // False once the hospital changed since the last stamp.
    bool rowsAreCurrent() const;
    // What a switch does; also run by a mark that finds its rows stale.
    void hospitalChanged();

private:
    QPointer<toolkit::View> m_screen;
    std::function<void()> m_reload;
    OnSwitch m_onSwitch;
    double m_hospital;
};
