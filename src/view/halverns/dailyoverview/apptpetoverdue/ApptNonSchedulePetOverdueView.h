#pragma once

#include "view/halverns/dailyoverview/AppointmentReviewList.h"

// "Appt With No-Schedule Pet Overdue": the appointments of the last days whose owners have
// other pets overdue; a row's action opens those pets with their services due.
class ApptNonSchedulePetOverdueView : public AppointmentReviewList {
    Q_OBJECT

public:
    explicit ApptNonSchedulePetOverdueView(QWidget* parent = nullptr);
    static Setup setup();

    // The owner's overdue services as one list: per overdue pet, per reminder service,
    // {Name, PatientId, PatientPMId, Description, DueDate}.
    static QVariantList overduesOf(const QVariant& overduePets);

protected:
    void shapeMore(const QVariant& row) override;
    void rowAction(const QVariant& row) override;
};
