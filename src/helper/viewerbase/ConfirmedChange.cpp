#include "helper/viewerbase/ConfirmedChange.h"

#include "strandkit/task/cache/GlobalTaskCache.h"
#include "toolkit/View.h"

void ConfirmedChange::note(QObject* asker, Shown shown) {
    // Any cached list may hold the changed rows: the next read of each goes to the server.
    strandkit::GlobalTaskCache::clearAll();
    if (shown == Shown::InSharedRows)
        return;
    for (QObject* object = asker; object; object = object->parent()) {
        if (auto* view = qobject_cast<toolkit::View*>(object)) {
            view->setConfirmedChange(true);
            return;
        }
    }
}
