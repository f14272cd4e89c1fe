#pragma once

#include "view/halverns/dailyoverview/AppointmentListFrame.h"

// "Appointments To Confirm By Email Message": a row's action fills the hospital's first
// "Email" template for the appointment and opens the reminder composer; a reminder the
// server sent marks its appointment reviewed. The screen is built anew on every return.
class ApptConfirmByEmailMsg : public AppointmentListFrame {
    Q_OBJECT

public:
    explicit ApptConfirmByEmailMsg(QWidget* parent = nullptr);

    static inline const QString CACHE_ID =
        QStringLiteral("dailyOverviewServices.GetAppointmentForEmailConfirmation");
    static inline const QString SUBJECT_PREFIX = QStringLiteral("Your appointment with ");

    // The first fill of a template for a shaped row and the hospital record.
    static QString fillFor(const QString& templateText, const QVariant& row,
                           const QVariant& hospital);

protected:
    void rowAction(const QVariant& row) override;
    void takeReturn(const QVariant& returned) override;
    void showWithoutAnswer() override;

private:
    void prepared(const QVariant& row, const QVariant& firstTemplate, const QVariant& hospital);

    strandkit::DelegateInvoker* m_diMarkSent;
    QVariant m_sentAppointment;
};
