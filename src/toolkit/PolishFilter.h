#pragma once

#include <QCoreApplication>
#include <QObject>

namespace toolkit {

// Installed on the application, gives widgets a touch when they are polished. A widget can be
// polished more than once: the touch itself says whether it was given already.
class PolishFilter : public QObject {
public:
    // One filter of a kind per application; later calls do nothing.
    template <typename Filter> static void installOnce(QCoreApplication* application) {
        if (!application || application->findChild<Filter*>(QString(), Qt::FindDirectChildrenOnly))
            return;
        application->installEventFilter(new Filter(application));
    }

protected:
    using QObject::QObject;
    virtual void polish(QObject* watched) = 0;

private:
    bool eventFilter(QObject* watched, QEvent* event) final;
};

} // namespace toolkit
