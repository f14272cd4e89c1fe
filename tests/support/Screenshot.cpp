#include "Screenshot.h"

#include "view/components/FrameAnimation.h"

#include <QCoreApplication>
#include <QDir>
#include <QPixmap>
#include <QRegularExpression>
#include <QTest>
#include <QWidget>

bool Screenshot::enabled() {
    return !qEnvironmentVariableIsEmpty("SCREENSHOT_DIR");
}

QString Screenshot::save(QWidget* widget, const QString& name) {
    if (!enabled() || !widget)
        return {};
    const QDir dir(qEnvironmentVariable("SCREENSHOT_DIR"));
    if (!dir.exists() && !QDir().mkpath(dir.path()))
        return {};
    // The start-up splash lies over a new app window for a moment: picture what it covers.
    (void)QTest::qWaitFor(
        [widget] { return !widget->findChild<QWidget*>(QStringLiteral("splashScreen")); }, 3000);
    FrameAnimation::holdStill(true);   // pictures of the same screen stay the same
    QCoreApplication::processEvents(); // let layouts and pending paints settle
    QString file = name;
    file.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]")), QStringLiteral("_"));
    const QString path = dir.filePath(file + QStringLiteral(".png"));
    // grab() draws the children too, so pop-ups over a window are in its picture.
    return widget->grab().save(path, "PNG") ? path : QString();
}
