#pragma once

#include "toolkit/PolishFilter.h"

namespace toolkit {

// Every button, tick box and radio button is a finger wide, whatever its text: "<", a short
// name, a unit or a lone tick box is still easy to hit. The skin gives them a finger's height;
// its widths are those of the content, without the padding, so the width is set here, once
// per widget when it is first polished, as the least width a layout may give it. A tick box
// or radio button takes a press anywhere on it, not only on its box and text.
class TouchTargets : public PolishFilter {
    Q_OBJECT

public:
    // Once per application; later calls do nothing.
    static void install(QCoreApplication* application) { installOnce<TouchTargets>(application); }

    // The least width and height of a control a finger presses.
    static int fingerSide();

protected:
    void polish(QObject* watched) override;

private:
    friend class PolishFilter;
    using PolishFilter::PolishFilter;
};

} // namespace toolkit
