#pragma once

#include "toolkit/PolishFilter.h"

namespace toolkit {

// What a screen reader says for the controls a user presses. Installed on the application:
// a button that shows only a picture is named by its tool tip (a row's picture button says it
// opens the details), a tick box without text says it selects, a field is named by its
// placeholder, when none names itself; a list row is named by the texts it shows.
class AccessibleNames : public PolishFilter {
    Q_OBJECT

public:
    // Once per application; later calls do nothing.
    static void install(QCoreApplication* application);

protected:
    void polish(QObject* watched) override;

private:
    friend class PolishFilter;
    using PolishFilter::PolishFilter;
};

} // namespace toolkit
