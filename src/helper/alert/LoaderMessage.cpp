/*
 * Keeps one strip for all callers in static pointers and ties it to a screen through two signal
 * connections. show() creates or reuses the strip, then belongTo() moves the watches to the screen
 * it is now for. Either watch ends in hide(), which drops the connections, the raiser and the
 * strip together.
 */
#include "helper/alert/LoaderMessage.h"

#include "helper/alert/LoaderStrip.h"
#include "toolkit/ApplicationFrame.h"
#include "toolkit/PopUpManager.h"
#include "toolkit/View.h"
#include "toolkit/ViewNavigator.h"

QPointer<LoaderStrip> LoaderMessage::s_strip;
QPointer<toolkit::View> LoaderMessage::s_raiser;
QMetaObject::Connection LoaderMessage::s_leftWatch;
QMetaObject::Connection LoaderMessage::s_goneWatch;

namespace {
// The screen a strip over `owner` is for: the owner's own screen, else the one in front.
toolkit::View* screenOf(QWidget* owner) {
    for (QWidget* widget = owner; widget; widget = widget->parentWidget())
        if (auto* view = qobject_cast<toolkit::View*>(widget))
            return view;
    toolkit::ApplicationFrame* frame = toolkit::ApplicationFrame::current();
    toolkit::ViewNavigator* navigator = frame ? frame->activeNavigator() : nullptr;
    return navigator ? navigator->activeView() : nullptr;
}
} // namespace

void LoaderMessage::show(QWidget* owner, const QString& text) {
    if (!s_strip)
        s_strip = new LoaderStrip;
    s_strip->setLoadingText(text);
    QWidget* host = owner ? owner->window() : toolkit::PopUpManager::defaultHost();
    s_strip->setOwner(owner ? owner : host);
    if (!s_strip->isOpen())
        s_strip->open(false, host);
    else if (s_strip->parentWidget())
        s_strip->place(s_strip->parentWidget()->rect());
    belongTo(screenOf(owner));
}

void LoaderMessage::belongTo(toolkit::View* screen) {
    // Repeated calls for the same screen keep the live watches, so connections do not pile up. The
    // same screen without a live watch goes on and is connected again.
    if (screen == s_raiser && (s_leftWatch || !screen))
        return;
    QObject::disconnect(s_leftWatch);
    QObject::disconnect(s_goneWatch);
    s_raiser = screen;
    if (!screen)
        return;
    s_leftWatch = QObject::connect(screen, &toolkit::View::viewDeactivated, screen, [screen] {
        if (s_raiser == screen)
            hide();
    });
    // Held only while this screen is the raiser; the pointer is not read once it goes.
    s_goneWatch = QObject::connect(screen, &QObject::destroyed, [] { hide(); });
}

void LoaderMessage::hide() {
    // The watches go before the early return, so none stays connected even when the strip has
    // already been destroyed.
    QObject::disconnect(s_leftWatch);
    QObject::disconnect(s_goneWatch);
    s_leftWatch = {};
    s_goneWatch = {};
    s_raiser = nullptr;
    if (!s_strip)
        return;
    s_strip->close();
    // Cleared so that the next show() builds a new strip instead of reusing the closed one.
    s_strip = nullptr;
}

LoaderStrip* LoaderMessage::strip() {
    return s_strip;
}

toolkit::View* LoaderMessage::raiser() {
    return s_raiser;
}
