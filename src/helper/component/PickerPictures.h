#pragma once

#include <QPixmap>

// The pictures of the picker fields and rows, drawn once per size and chosen by the screen's
// density class (160, 240, anything else served like 320).
class PickerPictures {
public:
    // The drop arrow at the right of a picker field: 16, 24 or 32 pixels.
    static QPixmap dropArrowIcon();
    static int dropArrowSize();
    // The check mark of the chosen row of the single-choice picker: 32, 48 or 64 pixels.
    static QPixmap checkmark();
    static int checkmarkSize();
    // The marked and unmarked check box of the multi-select rows: 32, 48 or 64 pixels.
    static QPixmap checkChecked();
    static QPixmap checkUnchecked();
};
