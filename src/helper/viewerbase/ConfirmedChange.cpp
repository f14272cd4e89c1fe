/*
 * Empties the shared task cache once a change is confirmed and marks the view around the asker, so
 * that a screen shown again later can tell through returnedChange() that it must refresh. A save
 * that ends its screen shows its notice and then pops the view.
 */
#include "helper/viewerbase/ConfirmedChange.h"

#include "strandkit/task/cache/GlobalTaskCache.h"
#include "toolkit/Toast.h"
#include "toolkit/View.h"
#include "toolkit/ViewNavigator.h"

void ConfirmedChange::note(QObject* asker, Shown shown) {
    // Any cached list may hold the changed rows: the next read of each goes to the server.
    strandkit::GlobalTaskCache::clearAll();
    // With shared rows the cache above is already emptied; only the mark that makes screens reload
    // is left out.
    if (shown == Shown::InSharedRows)
        return;
    // The nearest view wins, the asker itself included; a null asker marks nothing.
    for (QObject* object = asker; object; object = object->parent()) {
        if (auto* view = qobject_cast<toolkit::View*>(object)) {
            view->setConfirmedChange(true);
            return;
        }
    }
}

void ConfirmedChange::followOnReturn(toolkit::View* screen, std::function<void()> refresh) {
    // The screen is also the connection's context, so the captured pointer is not used after the
    // screen is destroyed.
    QObject::connect(screen, &toolkit::View::viewActivated, screen,
                     [screen, refresh = std::move(refresh)] {
                         if (screen->returnedChange())
                             refresh();
                     });
}

void ConfirmedChange::closeSaying(toolkit::View* screen, const QString& notice) {
    if (!screen || !screen->isActive() || !screen->navigator())
        return;
    toolkit::Toast::show(notice, screen->window());
    screen->navigator()->popView();
}
