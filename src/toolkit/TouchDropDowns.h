#pragma once

#include <QObject>

class QCoreApplication;

namespace toolkit {

// An open drop-down lists its entries a finger high, drawn by the skin. A QComboBox's own
// delegate draws menu entries at the desktop's height and passes the skin's item rules by;
// installed on the application, this gives every drop-down a styled delegate when it is first
// polished.
class TouchDropDowns : public QObject {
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
