#include "toolkit/TouchTargets.h"

#include "toolkit/Density.h"

#include <QAbstractButton>
#include <QTabBar>

namespace toolkit {

int TouchTargets::fingerSide() {
    return Density::scaled(48);
}

void TouchTargets::polish(QObject* watched) {
    auto* button = qobject_cast<QAbstractButton*>(watched);
    // A tab bar's scroll arrows are its own; it shows none.
    if (!button || qobject_cast<QTabBar*>(button->parentWidget()))
        return;
    if (button->minimumWidth() < fingerSide())
        button->setMinimumWidth(fingerSide());
}

} // namespace toolkit
