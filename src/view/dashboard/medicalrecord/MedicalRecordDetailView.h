#pragma once

#include "view/dashboard/ReviewGroupScreen.h"

// "Medical Records": the records of one patient group; ticked pending records are marked
// reviewed, ticked reviewed ones back to pending.
class MedicalRecordDetailView : public ReviewGroupScreen {
    Q_OBJECT

public:
    explicit MedicalRecordDetailView(QWidget* parent = nullptr);

    // One UpdateMedicalStatus per record, with "Pending" (the unmark's records).
    static QVariantList pendingItems(const QVariantList& records);
};
