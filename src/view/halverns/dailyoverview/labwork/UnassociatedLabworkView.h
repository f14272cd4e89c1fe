#pragma once

#include "view/dashboard/ReviewListScreen.h"

// "Unassociated Labwork": the lab results of the last 10 days that no patient record is linked
// to, archived ones too while the switch is on. Ticked rows are archived or unarchived; the
// list then loads page 1 again. The arrow opens a test's card, or a group's tests. Coming
// back does not reload.
class UnassociatedLabworkView : public ReviewListScreen {
    Q_OBJECT

public:
    static constexpr int Days = 10;

    explicit UnassociatedLabworkView(QWidget* parent = nullptr);

    // The detail a row's arrow opens: a group's tests, or the test's card.
    static void openDetail(MenuScreen* screen, const QVariant& row);
};
