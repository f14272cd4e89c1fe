#pragma once

#include "view/components/NameLinks.h"

#include <QVariant>
#include <QWidget>

class QLabel;

// One schedule line: the client and patient names (links in the "default" layout) with the
// appointment's status beside them, then the room and time of an appointment or the facility
// and stay.
// Name taps bubble "clientClick" and "animalClick" and go no further.
class ScheduleRendererComponent : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QVariant data READ data WRITE setData)

public:
    explicit ScheduleRendererComponent(QWidget* parent = nullptr);

    QVariant data() const { return m_data; }
    void setData(const QVariant& data);
    QString currentState() const { return m_state; }
    QString clientName() const { return m_clientName; }
    QString animalName() const { return m_animalName; }
    QString description() const { return m_description; }
    QString status() const { return m_status; }

private:
    void setState(const QString& state);

    QVariant m_data;
    QString m_state = QStringLiteral("default");
    QString m_clientName, m_animalName, m_description, m_status;
    NameLinks m_names;
    QLabel* m_lblStatus;
    QLabel* m_lblDescription;
};
