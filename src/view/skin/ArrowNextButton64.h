#pragma once

#include "view/skin/ArrowButtonSkin.h"

// The next arrow at 64 pixels (the 64-pixel size serves 320 dpi).
class ArrowNextButton64 : public ArrowButtonSkin {
    Q_OBJECT

public:
    explicit ArrowNextButton64(QWidget* parent = nullptr)
        : ArrowButtonSkin("arrow_right", 64, parent) {}
};
