#pragma once

#include <QString>

class Alert;
class QWidget;

// What a screen does when one of its calls fails, in one place: the busy strip goes, a screen
// in its "loading" state goes back to the state it was in before (else "default"), and an
// alert says what failed and why. The retry button reports through here too.
class CallFailure {
public:
    static Alert* report(QWidget* screen, const QString& what, const QString& reason);
    static void endBusy(QWidget* screen);

    // Watches the end of every call: a screen's own call (an invoker the screen owns) that
    // fails (a fault, or an answer saying IsSuccess false) while the screen's handlers say
    // nothing is reported under the screen's title, once for calls failing together.
    // Installed once at start with the screens.
    static void watchScreenCalls();
};
