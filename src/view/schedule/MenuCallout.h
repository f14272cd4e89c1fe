#pragma once

#include "toolkit/PopUp.h"

#include <QPointer>

class QPushButton;

// The schedule's call-out under its action-bar button: "Go to Date" (0), "Filter" (1) and
// "Menu" (2) close it with that value; a tap outside closes it with none.
class MenuCallout : public toolkit::PopUp {
    Q_OBJECT

public:
    // The one open now (tests).
    static QPointer<MenuCallout> callout;

    static MenuCallout* show(QWidget* anchor, CloseHandler handler);
    explicit MenuCallout(QWidget* anchor, QWidget* parent = nullptr);

    void place(const QRect& area) override;

private:
    QPointer<QWidget> m_anchor;
};
