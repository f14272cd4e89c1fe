#pragma once

#include "view/dashboard/ReviewListScreen.h"

class LabResultOpener;

// "Labwork": the lab results that reached the hospital in a date window (the last two days
// at first), one row per patient group, pending ones until the toggle shows the reviewed
// ones. Ticked groups are marked reviewed or back to pending, all their tests at once.
class RecentlyUpdatedLabwork : public ReviewListScreen {
    Q_OBJECT

public:
    explicit RecentlyUpdatedLabwork(QWidget* parent = nullptr);

    // Each test gets its owner name and no tick; groups without tests go; `detail` is the
    // group's first test.
    static QVariantList shapeGroups(const QVariantList& groups);
    // One RecentLabStatusParamDto for every test of the ticked groups, in list order.
    static QVariantList statusItems(const QVariantList& groups, const QString& status);

private:
    LabResultOpener* m_results;
};
