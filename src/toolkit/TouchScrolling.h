#pragma once

#include <QObject>

class QCoreApplication;

namespace toolkit {

// Pages and item views scroll as the toolkit's lists do: a finger drags them (kinetic, with an
// overshoot) and no desktop scroll bar with arrow buttons shows; the skin draws a thin bar that
// only says where the page is. Installed on the application, it reaches every scroll area
// when it is first polished. The toolkit's ListView scrolls by itself and is left alone.
class TouchScrolling : public QObject {
    Q_OBJECT

public:
    // Once per application; later calls do nothing.
    static void install(QCoreApplication* application);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};

} // namespace toolkit
