#pragma once

#include "view/dashboard/ReviewListScreen.h"

// "Medical Records": the medical records entered at the hospital in a date window, one row
// per patient group. Mark sends the ticked pending records as reviewed, unmark the ticked
// reviewed ones as pending; the list reloads only once the server accepted.
class MedicalRecordView : public ReviewListScreen {
    Q_OBJECT

public:
    explicit MedicalRecordView(QWidget* parent = nullptr);

    // No tick and the display date on every record; groups without records go; `detail`
    // is the group's first record.
    static QVariantList shapeGroups(const QVariantList& groups);
    // One RecentTreatmentStatusParamDto per record.
    static QVariantList statusItems(const QVariantList& records, const QString& status);
    // The display text of a record's ServiceDate.
    static QString dateText(const QVariant& serviceDate);
};
