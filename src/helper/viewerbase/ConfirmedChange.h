#pragma once

#include <functional>

class QObject;
class QString;
namespace toolkit {
class View;
}

// A change of server data that the server confirmed (a mark, a send, a saved note): the
// answers kept in the task cache may no longer be true, and the screens below the one that
// asked for it show the new state when they are shown again (a paged list reloads its first
// page; see View::returnedChange()).
//
//   ConfirmedChange::note(this);            // in the handler of the confirmed answer
class ConfirmedChange {
public:
    ConfirmedChange() = delete;

    // How the screens below learn the new state: by reloading, or from the rows they share
    // with the asker, which the asker changed in place (the cache is emptied either way).
    enum class Shown { ByReload, InSharedRows };

    // `asker` is the screen, or any object inside it, that asked for the change; it may be
    // gone by the time the answer comes.
    static void note(QObject* asker, Shown shown = Shown::ByReload);

    // Runs `refresh` whenever `screen` is shown again from under a screen whose change the
    // server confirmed: a count or badge it shows follows the change at once.
    static void followOnReturn(toolkit::View* screen, std::function<void()> refresh);

    // A save that closes its screen: `screen` goes back (while it is still in sight) and a
    // short notice that goes by itself says what was saved.
    static void closeSaying(toolkit::View* screen, const QString& notice);
};
