#pragma once

#include "view/skin/ArrowButtonSkin.h"

// The previous arrow at 32 pixels (the 32-pixel size serves 160 dpi).
class ArrowPreviousButton : public ArrowButtonSkin {
    Q_OBJECT

public:
    explicit ArrowPreviousButton(QWidget* parent = nullptr)
        : ArrowButtonSkin("arrow_left", 32, parent) {}
};
