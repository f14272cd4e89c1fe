#pragma once

#include "helper/component/GenericItemRenderer.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;

// What an appointment list's rows show beyond the tick, the time, the doctor, the owner,
// the patient and the species.
struct AppointmentRowStyle {
    // The row's action: the event it bubbles (with the row's record) and its label; no
    // action when the event is empty.
    QString actionEvent;
    QString actionLabel;
    // A line with the client's phone: the mobile number, else area code and phone.
    bool showsPhone = false;
    // Tapping the phone line opens "tel:" with it.
    bool phoneCalls = false;
    // A line with the day the client confirmed.
    bool showsConfirmedDate = false;
};

// One appointment of a web-site list. The tick sets the row's `Selected` and bubbles
// "selectionChange"; the owner and patient names open the records; the action bubbles its
// event with the row's own record, so the action always acts on the row tapped.
class AppointmentRowComponent : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QVariant data READ data WRITE setData NOTIFY dataChange)

public:
    explicit AppointmentRowComponent(AppointmentRowStyle style, QWidget* parent = nullptr);

    QVariant data() const { return m_data; }
    void setData(const QVariant& data);

    // The phone text of a row: `Mobile` as sent when it holds a number, else the area code
    // and the phone joined by "-".
    static QString phoneText(const QVariant& row);

signals:
    void dataChange();

private:
    AppointmentRowStyle m_style;
    QVariant m_data;
    QCheckBox* m_tick;
    QLabel* m_when;
    QLabel* m_doctor;
    QPushButton* m_owner;
    QPushButton* m_patient;
    QLabel* m_species;
    QPushButton* m_phone = nullptr;
    QLabel* m_confirmed = nullptr;
    QPushButton* m_action = nullptr;
};

// The list's row host.
class AppointmentRowHost : public GenericItemRenderer {
    Q_OBJECT

public:
    explicit AppointmentRowHost(const AppointmentRowStyle& style, QWidget* parent = nullptr);
};
