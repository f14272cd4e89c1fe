#pragma once

#include "view/halverns/dailyoverview/AppointmentListFrame.h"

// "Appt Confirm By Text Message": the appointments of today to three days ahead; a row's
// action builds a text message from the appointment's type and opens the composer.
class ApptConfirmBySms : public AppointmentListFrame {
    Q_OBJECT

public:
    explicit ApptConfirmBySms(QWidget* parent = nullptr);

    static inline const QString CACHE_ID =
        QStringLiteral("dailyOverviewServices.GetDailyAppointmentForSMS");

    // The confirmation text for a shaped row and the hospital record.
    static QString messageFor(const QVariant& row, const QVariant& hospital, bool repliesAllowed);

protected:
    void rowAction(const QVariant& row) override;

private:
    void hospitalArrived(strandkit::Task* task);

    strandkit::DelegateInvoker* m_diHospital;
    QVariant m_tappedRow;
};
