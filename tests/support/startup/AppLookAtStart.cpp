// Linked into every test: a test with widgets runs with the app's own skin and plain-text
// labels, as the running app does, so its sizes and screenshots are those users see.

#include "toolkit/AccessibleNames.h"
#include "toolkit/PlainTextLabels.h"
#include "view/skin/SkinAssets.h"

#include <QApplication>
#include <QEvent>

namespace {

// The style sheet cannot be set while the application is still being built: it goes on when
// the first widget is polished.
class SkinOnFirstWidget : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Polish || !watched->isWidgetType())
            return false;
        QCoreApplication::instance()->removeEventFilter(this);
        if (auto* application = qobject_cast<QApplication*>(QCoreApplication::instance()))
            SkinAssets::install(application);
        deleteLater();
        return false;
    }
};

void installAppLook() {
    QCoreApplication* application = QCoreApplication::instance();
    toolkit::PlainTextLabels::install(application);
    toolkit::AccessibleNames::install(application);
    // Owned by the application, so that a test without widgets frees it too.
    application->installEventFilter(new SkinOnFirstWidget(application));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installAppLook)
