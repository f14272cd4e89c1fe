#include "toolkit/TouchScrolling.h"

#include "toolkit/ListView.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QEvent>
#include <QScroller>

namespace toolkit {

void TouchScrolling::install(QCoreApplication* application) {
    if (!application ||
        application->findChild<TouchScrolling*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    application->installEventFilter(new TouchScrolling(application));
}

bool TouchScrolling::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Polish)
        return false;
    auto* area = qobject_cast<QAbstractScrollArea*>(watched);
    if (!area || qobject_cast<ListView*>(area) || area->property("touchScrolling").isValid())
        return false;
    area->setProperty("touchScrolling", true);
    // Touch only: a mouse press still reaches the page's buttons at once.
    QScroller::grabGesture(area->viewport(), QScroller::TouchGesture);
    return false;
}

} // namespace toolkit
