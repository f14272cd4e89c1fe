/*
 * Builds a back button whose click looks up the view's navigator at that moment, so a click does
 * nothing while the view has none.
 */
#include "view/components/BackButton.h"

#include "toolkit/ActionBar.h"
#include "toolkit/View.h"
#include "toolkit/ViewNavigator.h"

#include <QPointer>
#include <QToolButton>

QToolButton* BackButton::popping(toolkit::View* view) {
    QToolButton* back = toolkit::ActionBar::makeBackButton(view);
    QPointer<toolkit::View> screen(view);
    QObject::connect(back, &QToolButton::clicked, view, [screen] {
        if (screen && screen->navigator())
            screen->navigator()->popView();
    });
    return back;
}
