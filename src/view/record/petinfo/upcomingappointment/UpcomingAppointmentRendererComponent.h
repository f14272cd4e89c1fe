#pragma once

#include "view/components/NameLinks.h"

#include <QVariant>
#include <QWidget>

class QLabel;

// One upcoming row of any kind: a type line, the client and patient names (tappable) or one
// plain text, and a description. Taps bubble "clientClick", "animalClick" or "itemClick".
class UpcomingAppointmentRendererComponent : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QVariant data READ data WRITE setData)

public:
    explicit UpcomingAppointmentRendererComponent(QWidget* parent = nullptr);

    QVariant data() const { return m_data; }
    void setData(const QVariant& data);
    QString currentState() const { return m_state; }
    QString typeText() const;
    QString plainText() const;
    QString clientName() const;
    QString animalName() const;
    QString descriptionText() const;

private:
    void setState(const QString& state);

    QVariant m_data;
    QString m_state = QStringLiteral("default");
    QLabel* m_lblType;
    NameLinks m_names;
    QLabel* m_lblDescription;
};
