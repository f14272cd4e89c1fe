#pragma once

#include <QVariant>
#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;

// The row of the follow-up lists: a patient group ("parent", drawn through its first
// follow-up with the doctor and phone) or one follow-up ("child"). Taps on the tick box and
// the names stop at the row; any other tap reaches the list.
class FolloUpDashboardRendererComponent : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QVariant data READ data WRITE setData)

public:
    static inline const QString PARENT = QStringLiteral("parent");
    static inline const QString CHILD = QStringLiteral("child");

    explicit FolloUpDashboardRendererComponent(QWidget* parent = nullptr);

    QVariant data() const { return m_data; }
    void setData(const QVariant& data);
    QString currentState() const { return m_state; }

private:
    QVariant shown() const;

    QVariant m_data;
    QString m_state = PARENT;
    QCheckBox* m_checkStatus;
    QPushButton* m_patient;
    QPushButton* m_client;
    QLabel* m_status;
    QLabel* m_due;
    QLabel* m_doctor;
    QPushButton* m_lblTelp;
};
