#pragma once

#include "toolkit/PolishFilter.h"

namespace toolkit {

// An open drop-down lists its entries a finger high, drawn by the skin. A QComboBox's own
// delegate draws menu entries at the desktop's height and passes the skin's item rules by;
// installed on the application, this gives every drop-down a styled delegate when it is first
// polished.
class TouchDropDowns : public PolishFilter {
    Q_OBJECT

public:
    // Once per application; later calls do nothing.
    static void install(QCoreApplication* application) { installOnce<TouchDropDowns>(application); }

protected:
    void polish(QObject* watched) override;

private:
    friend class PolishFilter;
    using PolishFilter::PolishFilter;
};

} // namespace toolkit
