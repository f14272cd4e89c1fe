#pragma once

#include "view/skin/ArrowButtonSkin.h"

// The previous arrow at 48 pixels (the 48-pixel size serves 240 dpi).
class ArrowPreviousButton48 : public ArrowButtonSkin {
    Q_OBJECT

public:
    explicit ArrowPreviousButton48(QWidget* parent = nullptr)
        : ArrowButtonSkin("arrow_left", 48, parent) {}
};
