#pragma once

#include <QVariant>
#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;
class QToolButton;

// One appointment of the daily-overview review lists: the tick, the time text, doctor and
// species, and the patient and owner links; the without-e-mail list adds the owner's phone,
// the overdue list an arrow to the owner's overdue pets ("arrowClick" with the row).
class DailyAppointmentRow : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QVariant data READ data WRITE setData)

public:
    enum Part { Plain = 0, Phone = 1, Arrow = 2 };

    explicit DailyAppointmentRow(int parts = Plain, QWidget* parent = nullptr);

    QVariant data() const { return m_data; }
    void setData(const QVariant& data);

private:
    QVariant m_data;
    QCheckBox* m_chkSelected;
    QLabel* m_lblDate;
    QLabel* m_lblDoctor;
    QLabel* m_lblSpecies;
    QPushButton* m_lblPatient;
    QPushButton* m_lblOwner;
    QPushButton* m_lblPhone = nullptr;
    QToolButton* m_btnArrow = nullptr;
};
