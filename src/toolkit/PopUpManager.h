#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

namespace toolkit {

class PopUp;

// Keeps the open pop-ups of each host window in stacking order, with one dimming layer under
// each, and keeps them placed when the host is resized. PopUp::open()/close() use it; screens
// rarely need it directly.
class PopUpManager {
public:
    // The window pop-ups open over when the caller names none (the application frame).
    static void setDefaultHost(QWidget* host);
    static QWidget* defaultHost();

    static QList<PopUp*> openPopUps(QWidget* host = nullptr);
    static PopUp* topPopUp(QWidget* host = nullptr);
    // The pop-up opened last over any host, or null.
    static PopUp* newestPopUp();

private:
    friend class PopUp;
    static void add(PopUp* popUp, QWidget* host, bool modal);
    static void remove(PopUp* popUp);
    static void forget(PopUp* popUp);
};

} // namespace toolkit
