#include "view/components/BackButton.h"

#include "toolkit/ActionBar.h"
#include "toolkit/View.h"
#include "toolkit/ViewNavigator.h"

#include <QPointer>
#include <QPushButton>

QPushButton* BackButton::popping(toolkit::View* view) {
    auto* back = new QPushButton(toolkit::ActionBar::backText(), view);
    back->setObjectName(QStringLiteral("btnBack"));
    QPointer<toolkit::View> screen(view);
    QObject::connect(back, &QPushButton::clicked, view, [screen] {
        if (screen && screen->navigator())
            screen->navigator()->popView();
    });
    return back;
}
