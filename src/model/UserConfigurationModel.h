/*
 * Exposes a member's device settings as Qt properties, each with its own change signal. The fields
 * do not act on each other: clearing rememberHospitalChoice, for one, leaves selectedHospitalId in
 * place. Lists are read as copies and replaced whole.
 */
#pragma once

#include <QObject>
#include <QVariantList>

// The settings of one member who signed in on this device; stored whole inside
// the configuration.
class UserConfigurationModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool rememberHospitalChoice READ rememberHospitalChoice WRITE
                   setrememberHospitalChoice NOTIFY rememberHospitalChoiceChanged)
    Q_PROPERTY(double selectedHospitalId READ selectedHospitalId WRITE setselectedHospitalId NOTIFY
                   selectedHospitalIdChanged)
    Q_PROPERTY(QVariantList customHospitalList READ customHospitalList WRITE setcustomHospitalList
                   NOTIFY customHospitalListChanged)
    Q_PROPERTY(QVariantList savedMenu READ savedMenu WRITE setsavedMenu NOTIFY savedMenuChanged)
public:
    explicit UserConfigurationModel(QObject* parent = nullptr);

    bool rememberHospitalChoice() const { return m_rememberHospitalChoice; }
    void setrememberHospitalChoice(bool value);
    // A double holds whole numbers exactly up to 2^53, far beyond the range of an int.
    double selectedHospitalId() const { return m_selectedHospitalId; }
    void setselectedHospitalId(double value);
    // Changing the returned list does not reach the model; pass the changed list to
    // setcustomHospitalList.
    QVariantList customHospitalList() const { return m_customHospitalList; }
    void setcustomHospitalList(const QVariantList& value);
    QVariantList savedMenu() const { return m_savedMenu; }
    void setsavedMenu(const QVariantList& value);

Q_SIGNALS:
    void rememberHospitalChoiceChanged();
    void selectedHospitalIdChanged();
    void customHospitalListChanged();
    void savedMenuChanged();

private:
    bool m_rememberHospitalChoice = false;
    // Starts at -1, neither 0 nor NaN, so code that tests for an unset choice must allow for this
    // value.
    double m_selectedHospitalId = -1;
    QVariantList m_customHospitalList;
    QVariantList m_savedMenu;
};
