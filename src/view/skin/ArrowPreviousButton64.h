#pragma once

#include "view/skin/ArrowButtonSkin.h"

// The previous arrow at 64 pixels (the 64-pixel size serves 320 dpi).
class ArrowPreviousButton64 : public ArrowButtonSkin {
    Q_OBJECT

public:
    explicit ArrowPreviousButton64(QWidget* parent = nullptr)
        : ArrowButtonSkin("arrow_left", 64, parent) {}
};
