#pragma once

#include <QPushButton>

#include <functional>

struct Fault;

// The "Try again" button of a screen whose load can fail. A load shows the busy strip over
// the screen; a failure ends the busy state (CallFailure), says in an alert what failed and
// why, and shows this button, which runs the load again.
class RetryButton : public QPushButton {
    Q_OBJECT

public:
    explicit RetryButton(QWidget* screen, std::function<void()> load);

    // Before a call: the busy strip over the screen, this button hidden.
    void started();
    // After a good answer: the strip goes.
    void finished();
    // After a fault or a refused answer; `what` names what could not be done.
    void failed(const QString& what, const QString& reason);
    void failed(const QString& what, const Fault& fault);

private:
    QWidget* m_screen;
};
