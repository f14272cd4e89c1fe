#include "toolkit/TouchScrolling.h"

#include "toolkit/ListView.h"

#include <QAbstractScrollArea>
#include <QScroller>

namespace toolkit {

void TouchScrolling::polish(QObject* watched) {
    auto* area = qobject_cast<QAbstractScrollArea*>(watched);
    if (!area || qobject_cast<ListView*>(area) || area->property("touchScrolling").isValid())
        return;
    area->setProperty("touchScrolling", true);
    // Touch only: a mouse press still reaches the page's buttons at once.
    QScroller::grabGesture(area->viewport(), QScroller::TouchGesture);
}

} // namespace toolkit
