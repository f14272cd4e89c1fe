#pragma once

#include <QRgb>
#include <QVariant>
#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;
class QToolButton;

// The row of the medical record review lists: a patient group ("parent", drawn through its
// first record, with the arrow that asks for the group's detail) or one record ("child").
// Taps on the tick box and the names stop at the row.
class MedicalRecordRendererComponent : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QVariant data READ data WRITE setData)

public:
    static inline const QString PARENT = QStringLiteral("parent");
    static inline const QString CHILD = QStringLiteral("child");

    explicit MedicalRecordRendererComponent(QWidget* parent = nullptr);

    QVariant data() const { return m_data; }
    void setData(const QVariant& data);
    QString currentState() const { return m_state; }
    QString phone() const { return m_phone; }

private:
    QVariant shownRecord() const;
    void tickTapped();

    QVariant m_data;
    QString m_state = PARENT;
    QString m_phone;
    QCheckBox* m_checkStatus;
    QPushButton* m_patient;
    QPushButton* m_client;
    QLabel* m_status;
    QLabel* m_date;
    QLabel* m_note;
    QPushButton* m_lblTelp;
    QToolButton* m_btnGo;
};
