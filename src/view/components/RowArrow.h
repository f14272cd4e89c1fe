#pragma once

class QLabel;
class QLayout;
class QWidget;

// The arrow at a list row's right end ("imgArrow") that says a tap opens the row's detail.
class RowArrow {
public:
    RowArrow() = delete;

    // Lays out `row`, which has no layout yet: `content` takes the width, the arrow stands
    // beside it.
    static QLabel* lay(QWidget* row, QLayout* content);
};
