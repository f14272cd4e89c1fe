#pragma once

#include <QToolButton>
namespace toolkit {
class View;
}

// The "Back" button of a screen's navigation area: it pops the screen off its navigator.
class BackButton {
public:
    BackButton() = delete;

    // A button named "btnBack", the action bar's own back button, that pops `view`; the caller
    // places it.
    static QToolButton* popping(toolkit::View* view);
};
