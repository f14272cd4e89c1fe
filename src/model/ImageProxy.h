#pragma once

#include <QPixmap>

// The shared icons in their three density sizes, and the no-user picture. The pick functions
// choose the size for the current density (any density other than 160 and 240 takes the
// largest).
class ImageProxy {
public:
    static QPixmap checkmark32();
    static QPixmap checkmark48();
    static QPixmap checkmark64();
    static QPixmap phon24();
    static QPixmap phon32();
    static QPixmap phon42();
    static QPixmap kindpost24();
    static QPixmap kindpost32();
    static QPixmap kindpost42();
    static QPixmap arrowBlue24();
    static QPixmap arrowBlue32();
    static QPixmap arrowBlue42();
    static QPixmap deleted24();
    static QPixmap deleted32();
    static QPixmap deleted42();
    static QPixmap noUserImage();

    static QPixmap checkmark();
    static QPixmap phon();
    static QPixmap kindpost();
    static QPixmap arrowBlue();
    static QPixmap deleted();
};
