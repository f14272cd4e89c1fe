#pragma once

#include <QVariant>
#include <QWidget>

class QLabel;
class QPushButton;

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

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void setState(const QString& state);
    void raise(const QString& type, const QVariant& item);

    QVariant m_data;
    QString m_state = QStringLiteral("default");
    QLabel* m_lblType;
    QPushButton* m_btnClient;
    QPushButton* m_btnAnimal;
    QLabel* m_lblText;
    QLabel* m_lblDescription;
    QLabel* m_arrow;
};
