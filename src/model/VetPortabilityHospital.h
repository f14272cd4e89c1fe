/*
 * Describes a hospital as a choice in a list, with its id, its name and two separate flags,
 * Selected and selected. Each has its own property and signal, so a binding to one does not hear
 * of the other.
 */
#pragma once

#include <QObject>
#include <QString>

// One hospital the member may choose.
class VetPortabilityHospital : public QObject {
    Q_OBJECT
    Q_PROPERTY(double HospitalId READ HospitalId WRITE setHospitalId NOTIFY HospitalIdChanged)
    Q_PROPERTY(
        QString HospitalName READ HospitalName WRITE setHospitalName NOTIFY HospitalNameChanged)
    Q_PROPERTY(bool Selected READ Selected WRITE setSelected NOTIFY SelectedChanged)
    Q_PROPERTY(bool selected READ selected WRITE setselected NOTIFY selectedChanged)
public:
    explicit VetPortabilityHospital(QObject* parent = nullptr);

    double HospitalId() const { return m_HospitalId; }
    void setHospitalId(double value);
    QString HospitalName() const { return m_HospitalName; }
    void setHospitalName(const QString& value);
    // C++ and Qt property names are case-sensitive, so a slip in the capital compiles and silently
    // reads the other flag.
    bool Selected() const { return m_Selected; }
    void setSelected(bool value);
    bool selected() const { return m_selected; }
    void setselected(bool value);

Q_SIGNALS:
    void HospitalIdChanged();
    void HospitalNameChanged();
    void SelectedChanged();
    void selectedChanged();

private:
    // Starts at 0, whereas UserConfigurationModel's selectedHospitalId starts at -1, so two fresh
    // objects do not match.
    double m_HospitalId = 0;
    QString m_HospitalName;
    bool m_Selected = false;
    bool m_selected = false;
};
