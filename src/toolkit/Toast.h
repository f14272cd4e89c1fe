#pragma once

#include <QLabel>
#include <QPointer>

namespace toolkit {

// A short notice over the bottom of the application's window that goes by itself ("Task
// saved"): what a screen that closes on a save says about it. One at a time; a new one
// replaces the one shown. It takes no taps, so the screen under it stays usable.
class Toast : public QLabel {
    Q_OBJECT

public:
    static constexpr int ShownMs = 2500;

    // Shows `text` over `window` (the current application frame when null).
    static Toast* show(const QString& text, QWidget* window = nullptr);
    // The notice showing now, or null.
    static Toast* current();

private:
    Toast(const QString& text, QWidget* window);
    void place();
};

} // namespace toolkit
