/*
 * Builds the buttons once, from the actions as they are at that moment, so that later changes to
 * an action don't reach an open menu, and fits the panel to the bottom of its area.
 */
#include "toolkit/ViewMenu.h"

#include <QGridLayout>
#include <QPointer>
#include <QPushButton>

namespace toolkit {

ViewMenu::ViewMenu(const QList<QAction*>& items, QWidget* parent)
    : PopUp(parent) {
    setObjectName(QStringLiteral("viewMenu"));
    setClosesOnOutsideTap(true);
    setDimColor(QColor(0, 0, 0, 64));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setSpacing(4);
    const int columns = 2;
    int index = 0;
    for (QAction* action : items) {
        if (!action || !action->isVisible())
            continue;
        auto* button = new QPushButton(action->icon(), action->text(), this);
        button->setObjectName(action->objectName());
        button->setEnabled(action->isEnabled());
        button->setProperty("class", "viewMenuItem");
        // An item's look (a destructive one, say) travels as the action's style name.
        if (action->property("styleName").isValid())
            button->setProperty("styleName", action->property("styleName"));
        // The menu doesn't own the action, which may be destroyed while the menu is open.
        QPointer<QAction> guarded = action;
        connect(button, &QPushButton::clicked, this, [this, guarded] {
            close();
            if (guarded)
                guarded->trigger();
        });
        // The index counts only buttons made, so hidden actions leave no gap: three buttons land
        // at (0,0), (0,1) and (1,0).
        grid->addWidget(button, index / columns, index % columns);
        ++index;
    }
}

void ViewMenu::place(const QRect& area) {
    const int height = qMin(sizeHint().height(), area.height());
    // bottom() is the last row inside the area, hence the + 1: rows 0 to 799 and a height of 200
    // give a top of 600.
    setGeometry(area.left(), area.bottom() + 1 - height, area.width(), height);
}

} // namespace toolkit
