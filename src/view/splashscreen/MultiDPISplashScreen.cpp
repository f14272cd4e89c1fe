/*
 * Covers a window with a picture chosen by density class and removes itself once the event loop
 * runs. cover creates the splash as a child of the window and filters the window's events to keep
 * the same size; painting fetches the picture, which is rendered on first need and then kept.
 */
#include "view/splashscreen/MultiDPISplashScreen.h"

#include <QEvent>
#include <QHash>
#include <QIcon>
#include <QPainter>
#include <QTimer>

#include "toolkit/Density.h"

namespace {
QPixmap splashPicture(int width) {
    static QHash<int, QPixmap> rendered;
    // One picture per width, shared by all splashes. The height multiplies before it divides: 320
    // gives 5120 / 9 = 568.
    QPixmap& picture = rendered[width];
    if (picture.isNull())
        picture = QIcon(QStringLiteral(":/splash/splash.svg")).pixmap(QSize(width, width * 16 / 9));
    return picture;
}

QPixmap& renderedOnce(QPixmap& picture, int width) {
    if (picture.isNull())
        picture = splashPicture(width);
    return picture;
}
} // namespace

MultiDPISplashScreen::MultiDPISplashScreen(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("splashScreen"));
}

MultiDPISplashScreen* MultiDPISplashScreen::cover(QWidget* window) {
    auto* splash = new MultiDPISplashScreen(window);
    splash->setGeometry(window->rect());
    window->installEventFilter(splash); // follows the window's size
    splash->raise();
    splash->show();
    // Deletion waits for the event loop, so the returned pointer is valid only until then.
    QTimer::singleShot(0, splash, &QObject::deleteLater);
    return splash;
}

bool MultiDPISplashScreen::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize && watched == parentWidget())
        setGeometry(parentWidget()->rect());
    // False lets the window handle its own resize as well.
    return false;
}

QPixmap MultiDPISplashScreen::getImageByDPI(double, int densityClass, const QSize&) const {
    switch (densityClass) {
    case 160:
        return renderedOnce(m_picture160, 320);
    case 240:
        return renderedOnce(m_picture240, 480);
    case 320:
        return renderedOnce(m_picture320, 640);
    default:
        return {};
    }
}

void MultiDPISplashScreen::paintEvent(QPaintEvent*) {
    const QPixmap picture = getImageByDPI(double(width()) / qMax(1, height()),
                                          toolkit::Density::densityClass(), size());
    QPainter painter(this);
    // The fill stays visible when the density class has no picture.
    painter.fillRect(rect(), QColor(0x1f, 0x4e, 0x79));
    if (!picture.isNull())
        painter.drawPixmap(rect(), picture);
}
