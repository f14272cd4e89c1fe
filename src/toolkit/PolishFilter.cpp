/*
 * Hands each polished object to the subclass and lets the event travel on.
 */
#include "toolkit/PolishFilter.h"

#include <QEvent>

namespace toolkit {

bool PolishFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Polish)
        polish(watched);
    return false;
}

} // namespace toolkit
