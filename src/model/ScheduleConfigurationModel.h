/*
 * Exposes the schedule filters as Qt properties that can be read, written and watched by name. The
 * five switches and two maps are independent: writing one never alters another. Choices of doctors
 * and rooms travel as whole maps, and the queries by name answer from the map stored at that
 * moment.
 */
#pragma once

#include <QObject>
#include <QVariantMap>

// The schedule filters; stored whole inside the configuration.
class ScheduleConfigurationModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool showKeptApt READ showKeptApt WRITE setshowKeptApt NOTIFY showKeptAptChanged)
    Q_PROPERTY(bool showCanceledApt READ showCanceledApt WRITE setshowCanceledApt NOTIFY
                   showCanceledAptChanged)
    Q_PROPERTY(
        bool showNoShowApt READ showNoShowApt WRITE setshowNoShowApt NOTIFY showNoShowAptChanged)
    Q_PROPERTY(bool showRescheduledApt READ showRescheduledApt WRITE setshowRescheduledApt NOTIFY
                   showRescheduledAptChanged)
    Q_PROPERTY(bool showLateApt READ showLateApt WRITE setshowLateApt NOTIFY showLateAptChanged)
    Q_PROPERTY(QVariantMap selectedDoctors READ selectedDoctors WRITE setselectedDoctors NOTIFY
                   selectedDoctorsChanged)
    Q_PROPERTY(QVariantMap selectedRooms READ selectedRooms WRITE setselectedRooms NOTIFY
                   selectedRoomsChanged)
public:
    explicit ScheduleConfigurationModel(QObject* parent = nullptr);

    // Computed from selectedDoctors on each call; it has no signal of its own, so a view that
    // shows the answer must follow selectedDoctorsChanged.
    bool isDoctorSelected(const QString& name) const;
    // Follows selectedRooms in the same way.
    bool isRoomSelected(const QString& name) const;

    bool showKeptApt() const { return m_showKeptApt; }
    void setshowKeptApt(bool value);
    bool showCanceledApt() const { return m_showCanceledApt; }
    void setshowCanceledApt(bool value);
    bool showNoShowApt() const { return m_showNoShowApt; }
    void setshowNoShowApt(bool value);
    bool showRescheduledApt() const { return m_showRescheduledApt; }
    void setshowRescheduledApt(bool value);
    bool showLateApt() const { return m_showLateApt; }
    void setshowLateApt(bool value);
    // Returns a copy: editing it leaves the model as it was. To add a doctor, take the map, change
    // it and give it back to setselectedDoctors.
    QVariantMap selectedDoctors() const { return m_selectedDoctors; }
    void setselectedDoctors(const QVariantMap& value);
    QVariantMap selectedRooms() const { return m_selectedRooms; }
    void setselectedRooms(const QVariantMap& value);

Q_SIGNALS:
    // The signals carry no value; a handler reads the getter.
    void showKeptAptChanged();
    void showCanceledAptChanged();
    void showNoShowAptChanged();
    void showRescheduledAptChanged();
    void showLateAptChanged();
    void selectedDoctorsChanged();
    void selectedRoomsChanged();

private:
    // The five switches start on, so turning one on in a fresh model emits nothing.
    bool m_showKeptApt = true;
    bool m_showCanceledApt = true;
    bool m_showNoShowApt = true;
    bool m_showRescheduledApt = true;
    bool m_showLateApt = true;
    // Both maps start empty.
    QVariantMap m_selectedDoctors;
    QVariantMap m_selectedRooms;
};
