#pragma once

#include "view/dashboard/ReviewListScreen.h"

// "Radiology": the radiology studies that arrived or changed in a date window, one row per
// patient group. Mark sends the pending studies of the ticked groups as reviewed, unmark the
// reviewed ones as pending; the list reloads once the server accepted, and on return while
// it holds rows.
class RecentlyUpdateRadiologyView : public ReviewListScreen {
    Q_OBJECT

public:
    explicit RecentlyUpdateRadiologyView(QWidget* parent = nullptr);

    // Each study gets the group's owner and no tick; `detail` is a copy of the first study.
    static QVariantList shapeGroups(const QVariantList& groups);
    // One RecentRadiologyParamDto per study.
    static QVariantList statusItems(const QVariantList& studies, const QString& status);
    // The studies of `groups` in `status`, in order.
    static QVariantList studiesIn(const QVariantList& groups, const QString& status);
};
