#pragma once

#include "view/record/petinfo/PatientSectionList.h"

// "Invoice History": the patient's invoices, ten a page, each page newest first. The invoices
// asked for are those of this patient's owner. Built anew whenever it is shown again.
class InvoiceHistoryView : public PatientSectionList {
    Q_OBJECT

public:
    explicit InvoiceHistoryView(QWidget* parent = nullptr);

    // Sorts the answer's rows by `Date`, newest first.
    static QVariant treatmentConverter(const QVariant& result);
    // The owner of the patient the screen was opened for; invalid before its record is known.
    QVariant ownerId() const;

protected:
    void firstShow() override;
};
