#pragma once

#include "toolkit/PolishFilter.h"

namespace toolkit {

// Pages and item views scroll as the toolkit's lists do: a finger drags them (kinetic, with an
// overshoot) and no desktop scroll bar with arrow buttons shows; the skin draws a thin bar that
// only says where the page is. Installed on the application, it reaches every scroll area
// when it is first polished. The toolkit's ListView scrolls by itself and is left alone.
class TouchScrolling : public PolishFilter {
    Q_OBJECT

public:
    // Once per application; later calls do nothing.
    static void install(QCoreApplication* application) { installOnce<TouchScrolling>(application); }

protected:
    void polish(QObject* watched) override;

private:
    friend class PolishFilter;
    using PolishFilter::PolishFilter;
};

} // namespace toolkit
