#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

namespace strandkit {
class DelegateInvoker;
}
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
//
// A screen that builds no guard of its own still follows a switch: its first call about a
// hospital gives it the base's guard (watchScreenCalls). A screen opened with data (a row
// of the hospital it was opened under) then closes; any other is made anew from its data
// under the new hospital. A guard the screen builds replaces the base's.
//
// Whatever the guard does, the answers still out to the screen's calls about the hospital
// left are dropped on a switch: a reload in place never takes a late answer of the old
// hospital for one of the new. A screen that shows the current client or patient (the record
// screens) is that hospital's record: it closes on a switch, as one opened with a row does.
class HospitalSwitchGuard : public QObject {
    Q_OBJECT

public:
    // Stay: the screen shows nothing of a hospital and stays as it is (its calls about a
    // hospital are the sign-in's, say).
    enum class OnSwitch { Reload, Close, Stay };

    // `reload` empties and reloads the screen's rows (with OnSwitch::Close it only empties
    // them); with OnSwitch::Close the screen then pops itself, at once when it is on top,
    // else as soon as it is shown again. A screen opened with a record that names a hospital
    // closes like that without reloading: that record is the hospital's left.
    HospitalSwitchGuard(toolkit::View* screen, std::function<void()> reload,
                        OnSwitch onSwitch = OnSwitch::Reload);

    // The screen's own reload in place of the one the guard was built with.
    void setReload(std::function<void()> reload) { m_reload = std::move(reload); }

    // The rows now being loaded belong to the current hospital.
    void stamp();
    double stampedHospital() const { return m_hospital; }
    // False once the hospital changed since the last stamp.
    bool rowsAreCurrent() const;
    // What a switch does; also run by a mark that finds its rows stale.
    void hospitalChanged();

    // Gives every screen that sends a call about a hospital the base's guard unless it has
    // one. Installed once at start with the screens.
    static void watchScreenCalls();
    // The guard `screen` follows a switch by: its own, the base's, or none yet.
    static HospitalSwitchGuard* of(const toolkit::View* screen);
    // The base's guard for a screen that loads a hospital's data.
    static HospitalSwitchGuard* followByDefault(toolkit::View* screen);
    bool isDefault() const { return m_default; }
    // Marks `screen` as showing a record of the hospital it was opened at, though its data
    // may name none (it reads the current client or patient): a switch closes it.
    static void closeOnSwitch(toolkit::View* screen);

private:
    struct DefaultTag {};
    HospitalSwitchGuard(toolkit::View* screen, DefaultTag);
    // The call about the current hospital that `invoker` of the screen is sending.
    void noteCall(strandkit::DelegateInvoker* invoker);
    // Drops what the calls about another hospital than the current one report.
    void dropOldCalls();

    QPointer<toolkit::View> m_screen;
    std::function<void()> m_reload;
    OnSwitch m_onSwitch;
    double m_hospital;
    bool m_default = false;
    struct SentCall {
        QPointer<strandkit::DelegateInvoker> invoker;
        quint64 number;
        double hospital;
    };
    QList<SentCall> m_calls;
};
