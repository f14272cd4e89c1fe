#pragma once

#include "toolkit/PopUp.h"

#include <QAction>

namespace toolkit {

// The view menu of the active view: a panel of buttons along the bottom of the window, one
// per visible action, named after the action. Choosing one closes the menu, then triggers it;
// a tap beside the panel closes it.
class ViewMenu : public PopUp {
    Q_OBJECT

public:
    explicit ViewMenu(const QList<QAction*>& items, QWidget* parent = nullptr);
    void place(const QRect& area) override;
};

} // namespace toolkit
