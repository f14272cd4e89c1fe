#pragma once

#include "view/dashboard/ReviewListScreen.h"

// "Unassociated Radiology": the radiology studies of the last 30 days not matched to a
// practice patient, archived ones while the switch is on. Ticked rows are archived or
// unarchived; the list reloads once the server accepted, and on return while it holds rows.
class UnassociatedRadiologyView : public ReviewListScreen {
    Q_OBJECT

public:
    explicit UnassociatedRadiologyView(QWidget* parent = nullptr);

    // The studies a ticked row stands for in `status`: a group's studies, or the row itself.
    static QVariantList studiesIn(const QVariantList& rows, const QString& status);
};
