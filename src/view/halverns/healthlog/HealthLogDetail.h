#pragma once

#include "toolkit/View.h"

class HospitalSwitchGuard;
class QFormLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;
namespace strandkit {
class DelegateInvoker;
class Task;
} // namespace strandkit

// "Health Log Detail": one health-log entry, the caller's own object. It shows the patient
// and the client (each opens its record), the date, the logged values and the photos; the
// status button switches the entry between pending and reviewed, the copy button puts the
// logged values on the clipboard. Only a change the server confirms counts: then the screen
// pops with "load" (else it hands back "noLoad"). The entry belongs to the hospital it was
// listed under: a hospital switch closes the screen, and no status is sent for it after one.
class HealthLogDetail : public toolkit::View {
    Q_OBJECT

public:
    explicit HealthLogDetail(QWidget* parent = nullptr);

    bool isStatusChange() const { return m_isStatusChange; }

protected:
    void creationComplete() override;
    void activate() override;

private:
    void showInfo();
    void addPhoto(const QVariant& item);
    void switchStatus();
    void statusChanged(strandkit::Task* task);
    void copyInfo();

    strandkit::DelegateInvoker* m_updatedStatus;
    HospitalSwitchGuard* m_hospital;
    QLabel* m_lblDate;
    QPushButton* m_btnPatient;
    QPushButton* m_btnClient;
    QLabel* m_lblNoInfo;
    QFormLayout* m_values;
    QVBoxLayout* m_photos;
    QPushButton* m_btnCopy;
    QPushButton* m_btnStatus;
    bool m_isStatusChange = false;
    bool m_hospitalLeft = false;
};
