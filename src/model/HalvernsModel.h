/*
 * Declares a QObject that only holds state: nothing here counts or loads anything, and the values
 * are those that callers put in through the setters. Every field is a property with its own
 * changed signal, so views can follow one number without being told of the others.
 */
#pragma once

#include <QObject>
#include <QVariant>

#include "vo/halverns/HalvernSettingDict.h"

// Web-site administration state: the counters and the setting dictionary.
class HalvernsModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariant dashboardInfoCount READ dashboardInfoCount WRITE setdashboardInfoCount
                   NOTIFY dashboardInfoCountChanged)
    Q_PROPERTY(int ownerID READ ownerID WRITE setownerID NOTIFY ownerIDChanged)
    Q_PROPERTY(int clientMessageCount READ clientMessageCount WRITE setclientMessageCount NOTIFY
                   clientMessageCountChanged)
    Q_PROPERTY(
        int healthLogCount READ healthLogCount WRITE sethealthLogCount NOTIFY healthLogCountChanged)
    Q_PROPERTY(int surveyCount READ surveyCount WRITE setsurveyCount NOTIFY surveyCountChanged)
    Q_PROPERTY(int countUnassociatedLab READ countUnassociatedLab WRITE setcountUnassociatedLab
                   NOTIFY countUnassociatedLabChanged)
    Q_PROPERTY(HalvernSettingDict* halvernsDict READ halvernsDict WRITE sethalvernsDict NOTIFY
                   halvernsDictChanged)
public:
    explicit HalvernsModel(QObject* parent = nullptr);

    // A variant rather than an int, so it is invalid until first set, and isValid() can tell "not
    // set yet" from a real 0. The int counters cannot make that distinction.
    QVariant dashboardInfoCount() const { return m_dashboardInfoCount; }
    void setdashboardInfoCount(const QVariant& value);
    int ownerID() const { return m_ownerID; }
    void setownerID(int value);
    int clientMessageCount() const { return m_clientMessageCount; }
    void setclientMessageCount(int value);
    int healthLogCount() const { return m_healthLogCount; }
    void sethealthLogCount(int value);
    int surveyCount() const { return m_surveyCount; }
    void setsurveyCount(int value);
    int countUnassociatedLab() const { return m_countUnassociatedLab; }
    void setcountUnassociatedLab(int value);
    // Hands out the stored pointer itself, not a copy, and it is null until a dictionary has been
    // set, so callers must check it first.
    HalvernSettingDict* halvernsDict() const { return m_halvernsDict; }
    void sethalvernsDict(HalvernSettingDict* value);

Q_SIGNALS:
    void dashboardInfoCountChanged();
    void ownerIDChanged();
    void clientMessageCountChanged();
    void healthLogCountChanged();
    void surveyCountChanged();
    void countUnassociatedLabChanged();
    void halvernsDictChanged();

private:
    QVariant m_dashboardInfoCount;
    // The number fields start at 0 without a signal; a listener that connects later reads the
    // getter for its first value.
    int m_ownerID = 0;
    int m_clientMessageCount = 0;
    int m_healthLogCount = 0;
    int m_surveyCount = 0;
    int m_countUnassociatedLab = 0;
    HalvernSettingDict* m_halvernsDict = nullptr;
};
