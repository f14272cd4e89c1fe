#pragma once

#include "view/skin/ArrowButtonSkin.h"

// The next arrow at 32 pixels (the 32-pixel size serves 160 dpi).
class ArrowNextButton : public ArrowButtonSkin {
    Q_OBJECT

public:
    explicit ArrowNextButton(QWidget* parent = nullptr)
        : ArrowButtonSkin("arrow_right", 32, parent) {}
};
