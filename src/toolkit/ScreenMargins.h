#pragma once

class QHBoxLayout;
class QLayout;
class QWidget;

namespace toolkit {

// The room what a finger presses keeps from the screen's left and right edges and from the
// control beside it. Lists and charts may run edge to edge; a screen whose column has no
// margins for them puts its controls in rows that keep these.
class ScreenMargins {
public:
    ScreenMargins() = delete;

    // The room at each side of the screen, and between two controls side by side.
    static int side();
    static int between();

    // A row for controls: the screen's side margins, its controls apart.
    static QHBoxLayout* controlRow();
    // A row holding one control (a drop-down, a switch) within the screen's side margins.
    static QHBoxLayout* around(QWidget* control);
    // Gives a layout of controls the screen's side margins and spacing.
    static void keep(QLayout* layout);
};

} // namespace toolkit
