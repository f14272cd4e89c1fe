#pragma once

#include "view/skin/ArrowButtonSkin.h"

// The next arrow at 48 pixels (the 48-pixel size serves 240 dpi).
class ArrowNextButton48 : public ArrowButtonSkin {
    Q_OBJECT

public:
    explicit ArrowNextButton48(QWidget* parent = nullptr)
        : ArrowButtonSkin("arrow_right", 48, parent) {}
};
