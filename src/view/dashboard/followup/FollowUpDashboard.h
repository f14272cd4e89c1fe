#pragma once

#include "view/dashboard/ReviewListScreen.h"

// "Follow Up": the follow-ups falling due in a date window (today to two days ahead at
// first), one row per patient group. Marking sends one call per ticked follow-up; the list
// reloads only once every call was accepted, else it says how many failed.
class FollowUpDashboard : public ReviewListScreen {
    Q_OBJECT

public:
    explicit FollowUpDashboard(QWidget* parent = nullptr);

    // The doctor text, the display due date and no tick; `detail` is the first follow-up.
    static QVariantList shapeGroups(const QVariantList& groups);
    // The argument lists of UpdateFollowStatus, one per follow-up.
    static QList<QVariantList> statusCalls(const QVariantList& follows, const QString& status);
};
