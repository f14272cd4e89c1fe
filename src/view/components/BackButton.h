#pragma once

class QPushButton;
namespace toolkit {
class View;
}

// The "Back" button of a screen's navigation area: it pops the screen off its navigator.
class BackButton {
public:
    BackButton() = delete;

    // A button named "btnBack" that pops `view`; the caller places it.
    static QPushButton* popping(toolkit::View* view);
};
